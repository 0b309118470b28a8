#pragma once

#include "engine/scene/Component.h"
#include "foundation/core/Enums.h"

#include <vector>

class Image;
class Rect;
class SuperButton;
class Label;
class UILocLabelBase;
struct CharacterItem;

/// One boost of the shown costume: its level, its next price and the button that buys it.
class UICostumeUpgradeItem final : public Component {
public:
    static void Describe(Schema<UICostumeUpgradeItem>& schema);

    /// The token that pays for a boost.
    static Currency AbilityToCurrency(AbilityType type);
    /// What a video step costs while no video is ready: halfway between its neighbours.
    static int SubstitutePrice(const std::vector<int>& prices, int level);

    void Init();
    void Refresh(int character, int costume, const CharacterItem& costumeItem);
    void UpgradeItem();
    void UpgradeCostume();
    void UpgradeCosutmeCallback(bool successful);
    bool CanAffordUpgrade() const;
    void OpenDetailsPanel();
    void FTUEEnsureHasEnoughCurrencyToUpgrade();

private:
    const std::vector<int>& Prices() const;
    bool IsAvailable() const;
    void ChoosePrice();
    void ShowButton();
    void RaiseLevel();

    AbilityType ability = AbilityType::DoubleCoins;
    Ref<SuperButton> costumeUpgradeButton;
    Ref<Label> costumeUpgradeCost;
    Ref<UILocLabelBase> costumeUpgradeNameLoc;
    Ref<Image> costumeUpgradeType;
    std::vector<Ref<Object>> costumeUpgradeNotches;
    std::vector<Ref<Object>> costumeUpgradeNotchesActive;
    Ref<Object> upgradeComplete;
    Ref<Rect> upgradeButtonContent;

    const CharacterItem* currentCostumeObj = nullptr;  ///< Owned by the item settings.
    CharacterType currentChar = CharacterType::Dravik;
    int currentCostume = 0;
    int currentLevel = 0;
    int currentCost = 0;
    bool maxed = false;
    Currency currencyToUpgrade = Currency::Coin;
};

/// Only the notches of one boost.
class UICostumeUpgradeItemHidden final : public Component {
public:
    static void Describe(Schema<UICostumeUpgradeItemHidden>& schema);

    void Init(const CharacterItem& costumeObj, int currentChar, int currentCostume);

private:
    AbilityType ability = AbilityType::DoubleCoins;
    std::vector<Ref<Object>> costumeUpgradeNotches;
    std::vector<Ref<Object>> costumeUpgradeNotchesActive;
};
