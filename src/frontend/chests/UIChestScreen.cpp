/*
 * Draws the chest screen: the chest being unlocked or waiting, the stored ones, the free chest and
 * its timer. RefreshUI rebuilds the view from ChestManager and MissionManager, and runs on
 * opening, on regaining focus and when the free timer ends. Between those, OnFrame counts both
 * timers down locally. While lessonOn holds, ApplyTutorialLayout overrides the normal view with a
 * reduced one, which OnEnable undoes on the next visit.
 */
#include "frontend/chests/UIChestScreen.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Label.h"
#include "foundation/core/Helpers.h"
#include "foundation/data/Variables.h"
#include "frontend/chests/UIChestContentSummary.h"
#include "frontend/settings/RewardedVideoButton.h"
#include "frontend/store/Countdown.h"
#include "progression/chests/ChestManager.h"
#include "progression/missions/MissionManager.h"
#include "progression/tutorial/FTUEMenuManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/publishing/PublishingServicesController.h"
#include "ui/endofround/EOR_ChestBarNotch.h"
#include "ui/framework/PanelManager.h"
#include "ui/framework/PanelNotifier.h"

void UIChestScreen::Describe(Schema<UIChestScreen>& schema) {
    schema.Field("chestTimersString", &UIChestScreen::chestTimersString)
        .Field("freeTimerString", &UIChestScreen::freeTimerString)
        .Field("openNowCost", &UIChestScreen::openNowCost)
        .Field("legendaryCost", &UIChestScreen::legendaryCost)
        .Field("buyChestCost", &UIChestScreen::buyChestCost)
        .Field("amountsTextActive", &UIChestScreen::amountsTextActive)
        .Field("amountsTextInactive", &UIChestScreen::amountsTextInactive)
        .Field("chestObject", &UIChestScreen::chestObject)
        .Field("chestAnim", &UIChestScreen::chestAnim)
        .Field("timerPanel", &UIChestScreen::timerPanel)
        .Field("startOpenButton", &UIChestScreen::startOpenButton)
        .Field("openNowButton", &UIChestScreen::openNowButton)
        .Field("openNowAdButton", &UIChestScreen::openNowAdButton)
        .Field("openNowAdButtonBtn", &UIChestScreen::openNowAdButtonBtn)
        .Field("openNowFTUEButton", &UIChestScreen::openNowFTUEButton)
        .Field("openButton", &UIChestScreen::openButton)
        .Field("openContainer", &UIChestScreen::openContainer)
        .Field("chestContainer", &UIChestScreen::chestContainer)
        .Field("noChestContainer", &UIChestScreen::noChestContainer)
        .Field("chestDisabledContainer", &UIChestScreen::chestDisabledContainer)
        .Field("chestIcons", &UIChestScreen::chestIcons)
        .Field("notchPrefab", &UIChestScreen::notchPrefab)
        .Field("notchParent", &UIChestScreen::notchParent)
        .Field("freeButton", &UIChestScreen::freeButton)
        .Field("freeHourGlass", &UIChestScreen::freeHourGlass)
        .Field("freeChestControl", &UIChestScreen::freeChestControl)
        .Field("freeChestBuyButton", &UIChestScreen::freeChestBuyButton)
        .Field("freeChestTimer", &UIChestScreen::freeChestTimer)
        .Field("buyChestButton", &UIChestScreen::buyChestButton)
        .Field("disableDuringFTUEHierarchies", &UIChestScreen::disableDuringFTUEHierarchies)
        .Field("freeChestContainer", &UIChestScreen::freeChestContainer)
        .Field("specialChestContainer", &UIChestScreen::specialChestContainer)
        .Field("legendaryChestContainer", &UIChestScreen::legendaryChestContainer)
        .Field("reserveChestContainers", &UIChestScreen::reserveChestContainers)
        .Field("chestContentPanel", &UIChestScreen::chestContentPanel)
        .Field("chestContent", &UIChestScreen::chestContent)
        .Field("switchToRewards", &UIChestScreen::switchToRewards)
        .Method("BuyChest", &UIChestScreen::BuyChest)
        .Method("StartOpenChest", &UIChestScreen::StartOpenChest)
        .Method("OpenTimedChest", &UIChestScreen::OpenTimedChest)
        .Method("OpenTimedChestAd", &UIChestScreen::OpenTimedChestAd)
        .Method("OpenFreeChest", &UIChestScreen::OpenFreeChest)
        .Method("OpenLegendaryChest", &UIChestScreen::OpenLegendaryChest)
        .Method("ShowChestSummary", &UIChestScreen::ShowChestSummary);
}
REGISTER_TYPE(UIChestScreen);

