#pragma once

#include "engine/scene/Component.h"
#include "foundation/core/Enums.h"

#include <string>
#include <vector>

class CharacterScreenButtonManager;
class Image;
class Label;
class UICharacterScreenPerkInfo;
class UICostumePanel;
class UILocLabelBase;
class UIPerkUpgradePanel;
struct CharacterItem;

/// Browses the characters and their costumes on the preview stage; buys and selects them.
class UICharactersScreen final : public Component {
public:
    static inline Ref<UICharactersScreen> instance;

    static void Describe(Schema<UICharactersScreen>& schema);

    void ChangeCharacter(int character);
    void ChangeCostume(int costumeIndex);
    void SwitchActivePanel(bool characterScreen);
    void TransitionLeft();
    void TransitionRight();
    /// Steps through the ring of every costume of every character.
    void CharacterTransition(bool toRight);
    void SendAnalyticSwipe(bool toRight);
    void RefreshDisplay();
    void OnCostumePanelStateChange();
    void LockButtons();

    void BuyCostume();
    void CostumePurchaseSuccessful();
    void SelectCharacter();

    /// `Boomerang` stands for the shown character's own perk.
    void EnablePerkPopup(AbilityType perk);
    void ShowCharacterPerk();
    void ShowRisingText(const std::string& text, Object& parent);
    void DisableAllRisingText();
    /// Floats what an upgrade from `fromLevel` added to an ability over a button. `reachedTop`: the upgrade was the
    /// ability's last.
    void ShowGain(AbilityType ability, int fromLevel, bool reachedTop, Object& over);
    static void SendAnalyticEvent(Currency currency, int cost, const std::string& itemName, const std::string& itemType,
                                  const std::string& buttonID);

    bool CanAffordPerkUpgrade() const;
    bool CanAffordPerkUpgrade(CharacterType character) const;
    bool CanAffordCostumeUpgrade(CharacterType character, int costume) const;
    bool UpgradePurchaseableToTheRight() const;
    bool UpgradePurchaseableToTheLeft() const;

    int currentChar = 0;
    int currentCostume = 0;
    int unlockedChars = 0;  ///< The highest unlocked character index.
    /// The character sub-panel is shown, not the costume one.
    bool characterScreenActive = true;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    CharacterType ShownCharacter() const { return static_cast<CharacterType>(currentChar); }
    bool ShownCharacterIsLocked() const { return currentChar > unlockedChars; }
    /// The costume lesson points at the shown costume's upgrade, which only an owned costume offers.
    bool CostumeLessonIsOn() const;
    const CharacterItem& ShownCostume() const;
    void ShowCharacterOnStage();
    void ShowCharacterName();
    void RefreshShelf();
    void CostumeUpdate();
    void ShowUnownedCostume();
    void StartPerkStep();
    void StartCostumeStep();
    void TopUpForMagnetBoost();
    void SendPagingEvent(bool toRight, bool swiped) const;
    void EquipShownCostume();
    bool HasUpgradeAmong(int character, int firstCostume, int endCostume, bool countPerk) const;

    Ref<UILocLabelBase> characterName;
    Ref<UILocLabelBase> costumeName;
    Ref<Object> selectButton;
    Ref<Object> lockedButton;
    Ref<Object> buyButton;
    Ref<Object> perkContainer;
    Ref<Object> unlockContainer;
    Ref<Object> shelfContainer;
    Ref<Object> comingSoonContainer;
    Ref<Object> characterPanel;
    Ref<Object> costumePanel;
    Ref<Object> characterButtonSelected;
    Ref<Object> costumeButtonSelected;
    Ref<Object> lockedConditionContainer;
    Ref<Object> characterOwned;
    Ref<Object> characterNotOwned;
    Ref<Image> characterUpgradeIcon;
    Ref<CharacterScreenButtonManager> costumeButtonManager;
    Ref<CharacterScreenButtonManager> characterButtonManager;
    Ref<UICostumePanel> costumeUpgrades;
    Ref<Object> risingTextPrefab;
    int risingTextPoolSize = 0;
    Ref<Label> buyCostumeCost;
    Ref<UILocLabelBase> unlockRequirements;
    Ref<Image> buyCostumeCostType;
    Ref<Image> buyCostumeCostTypeBack;
    Ref<UICharacterScreenPerkInfo> perkInfo;
    Ref<UIPerkUpgradePanel> perkPanel;

    int selectedChar = 0;  ///< The character confirmed for play.
    std::vector<Ref<Object>> risingTextPool;
    int lastSelected = 0;
    CurrencyAndCost costumePrice;
};
