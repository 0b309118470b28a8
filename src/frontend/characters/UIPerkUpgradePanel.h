#pragma once

#include "engine/scene/Component.h"
#include "foundation/core/Enums.h"

#include <vector>

class Image;
class Rect;
class SuperButton;
class Label;
class UILocLabelBase;

/// Shows the level of the shown character's perk, and buys the next.
class UIPerkUpgradePanel final : public Component {
public:
    static void Describe(Schema<UIPerkUpgradePanel>& schema);

    void Refresh(int character, int costume);
    void UpgradeCharacter();
    void UpgradeCharacterCallback(bool successful);
    void EnablePerkPopup(AbilityType perk);
    void UpdateCharacterFailureCallback();

private:
    void OnFrame() override;

    CurrencyAndCost ListedPrice(int entry) const;
    void ShowNextPrice();
    void UseSubstitutePrice();
    void RaiseLevel();

    std::vector<Ref<Object>> notchesFilled;
    Ref<Object> currencyHeirarchy;
    Ref<Object> completeHeirarchy;
    Ref<Object> characterUpgradeTypeHeirarchy;
    Ref<UILocLabelBase> perkName;
    Ref<Label> upgradeCost;
    Ref<Image> characterUpgradeType;
    Ref<Image> characterUpgradeTypeBack;
    Ref<Image> characterUpgradeAdContainer;
    Ref<Image> icon;
    Ref<SuperButton> upgradeButton;
    Ref<Rect> upgradeButtonContent;

    CharacterType currentChar = CharacterType::Dravik;
    int currentCostume = 0;
    int characterLevel = 0;  ///< Levels gained, which is also the table entry of the next price.
    CurrencyAndCost price;   ///< Of the next level, as shown.
    bool isShowingPremiumPopup = false;
};
