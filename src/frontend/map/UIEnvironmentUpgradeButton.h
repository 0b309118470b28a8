#pragma once

#include "engine/scene/Component.h"
#include "foundation/core/Enums.h"

#include <vector>

class Animator;
class Slider;
class SuperButton;
class Label;
class UIMapScreen;
class UpgradeGroup;

/// Shows the price of a map piece's next step, and buys it.
class UIEnvironmentUpgradeButton final : public Component {
public:
    static void Describe(Schema<UIEnvironmentUpgradeButton>& schema);

    void Init(UIMapScreen& screen);
    void Upgrade();
    void UpgradeCallback(bool successful);
    void ShowUpgradeGroup();
    void HideUpgradeGroup();
    void ToggleButton(bool shown);
    UpgradeGroup& Group() const;

    KitArea area = KitArea::Jungle;
    int tier = 0;

private:
    static constexpr int noIcon = -1;

    void OnEnable() override;

    /// What a video step costs while no video is ready.
    CurrencyAndCost SubstitutePrice() const;
    void ShowFirstPrice();
    void ShowNextPrice();
    void ShowOnly(int icon);
    void ShowPrice(CurrencyAndCost price);
    void ShowVideoIcon();
    void RefreshProgress();
    void RefreshUpgradeNotches();
    void ReportFailedVideo();
    void Pay();
    void SendTransactionEvent(const UpgradeGroup& group) const;
    std::string StepName() const;

    Ref<Animator> anim;
    Ref<Label> cost;
    Ref<Object> tick;
    std::vector<Ref<Object>> currencyIcons;  ///< By `Currency`; the last is the video icon.
    Ref<Slider> upgradeSlider;
    std::vector<Ref<Object>> upgradeNotches;
    Ref<SuperButton> upgradeButton;

    Ref<UIMapScreen> uiMapScreen;
    int upgradesCompleted = 0;
    int maxUpgrades = 1;
    bool adBuy = false;  ///< The next step is bought by watching a video.
};
