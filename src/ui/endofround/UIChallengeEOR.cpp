/*
 * Presents the result of a challenge in two stages: the verdict first, then, after a wait, the
 * score, goal, rewards and buttons. OnEnable takes the score and the verdict once and keeps them
 * in score and won, which the later steps read. Present runs the stages and ends in
 * ShowStatistics, which also sends the result to analytics. EORButtonRetry leads back into the
 * level by way of a rewarded video, and EORButtonNext leaves for the menu.
 */
#include "ui/endofround/UIChallengeEOR.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Picture.h"
#include "engine/platform/Device.h"
#include "foundation/boot/LoadManager.h"
#include "foundation/core/Global.h"
#include "foundation/data/ChallengesStats.h"
#include "foundation/localisation/UILocLabelBase.h"
#include "progression/economy/Inventory.h"
#include "progression/missions/ChallengeRules.h"
#include "progression/missions/MissionManager.h"
#include "runner/run/GameLogic.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/publishing/PublishingServicesController.h"
#include "ui/framework/SuperButton.h"
#include "ui/hud/HUDController.h"

namespace {

// Fills the slot but doesn't switch it on; ShowRewards does that before calling.
void ShowReward(const UIChallengeEOR::UIRewardContainer& slot, Ref<Picture> icon, std::string_view amount) {
    slot.icon->picture = icon;
    slot.textAmount->SetText(amount);
}

}  // namespace

void UIChallengeEOR::UIRewardContainer::Describe(Schema<UIRewardContainer>& schema) {
    schema.Field("gameObject", &UIRewardContainer::gameObject)
        .Field("textAmount", &UIRewardContainer::textAmount)
        .Field("icon", &UIRewardContainer::icon);
}

void UIChallengeEOR::Describe(Schema<UIChallengeEOR>& schema) {
    schema.Field("animController", &UIChallengeEOR::animController)
        .Field("goalLoc", &UIChallengeEOR::goalLoc)
        .Field("newBestScore", &UIChallengeEOR::newBestScore)
        .Field("rewardSuccessContainers", &UIChallengeEOR::rewardSuccessContainers)
        .Field("rewardFailContainers", &UIChallengeEOR::rewardFailContainers)
        .Field("bonusRewardContainer", &UIChallengeEOR::bonusRewardContainer)
        .Field("currencyIcons", &UIChallengeEOR::currencyIcons)
        .Field("currencyIconsFail", &UIChallengeEOR::currencyIconsFail)
        .Field("tickIcon", &UIChallengeEOR::tickIcon)
        .Field("newBest", &UIChallengeEOR::newBest)
        .Field("successTitle", &UIChallengeEOR::successTitle)
        .Field("failedTitle", &UIChallengeEOR::failedTitle)
        .Field("rewardLock", &UIChallengeEOR::rewardLock)
        .Field("contentContainer", &UIChallengeEOR::contentContainer)
        .Field("successTextContainer", &UIChallengeEOR::successTextContainer)
        .Field("bodyContainer", &UIChallengeEOR::bodyContainer)
        .Field("retryButton", &UIChallengeEOR::retryButton)
        .Field("retryRVButton", &UIChallengeEOR::retryRVButton)
        .Field("homeButton", &UIChallengeEOR::homeButton)
        .Field("retryButtonsContainer", &UIChallengeEOR::retryButtonsContainer)
        .Field("timeUntilShowStats", &UIChallengeEOR::timeUntilShowStats)
        .Method("EORButtonRetry", &UIChallengeEOR::EORButtonRetry)
        .Method("EORButtonNext", &UIChallengeEOR::EORButtonNext);
}
REGISTER_TYPE(UIChallengeEOR);

void UIChallengeEOR::OnEnable() {
    ChallengesStat& challenge = ChallengeRules::Current();
    // Loaded once here; the later steps fetch the same challenge through Current() without loading
    // it again.
    challenge.Load();
    score = MissionManager::instance->GetCurrentObjectiveProgress(false);
    won = GameLogic::instance->SettledChallenge().won;

    // Hidden until Present has waited a frame, so the right title is already chosen when the
    // content appears.
    contentContainer->SetActive(false);
    successTitle->SetActive(won);
    failedTitle->SetActive(!won);
    Start(Present());
}

