#pragma once

#include "engine/scene/Component.h"
#include "foundation/core/Enums.h"

class Animator;
class Button;
class EOR_ChestBarNotch;
class Label;
class PanelSwitchNotifier;
class RewardedVideoButton;
class UIChestContentSummary;

/// The screen where chests are started, hurried along, bought and opened.
class UIChestScreen final : public Component {
public:
    static inline Ref<UIChestScreen> instance;

    static void Describe(Schema<UIChestScreen>& schema);

    void RefreshUI();

    void BuyChest();
    void StartOpenChest();
    /// `bought` pays berries to skip the rest of the wait.
    void OpenTimedChest(bool bought);
    void OpenTimedChestAd();
    void OpenFreeChest();
    void OpenLegendaryChest();
    void ShowChestSummary(Rarity tier);

    Ref<Object> chestContentPanel;  ///< The odds.

private:
    /// What a countdown holds once its wait is over.
    static constexpr float waitOver = -1;

    void OnCreate() override { instance = this; }
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnApplicationFocus(bool focused) override;

    void SetupChestBlocks();
    void ReportVideoOffers();
    void ShowSlotLabels();
    void ShowUnlockingChest();
    void ShowWaitingChest();
    void ShowStorage();
    void ShowFreeChest();
    void ApplyTutorialLayout();
    void ShowSkipButtons(bool shown);

    void BuyChestSuccessful();
    void OpenTimedChestSuccessful();
    void OpenTimedChestFTUE();
    void OnTimedChestAd(bool successful);
    void OnFreeChestAd(bool successful);
    void OpenLegendaryChestSuccessful();
    void OpenStoredChest(bool ftue);
    void HandOver(Rarity rarity, bool lessonChest = false);

    Ref<Label> chestTimersString, freeTimerString, openNowCost, legendaryCost, buyChestCost;
    std::vector<Ref<Label>> amountsTextActive, amountsTextInactive;  ///< By slot; the opening slot is first.

    Ref<Object> chestObject, timerPanel, startOpenButton, openNowButton, openNowAdButton, openNowFTUEButton, openButton;
    Ref<Object> openContainer, chestContainer, noChestContainer, chestDisabledContainer;
    Ref<Animator> chestAnim;
    Ref<Button> openNowAdButtonBtn, buyChestButton;

    std::vector<Ref<Object>> chestIcons;  ///< By storage slot.
    Ref<EOR_ChestBarNotch> notchPrefab;
    Ref<Object> notchParent;

    Ref<Button> freeButton;
    Ref<RewardedVideoButton> freeChestControl;
    Ref<Object> freeHourGlass, freeChestBuyButton, freeChestTimer;

    std::vector<Ref<Object>> disableDuringFTUEHierarchies;
    Ref<Object> freeChestContainer, specialChestContainer, legendaryChestContainer, reserveChestContainers;

    Ref<UIChestContentSummary> chestContent;
    Ref<PanelSwitchNotifier> switchToRewards;

    float currentlyTimedChest = waitOver;  ///< Seconds, as is `freeTimer`.
    float freeTimer = waitOver;
    int costForLegendary = 0;  ///< Berries, as is `costToSkip`.
    int costToSkip = 0;
    bool timing = false;
    /// Taken as the screen comes on: the lesson's layout stays while its chest's rewards show above it.
    bool lessonOn = false;
    bool disabledElementsForFTUE = false;
    std::vector<Ref<EOR_ChestBarNotch>> notches;
};
