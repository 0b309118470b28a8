/*
 * Draws the week of daily rewards from the rewards manager's state and pays the one that is due.
 * Setup derives the whole picture from the number of days claimed, and runs on enable, when the
 * application regains focus, and after a claim. It first calls ClearHighlights to turn everything
 * off, then turns on only what applies. ClaimReward also closes the screen, whether or not
 * anything was paid.
 */
#include "frontend/goals/UIDailyRewardsScreen.h"

#include "engine/Engine.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "foundation/localisation/UILocLabelBase.h"
#include "progression/economy/RewardsManager.h"
#include "ui/framework/PanelManager.h"

void UIDailyRewardsScreen::Describe(Schema<UIDailyRewardsScreen>& schema) {
    schema.Field("smallIconsActive", &UIDailyRewardsScreen::smallIconsActive)
        .Field("smallIconsClaimed", &UIDailyRewardsScreen::smallIconsClaimed)
        .Field("smallIconsValues", &UIDailyRewardsScreen::smallIconsValues)
        .Field("smallIconsImages", &UIDailyRewardsScreen::smallIconsImages)
        .Field("buttons", &UIDailyRewardsScreen::buttons)
        .Field("largeIconActive", &UIDailyRewardsScreen::largeIconActive)
        .Field("timerOnScreenLoc", &UIDailyRewardsScreen::timerOnScreenLoc)
        .Field("icons", &UIDailyRewardsScreen::icons)
        .Field("daysInAWeek", &UIDailyRewardsScreen::daysInAWeek)
        .Method("ClaimReward", &UIDailyRewardsScreen::ClaimReward);
}
REGISTER_TYPE(UIDailyRewardsScreen);

void UIDailyRewardsScreen::OnEnable() {
    OnDailyRewardsScreenShow.Raise();
    Setup();
}

void UIDailyRewardsScreen::OnDisable() {
    OnDailyRewardsScreenHide.Raise();
    ClearHighlights();
}

void UIDailyRewardsScreen::OnApplicationFocus(bool focused) {
    if (focused) {
        // A reward can fall due while the application is in the background, so the screen is
        // worked out again.
        Setup();
    }
}

void UIDailyRewardsScreen::Setup() {
    const RewardsManager& rewards = *RewardsManager::instance;
    const int claimed = rewards.totalDaysClaimed;
    // With a week of 7 days, no claims leave 6 days to the chest, and 6 claims leave 0, which
    // selects the text for claiming the chest.
    const int daysToChest = daysInAWeek - 1 - claimed;
    timerOnScreenLoc->SetSubstituteStrings({std::to_string(daysToChest)}, false);
    timerOnScreenLoc->SetCSVLineNo(daysToChest > 0 ? LocIDs::Daily_Special_Reward : LocIDs::DailyRewards_ClaimChest);

    ClearHighlights();
    for (int day = 0; day < Count(smallIconsActive); ++day) {
        // Days count from 0, so 2 claims mark days 0 and 1, and day 2 is the next to claim.
        At(smallIconsClaimed, day)->SetActive(day < claimed);
        // A day without a reward keeps the picture and number it had.
        if (const DailyReward* reward = rewards.GetDay(day)) {
            At(smallIconsImages, day)->picture = At(icons, reward->type);
            // The amount is picked by the reward's own `currentDay`, not by the column being
            // drawn.
            At(smallIconsValues, day)->SetNumber(At(reward->dailyAmounts, reward->currentDay));
        }
    }
    // The number claimed is also the index of the day that is due. With six small icons, 3 claims
    // light small icon 3, while 6 claims go past the end and light the large icon. `buttons` needs
    // an entry for that last day too.
    if (rewards.CheckDaily()) {
        (claimed < Count(smallIconsActive) ? At(smallIconsActive, claimed) : largeIconActive)->SetActive(true);
        At(buttons, claimed)->SetInteractable(true);
    }
}

void UIDailyRewardsScreen::ClaimReward() {
    RewardsManager& rewards = *RewardsManager::instance;
    // Asked again at the moment of the tap, so a press with nothing due pays nothing and just
    // closes the screen.
    if (rewards.CheckDaily()) {
        // The sound belongs to the small days; the chest's claim does not play it here.
        if (rewards.totalDaysClaimed < Count(smallIconsClaimed)) {
            Audio::Play("UI_ShinySound");
        }
        // Paid before Setup, which reads the new count to mark the day as claimed.
        rewards.ClaimReward();
        Setup();
    }
    // A tutorial step can lead from the hub to another screen while this one is up. Closing must not bring the
    // hub back over that screen: its entry would start the tutorial again there, with no way out.
    PanelManager& panels = *PanelManager::Instance;
    if (panels.IsScreenEnabled(PanelID::MainMenu)) {
        panels.SwitchToScreen(PanelID::DailyRewards, PanelID::MainMenu);
    } else {
        panels.DisableScreen(PanelID::DailyRewards);
    }
}

void UIDailyRewardsScreen::ClearHighlights() {
    for (int day = 0; day < Count(smallIconsActive); ++day) {
        smallIconsActive[day]->SetActive(false);
        At(smallIconsClaimed, day)->SetActive(false);
    }
    largeIconActive->SetActive(false);
    // Looped apart from the icons because this list also holds the chest's button.
    for (const Ref<Button>& button : buttons) {
        button->SetInteractable(false);
    }
}