Sequence UIChallengeEOR::Present() {
    co_await NextFrame();
    contentContainer->SetActive(true);
    successTextContainer->SetActive(true);
    bodyContainer->SetActive(false);
    homeButton->SetActive(false);
    animController->SetBool("Success", won);

    // Counted in real time, so a stopped game clock can't hold the screen on the verdict.
    co_await RealSeconds(timeUntilShowStats);
    ShowStatistics();
}

void UIChallengeEOR::ShowStatistics() {
    const ChallengesStat& challenge = ChallengeRules::Current();
    const bool beatBest = GameLogic::instance->SettledChallenge().beatBest;
    bodyContainer->SetActive(true);
    homeButton->SetActive(true);
    ShowRetry();

    newBest->SetActive(beatBest);
    // Two decimals even for whole scores: 12.5 reads 12.50.
    newBestScore->SetText(fmt::format("{:.2f}", score));
    tickIcon->SetActive(won);
    ReportResult();

    goalLoc->SetSubstituteStrings({std::to_string(challenge.Goals)}, false);
    goalLoc->SetCSVLineNo(challenge.Description);
    ShowRewards(beatBest);
}

// A retry is offered only after a loss. Exactly one of the two buttons then shows: retryButton
// when the network is reachable and RvReady says yes, retryRVButton in the other cases. The choice
// is made once, so a later change in the connection doesn't swap them.
void UIChallengeEOR::ShowRetry() {
    retryButtonsContainer->Owner()->SetActive(!won);
    if (!won) {
        const bool videoReady = Device::facts.networkReachable && PublishingServicesController::RvReady();
        retryButton->SetActive(videoReady);
        retryRVButton->SetActive(!videoReady);
    }
}

// Runs once per showing, from ShowStatistics. A win sends the challenge's BestScore rounded to a
// whole number; a loss passes the whole challenge and then sets hasSentFailedAnalytic.
void UIChallengeEOR::ReportResult() {
    const ChallengesStat& challenge = ChallengeRules::Current();
    if (won) {
        AnalyticsManager::SendMissionCompletedEvent(RoundToInt(challenge.BestScore));
    } else {
        Inventory::UpdateDisplay();
        AnalyticsManager::SendMissionFailedEvent(&challenge);
        AnalyticsManager::hasSentFailedAnalytic = true;
    }
}

void UIChallengeEOR::ShowRewards(bool beatBest) {
    const ChallengesStat& challenge = ChallengeRules::Current();
    const std::vector<UIRewardContainer>& slots = won ? rewardSuccessContainers : rewardFailContainers;
    rewardLock->SetActive(!won);
    // Goes through the slots, not the rewards, so spare slots are hidden: four slots and two
    // rewards show the first two. Rewards beyond the last slot get no place.
    for (size_t i = 0; i < slots.size(); ++i) {
        slots[i].gameObject->SetActive(i < challenge.Rewards.size());
        if (i < challenge.Rewards.size()) {
            // RewardTypes is read with the index of Rewards, so both lists must run in step. An
            // amount of 50 reads +50.
            ShowReward(slots[i], At(won ? currencyIcons : currencyIconsFail, challenge.RewardTypes[i]),
                       fmt::format("+{}", challenge.Rewards[i]));
        }
    }
    // Depends on beatBest alone, not on the verdict, and takes its icon from the success set.
    bonusRewardContainer.gameObject->SetActive(beatBest);
    if (beatBest) {
        ShowReward(bonusRewardContainer, At(currencyIcons, challenge.BeatHighscoreRewardType),
                   std::to_string(challenge.BeatHighscoreReward));
    }
}

void UIChallengeEOR::EORButtonRetry() {
    PublishingServicesController::OnRVButtonPressWithConnectionPopups(EORRetryRVCallback);
}

void UIChallengeEOR::EORRetryRVCallback(bool success) {
    // Without success nothing is sent or loaded, and the player stays on this screen with its
    // buttons.
    if (success) {
        AnalyticsManager::SendRVEvent(AnalyticsManager::RVEventType::rvWatched,
                                      AnalyticsManager::RVType::RetryChallenge, 0);
        LoadManager::LoadScene(Global::CurrentLevelInfo.enviromentName);
    }
}

void UIChallengeEOR::EORButtonNext() {
    HUDController::instance->QuitToMenu(PanelID::Challenges);
}