void UIChestScreen::OnEnable() {
    if (!switchToRewards) {
        switchToRewards = Get<PanelSwitchNotifier>();
    }
    costForLegendary = Variables::GetInt("CostForLegendary");
    costToSkip = Variables::GetInt("CostToSkipChest");
    // The reduced layout stays in force until Chests02 is completed. It is read once per opening,
    // so finishing it while the screen is up changes nothing until the next visit.
    lessonOn = !FTUEMenuManager::HasCompletedFtue(MenuFTUEType::Chests02);
    openNowFTUEButton->SetActive(false);
    // Brings back what the reduced layout hid on an earlier visit, and the exchange makes sure
    // this happens once. It has to run before RefreshUI, which sets the skip buttons to their real
    // state and hides everything again if the lesson is still on.
    if (std::exchange(disabledElementsForFTUE, false)) {
        ShowSkipButtons(true);
        for (const Ref<Object>& hidden : disableDuringFTUEHierarchies) {
            hidden->SetActive(true);
        }
    }
    // The notches must exist before RefreshUI, which counts them to show progress.
    SetupChestBlocks();
    RefreshUI();
    chestDisabledContainer->SetActive(true);
    buyChestCost->SetNumber(Variables::GetInt("CostToBuyChest"));
    // Comes after RefreshUI because it looks at which buttons are showing and at the free timer.
    ReportVideoOffers();

    if (lessonOn) {
        FTUEMenuManager::ShowFTUE(MenuFTUEType::Chests, false);
        if (PanelManager::Instance->DoesScreenExist(PanelID::Currency_Menu)) {
            PanelManager::Instance->DisableScreenInstant(PanelID::Currency_Menu);
        }
    }
}

void UIChestScreen::OnDisable() {
    // Closes the summary, so it is not still open on the next visit.
    chestContentPanel->SetActive(false);
}

void UIChestScreen::OnFrame() {
    if (timing && currentlyTimedChest > 0) {
        currentlyTimedChest -= Time::Delta();
        chestTimersString->SetText(TimeFormattedString(currentlyTimedChest));
    } else if (timing) {
        chestTimersString->SetText(TimeFormattedString(0));
        timing = false;
        ShowSkipButtons(false);
        openNowFTUEButton->SetActive(false);
        openButton->SetActive(true);
    }

    if (freeTimer >= 0) {
        freeTimer -= Time::Delta();
        freeTimerString->SetText(TimeFormattedString(freeTimer));
    } else if (freeTimer != waitOver) {
        freeTimer = waitOver;
        RefreshUI();
    }
}

// The timers here advance by frame time, so after time away they are read afresh from
// ChestManager.
void UIChestScreen::OnApplicationFocus(bool focused) {
    if (focused) {
        RefreshUI();
    }
}

// Old notches are removed first, and every entry is then overwritten with a new one, so the bar
// follows a changed number of missions.
void UIChestScreen::SetupChestBlocks() {
    Helpers::RemoveAllChildren(*notchParent);
    notches.resize(MissionManager::instance->MissionsForChest());
    for (Ref<EOR_ChestBarNotch>& notch : notches) {
        notch = Instantiate(notchPrefab, notchParent);
    }
}

// Reports only the videos on offer at this moment: skipping the wait if that button is showing,
// and the free chest if its wait is over.
void UIChestScreen::ReportVideoOffers() {
    using Analytics = AnalyticsManager;
    if (openNowAdButton->Active()) {
        // The event carries the button's state, so the button is set before it is sent.
        openNowAdButtonBtn->SetInteractable(PublishingServicesController::RvReady());
        Analytics::SendRVEvent(Analytics::RVEventType::rvAvailable, Analytics::RVType::SkipChestWaitTime,
                               openNowAdButtonBtn->Interactable());
    }
    if (freeTimer == waitOver) {
        freeChestControl->SetEnabled(true);
        freeChestControl->Poll();
        Analytics::SendRVEvent(Analytics::RVEventType::rvAvailable, Analytics::RVType::FreeChest,
                               freeButton->Interactable());
    }
}

// The order matters: ShowStorage looks at whether noChestContainer is showing, which the step
// before it decides, and ApplyTutorialLayout comes last because it overrides buttons set by the
// others.
void UIChestScreen::RefreshUI() {
    currentlyTimedChest = static_cast<float>(ChestManager::ChestTimeRemaining());
    freeTimer = static_cast<float>(ChestManager::FreeChestTimeRemaining());
    chestObject->SetActive(ChestManager::HasChestToOpen() || ChestManager::chestBeingOpened);
    openNowCost->SetNumber(costToSkip);
    legendaryCost->SetNumber(costForLegendary);
    ShowSlotLabels();
    if (ChestManager::chestBeingOpened) {
        ShowUnlockingChest();
    } else {
        ShowWaitingChest();
    }
    ShowStorage();
    ShowFreeChest();
    ApplyTutorialLayout();
}

