#pragma once

#include "engine/scene/Component.h"
#include "foundation/core/Enums.h"

class Animator;
class Label;
class UICurrencyMenu;

/// The counters of coins, gems and berries: the balances in the menu, and the run's own earnings under the HUD.
class CurrencyBar final : public Component {
public:
    static inline Ref<CurrencyBar> instance;

    static void Describe(Schema<CurrencyBar>& schema);

    void UpdateDisplay();
    void OnCoinReachedText(int coinsAdded);
    void GemUpdate();
    void KeyUpdate();
    void ToggleCurrencyBar(bool toggle);
    void UpdateCurrencyMenu(std::optional<PanelID> currentPanel = {});
    void TransitionToStore();

    Ref<Animator> multiplier;

private:
    void OnCreate() override { instance = this; }
    void OnEnable() override;

    // A bar has only some of these.
    Ref<Label> textCoins, textGems, textBerrys;
    Ref<Animator> currencyPop;
    Ref<Object> gemPanel, keyPanel, currencyBarGO;
    Ref<UICurrencyMenu> currencyMenu;
    int coinsBehind = 0;
};