void UIChestScreen::ShowSlotLabels() {
    const int next = ChestManager::NextSlot();
    // Without a next slot the labels stay as they were.
    if (next == -1) {
        return;
    }
    for (int i = 0; i < Count(amountsTextActive); ++i) {
        amountsTextActive[i]->Owner()->SetActive(i == next);
        // The first slot never shows its inactive label. With four slots and slot 1 next, slot 1
        // shows the active label, slots 2 and 3 the inactive one, and slot 0 neither.
        At(amountsTextInactive, i)->Owner()->SetActive(i != next && i != 0);
    }
    MissionManager& missions = *MissionManager::instance;
    At(amountsTextActive, next)->SetText(fmt::format("{}/{}", missions.completedMissions, missions.MissionsForChest()));
}

void UIChestScreen::ShowUnlockingChest() {
    // The remaining time is compared exactly with waitOver, so ChestTimeRemaining has to return
    // that very value for a finished chest. Any other value leaves the countdown running and the
    // open button hidden.
    timing = currentlyTimedChest != waitOver;
    timerPanel->SetActive(true);
    chestContainer->SetActive(true);
    noChestContainer->SetActive(false);
    startOpenButton->SetActive(false);
    chestTimersString->SetText(TimeFormattedString(currentlyTimedChest));
    ShowSkipButtons(timing);
    openButton->SetActive(!timing);
    chestAnim->SetTrigger("IsOpening");
    if (!timing) {
        chestAnim->SetTrigger("IsReady");
    }
}

// Covers both a chest that has not been started and no chest at all; the two containers are
// switched so that exactly one of them shows.
void UIChestScreen::ShowWaitingChest() {
    const bool hasChest = ChestManager::HasChestToOpen();
    timing = false;
    ShowSkipButtons(false);
    openButton->SetActive(false);
    openContainer->SetActive(true);
    startOpenButton->SetActive(hasChest);
    noChestContainer->SetActive(!hasChest);
    chestContainer->SetActive(hasChest);
    timerPanel->SetActive(false);
    chestTimersString->SetText(TimeFormattedString(0));
}

void UIChestScreen::ShowStorage() {
    buyChestButton->SetInteractable(ChestManager::CheckForFreeSlot(-1));
    for (int i = 0; i < Count(chestIcons); ++i) {
        // An icon stands for a filled slot, hence the negation.
        chestIcons[i]->SetActive(!ChestManager::CheckForFreeSlot(i));
    }
    if (noChestContainer->Active()) {
        // The notches are only seen without a chest, so they are left alone otherwise. With 5
        // notches and NumberForChest at 2, keys is 3 and notches 0 to 2 are switched on.
        const int keys = Count(notches) - MissionManager::instance->NumberForChest();
        for (int i = 0; i < Count(notches); ++i) {
            notches[i]->Toggle(i < keys);
        }
    }
}

// During the wait the button is switched off here. Afterwards it is not switched on directly;
// freeChestControl is enabled instead.
void UIChestScreen::ShowFreeChest() {
    const bool waiting = freeTimer != waitOver;
    freeChestBuyButton->SetActive(!waiting);
    freeChestTimer->SetActive(waiting);
    freeHourGlass->SetActive(waiting);
    freeChestControl->SetEnabled(!waiting);
    if (waiting) {
        freeTimerString->SetText(TimeFormattedString(freeTimer));
        freeButton->SetInteractable(false);
    }
}

// Outside the lesson this only shows the four containers. The objects in
// disableDuringFTUEHierarchies are not brought back here but in OnEnable.
void UIChestScreen::ApplyTutorialLayout() {
    for (const Ref<Object>& container :
         {freeChestContainer, specialChestContainer, legendaryChestContainer, reserveChestContainers}) {
        container->SetActive(!lessonOn);
    }
    if (!lessonOn) {
        return;
    }
    ShowSkipButtons(false);
    openButton->SetActive(false);
    // Takes the place of both the skip buttons and the open button while a chest is being opened.
    openNowFTUEButton->SetActive(ChestManager::chestBeingOpened);
    startOpenButton->SetActive(ChestManager::HasChestToOpen());
    for (const Ref<Object>& hidden : disableDuringFTUEHierarchies) {
        hidden->SetActive(false);
    }
    if (PanelManager::Instance->DoesScreenExist(PanelID::Currency_Menu)) {
        PanelManager::Instance->DisableScreen(PanelID::Currency_Menu);
    }
    // Tells the next OnEnable that there is something to restore.
    disabledElementsForFTUE = true;
}

void UIChestScreen::ShowSkipButtons(bool shown) {
    openNowButton->SetActive(shown);
    openNowAdButton->SetActive(shown);
}

// The tier given here is also where paging through the summary starts.
void UIChestScreen::ShowChestSummary(Rarity tier) {
    chestContentPanel->SetActive(true);
    chestContent->SetUp(tier);
}
