/*
 * Runs the end-of-round screen while game time stands still. Enabling it reads the chest progress,
 * starts Flow with those values and then banks the round, so the display plays from figures taken
 * beforehand. Flow shows the mission bar, counts up score and coins, then lights notches for the
 * run's keys and awards a chest when the bar fills. A tap raises a shared skip flag that cuts
 * certain waits short. Doubling the coins runs apart from Flow, through a video's callback, and
 * disabling the screen clears the round.
 */
#include "ui/endofround/EOR.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTarget.h"
#include "foundation/core/Helpers.h"
#include "foundation/data/ObjectiveTypesStats.h"
#include "foundation/settings/PlayerPrefsManager.h"
#include "frontend/settings/RewardedVideoButton.h"
#include "progression/chests/ChestManager.h"
#include "progression/economy/Inventory.h"
#include "progression/missions/MissionManager.h"
#include "progression/tutorial/FTUEManager.h"
#include "progression/tutorial/FTUEMenuManager.h"
#include "runner/character/Character.h"
#include "runner/input/PointerHandler.h"
#include "runner/run/GameLogic.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/publishing/PublishingServices.h"
#include "services/publishing/PublishingServicesController.h"
#include "track/kits/PathKitManager.h"
#include "ui/endofround/EORMissionBar.h"
#include "ui/endofround/EOR_ChestBarNotch.h"
#include "ui/feedback/Haptics.h"
#include "ui/feedback/UseSavedAudio.h"
#include "ui/framework/PanelManager.h"
#include "ui/framework/PopupMessageBase.h"
#include "ui/framework/SuperButton.h"
#include "ui/framework/UINotifier.h"
#include "ui/hud/UICollectLerpManager.h"

#include <algorithm>

namespace {

using RVEventType = AnalyticsManager::RVEventType;

// Real seconds.
constexpr float shortWait = 0.3f;
constexpr float longWait = 0.7f;

constexpr char countingSound[] = "UI_Ticking_Sparkles";

bool OnTutorialTrack() {
    return static_cast<bool>(PathKitManager::instance->tutorialKit);
}

void ReportVideo(RVEventType event, bool available) {
    AnalyticsManager::SendRVEvent(event, AnalyticsManager::RVType::DoubleCurrency, available ? 1 : 0);
}

// Drops the fraction, so half of 7 shows 3. The product is taken in double, which holds every int
// exactly; in float, totals above 16,777,216 could come out wrong even at a fraction of 1.
int Share(float fraction, int total) {
    return TruncateToInt(static_cast<double>(fraction) * total);
}

}  // namespace

void EOR::Describe(Schema<EOR>& schema) {
    schema.Field("scoreText", &EOR::scoreText)
        .Field("currencyGained", &EOR::currencyGained)
        .Field("keysGained", &EOR::keysGained)
        .Field("chestButton", &EOR::chestButton)
        .Field("mapButton", &EOR::mapButton)
        .Field("characterButton", &EOR::characterButton)
        .Field("playButton", &EOR::playButton)
        .Field("quitButton", &EOR::quitButton)
        .Field("doubleItButton", &EOR::doubleItButton)
        .Field("chestButtonRVController", &EOR::chestButtonRVController)
        .Field("doubleCoinsButtonScript", &EOR::doubleCoinsButtonScript)
        .Field("exitButton", &EOR::exitButton)
        .Field("doubleCoinsButton", &EOR::doubleCoinsButton)
        .Field("flyout", &EOR::flyout)
        .Field("doubleGoldContainer", &EOR::doubleGoldContainer)
        .Field("doubleGoldUnclaimed", &EOR::doubleGoldUnclaimed)
        .Field("doubleGoldClaimed", &EOR::doubleGoldClaimed)
        .Field("doubleCoinsClaimedAmount", &EOR::doubleCoinsClaimedAmount)
        .Field("missionBar", &EOR::missionBar)
        .Field("AC_Chest", &EOR::AC_Chest)
        .Field("AC_Score", &EOR::AC_Score)
        .Field("AC_Bottom", &EOR::AC_Bottom)
        .Field("keysPulseWaitTime", &EOR::keysPulseWaitTime)
        .Field("notchPrefab", &EOR::notchPrefab)
        .Field("notchContainer", &EOR::notchContainer)
        .Field("coinFlare", &EOR::coinFlare)
        .Field("chestNotifier", &EOR::chestNotifier)
        .Field("rimgPortrait", &EOR::rimgPortrait)
        .Field("portraitItems", &EOR::portraitItems)
        .Field("timeToFillFields", &EOR::timeToFillFields)
        .Field("allowedAds", &EOR::allowedAds)
        .Field("maxText", &EOR::maxText)
        .Method("Skip", &EOR::Skip)
        .Method("Interrupt", &EOR::Interrupt)
        .Method("DoubleCurrency", &EOR::DoubleCurrency)
        .Method("RefreshCoinsUI", &EOR::RefreshCoinsUI)
        .Method("FillFlyout", &EOR::FillFlyout)
        .Method("DisableFlyout", &EOR::DisableFlyout)
        .Method("UpdateKeysValue", &EOR::UpdateKeysValue)
        .Method("DelayedChestButtonEnable", &EOR::DelayedChestButtonEnable);
}
REGISTER_TYPE(EOR);

void EOR::OnCreate() {
    constexpr float playAgainLockSeconds = 5;
    instance = this;
    for (const Ref<SuperButton> button : {chestButton, mapButton, characterButton, playButton, quitButton}) {
        // The time scale is 0 while this screen is up, so buttons on scaled time would stand
        // still.
        button->updateMethod = SuperButton::UpdateMethod::UnscaledTime;
    }
    playButton->lockCooldownAfterAnim = playAgainLockSeconds;
}

void EOR::OnEnable() {
    constexpr float hushedVolume = 0.001f;
    // A resume still pending from a pause could set the time scale again after it is zeroed below.
    GameLogic::instance->CancelResumeTimescale();
    Time::SetScale(0);
    // Taken before the round is banked below, which makes the run's keys the player's.
    MissionManager& missions = *MissionManager::instance;
    flow = Start(Flow(missions.NumberForChest(), missions.missionsThisRound));
    Audio::StopCategory("SFX_LoopedSounds");
    UseSavedAudio::SetLoopedSoundsVolume(hushedVolume);

    AC_Bottom->Owner()->SetActive(false);
    AC_Chest->Owner()->SetActive(false);
    exitButton->SetActive(false);
    filled = false;
    if (!FTUEMenuManager::HasCompletedFtue(MenuFTUEType::Chests)) {
        FTUEManager::instance->SendAnalytic(FTUEType::MoveToScoreScreen);
    }
    adsWatched = 0;
    SetUpButtons();

    // This one copy feeds the count-up, the flyout and the amount added for each video.
    coinsThisRound = Inventory::CoinCount(true);
    // The points still flying belong to the score that is banked, with its best, and later counted up.
    UICollectLerpManager::instance->OnGamePaused();
    GameLogic::instance->BankTheRound();
    ReportVideo(RVEventType::rvAvailable, doubleCoinsButtonScript->Interactable());
    ShowPortrait();
}

void EOR::SetUpButtons() {
    doubleCoinsButtonScript->SetInteractable(PublishingServicesController::RvReady());
    // The tutorial hides the other ways onward, since Finish leads the player to a forced chest
    // step.
    if (OnTutorialTrack()) {
        for (const Ref<SuperButton> button : {mapButton, characterButton, playButton, quitButton}) {
            button->Owner()->SetActive(false);
        }
        doubleCoinsButton->SetActive(true);
        doubleItButton->SetInteractable(true);
    }
    chestButton->Owner()->SetActive(true);
    chestButtonRVController->SetEnabled(true);
}

void EOR::ShowPortrait() {
    // The saved character number is the index into portraitItems, so that list must keep the same
    // order. The slot is remembered for OnDisable to switch off.
    const int character = PlayerPrefsManager::GetInt(PlayerPrefInts::CurrentCharacter);
    currentPortraitSlot = PortraitManager::instance->ShowPortrait(At(portraitItems, character));
    rimgPortrait->texture = PortraitManager::CurrentRenderTexture(currentPortraitSlot);
}

void EOR::OnFrame() {
    if (PointerHandler::instance->GetCurrentInput() == GestureTypes::Tap) {
        Skip();
        // Removed from the handler so that one tap does not raise the skip flag again.
        PointerHandler::instance->ConsumeInput();
    }
}

void EOR::OnDisable() {
    // Populate starts the count-up as a sequence with its own handle, so both have to be stopped.
    flow.Stop();
    fillFields.Stop();
    // A count-up stopped midway never reaches its own call to silence this sound.
    Audio::Stop(countingSound);
    doubleCoinsButton->SetActive(true);
    doubleItButton->SetInteractable(true);
    GameLogic::instance->currentGameMode = MinigameType::FrenzyRush;
    MissionManager::instance->NewRound();
    GameLogic::ClearTheRound();
    // The slot is reset as it is handed over, so a second disable does not switch off a portrait
    // that is no longer this screen's.
    if (currentPortraitSlot != PortraitManager::noSlot) {
        PortraitManager::instance->TogglePortrait(std::exchange(currentPortraitSlot, PortraitManager::noSlot), false);
    }
}

// Only raises the flag. Flow and AddKeys look at it in their waits and lower it again themselves.
void EOR::Skip() {
    skip = true;
}

// Stops Flow but not fillFields, and keeps Flow from reaching Finish.
void EOR::Interrupt() {
    flow.Stop();
}

Sequence EOR::Flow(int numberForChest, int keys) {
    SetUpMissionBar();
    co_await RealSeconds(shortWait);

    Populate();
    // A skip moves on to the next step without stopping the count-up, which goes on to its final
    // figures.
    co_await Until([this] { return filled || skip; });
    AC_Score->SetTrigger("Trans");
    AC_Bottom->Owner()->SetActive(true);
    co_await UntilStateOrSkip(AC_Score, "TransIdle");

    // Lowered so that a tap spent on the score does not also skip the chest animation.
    skip = false;
    ShowChestBar(numberForChest);
    co_await RealSeconds(shortWait);

    if (!OnTutorialTrack()) {
        doubleGoldContainer->SetActive(true);
    }
    // ShowChestBar hides the notches when there is no free chest slot, and then there is nothing
    // for the keys to light.
    if (notchContainer->Active()) {
        co_await AddKeys(keys, numberForChest);
    }
    Finish();
}

// The state's name is kept as a bare pointer across frames, so it must outlive the wait; callers
// pass literals.
Sequence EOR::UntilStateOrSkip(Ref<Animator> animator, const char* state) {
    co_await Until([=, this] { return skip || animator->IsInState(state); });
}

// A mission completed in the run is shown full, with the goal recorded for it; otherwise the
// current one is shown as far as it has come. A finished goal of 50 reads 50 of 50, and progress
// of 12.7 towards a current one counts as 12. The two history lists must run in step, as the front
// of each is taken.
void EOR::SetUpMissionBar() {
    const MissionManager& missions = *MissionManager::instance;
    const bool completedOne = !missions.missionHistory.empty();
    const MileStone mission = completedOne ? missions.missionHistory.front() : missions.currentMission;
    const int goal = completedOne ? missions.goalHistory.front() : missions.GetCurrentObjectiveTarget(false);
    const int progress = completedOne ? goal : TruncateToInt(missions.GetCurrentObjectiveProgress(false));
    missionBar->SetupBar(MissionManager::GoalText(ObjectiveTypesStats::statsById[mission].Description, goal), progress,
                         goal);
}

void EOR::Populate() {
    UICollectLerpManager::instance->OnGamePaused();
    scoreText->SetText("0");
    currencyGained->SetText("0");
    fillFields = Start(FillFields());
    // Must come before ShowChestBar, which takes the number of notches as the bar's length.
    BuildChestBar();
}

Sequence EOR::FillFields() {
    const int score = Character::currentScore;
    AC_Score->SetTrigger("ScoreActive");
    co_await CountUp([this, score](float fraction) { scoreText->SetNumber(Share(fraction, score)); });
    co_await RealSeconds(shortWait);
    co_await CountUp([this](float fraction) { ShowCoins(Share(fraction, coinsThisRound)); });
    // Set after both count-ups, since Flow takes it to mean that score and coins have reached
    // their totals.
    filled = true;
}

// Takes show by value because RefreshCoinsUI starts this and returns at once; a reference to its
// lambda would dangle after the first wait.
Sequence EOR::CountUp(std::function<void(float)> show) {
    if (!Audio::IsPlaying(countingSound)) {
        Audio::Play(countingSound);
    }
    // Runs on real time, as game time is frozen. With 1 second to fill and frames of 0.4, it shows
    // 0.4, 0.8 and then exactly 1 from the call after the loop. A fill time of zero skips the loop
    // and so the division.
    for (float timer = Time::RealDelta(); timer < timeToFillFields; timer += Time::RealDelta()) {
        show(timer / timeToFillFields);
        co_await NextFrame();
    }
    show(1);
    Audio::Stop(countingSound);
    Audio::Play("UI_EOR_TickingFinish");
}

void EOR::ShowCoins(int coins) {
    currencyGained->SetText(fmt::format("+{}", coins));
}

// The list is emptied with the container, as its references would otherwise still name the removed
// notches.
void EOR::BuildChestBar() {
    Helpers::RemoveAllChildren(*notchContainer);
    notches.clear();
    for (int i = 0; i < MissionManager::instance->MissionsForChest(); ++i) {
        notches.push_back(Instantiate(notchPrefab, notchContainer));
    }
}

void EOR::ShowChestBar(int numberForChest) {
    AC_Chest->Owner()->SetActive(true);
    ShowChestsFull(!ChestManager::CheckForFreeSlot(-1));
    // numberForChest is how many keys are missing: with 5 notches and 2 missing, 3 are lit.
    LightNotches(Count(notches) - numberForChest);
}

void EOR::ShowChestsFull(bool full) {
    notchContainer->SetActive(!full);
    maxText->SetActive(full);
}

// Zero or less puts out every notch, and a count past the end lights them all.
void EOR::LightNotches(int lit) {
    for (int i = 0; i < Count(notches); ++i) {
        notches[i]->Toggle(i < lit);
    }
}

// Each key lowers the number still missing, and reaching 0 earns a chest and starts the count
// over. With 5 notches, 2 missing and 3 keys, the first lights 4, the second lights all 5 and
// earns the chest, and the third lights 1 on the new bar.
Sequence EOR::AddKeys(int keys, int numberForChest) {
    for (int key = 0; key < keys; ++key) {
        co_await RealSeconds(keysPulseWaitTime);
        LightNotches(Count(notches) - --numberForChest);
        Audio::Play("UI_EOR_KeyAdd");
        if (numberForChest != 0) {
            continue;
        }

        co_await RealSeconds(longWait);
        EarnChest();
        // The bar starts again empty; the run's keys still to come are already kept.
        numberForChest = MissionManager::instance->MissionsForChest();
        // Asked again after each chest, because the one just earned may have taken the last slot.
        // Flow then goes straight on to Finish.
        if (!ChestManager::CheckForFreeSlot(-1)) {
            ShowChestsFull(true);
            co_return;
        }
        co_await UntilStateOrSkip(AC_Chest, "Reward");
        // Rebuilt to the length just read into numberForChest, so that the sums for the next key
        // agree with the notches on screen.
        if (OnTutorialTrack()) {
            BuildChestBar();
        }
        // Lowered after each of the two waits, so one tap skips one stage of the animation and not
        // the whole run of chests.
        skip = false;
        co_await UntilStateOrSkip(AC_Chest, "OnIdle");
        skip = false;
    }
}

void EOR::EarnChest() {
    // Comes first so that the notifier and AddKeys' check for a free slot both take the new chest
    // into account.
    MissionManager::instance->NewChest();
    chestNotifier->UpdateState();
    // AddKeys goes on to wait for the state of this name; without the trigger it could be left
    // waiting for a tap.
    AC_Chest->SetTrigger("Reward");
    Audio::Play("UI_EOR_KeyBarFilled");
    Audio::Play("UI_EOR_ChestUnlock");
    Audio::Play("UI_EOR_ChestMovesAway");
    LightNotches(0);
    Haptics::Play(Haptics::Kind::Success);
}

// The exit button, hidden by OnEnable, comes back only here, once the whole sequence has played.
// On the tutorial track the chest button gives way to the forced step.
void EOR::Finish() {
    exitButton->SetActive(true);
    hasFinishedShowing = true;
    if (OnTutorialTrack()) {
        chestButton->Owner()->SetActive(false);
        FTUEManager::instance->ShowFTUE(FTUEType::ForcedChest, false, -1, true);
    }
}

void EOR::DoubleCurrency() {
    Breadcrumb("Double Currency Button");
    // Stopping an earlier count-up skips its ending, so the sound is silenced and the final figure
    // written here: 100 coins and one video watched give 100 * (1 + 1) = 200.
    if (coinUpdate) {
        coinUpdate->Stop();
        Audio::Stop(countingSound);
        ShowCoins(coinsThisRound * (1 + adsWatched));
        Audio::Play("UI_EOR_ChestUnlock");
    }
    AnalyticsManager::SendUIInteractionEvent("eorDoubleCoins", AnalyticsManager::UIAction::Purchase,
                                             AnalyticsManager::UIType::Button);
    PublishingServicesController::OnRvButtonPress(
        PublishingServicesController::AnswerTo(Ref(this), &EOR::DoubleCurrencyCallback));
}

void EOR::DoubleCurrencyCallback(bool successful) {
    if (!successful) {
        ReportVideo(RVEventType::rvImpression, true);
        PanelManager::Instance->popupController->PopupOrQueue(
            PopupInfo::Message(LocIDs::Failed_Ad_Title, LocIDs::Failed_Ad_Desc));
        return;
    }
    // Each video adds the round's own coins once more, not the total so far: 100 becomes 200, then
    // 300.
    Inventory::AddCurrency(Currency::Coin, coinsThisRound);
    coinFlare->Play();
    // Raised before RefreshCoinsUI runs, since that takes its starting figure from adsWatched.
    if (++adsWatched >= allowedAds) {
        chestButtonRVController->SetEnabled(false);
        doubleGoldUnclaimed->SetActive(false);
        doubleGoldClaimed->SetActive(true);
    }
    AC_Score->SetTrigger("CoinActive");
    doubleCoinsClaimedAmount->SetText(fmt::format("+{}", coinsThisRound));
    RefreshCoinsUI();
    ReportVideo(RVEventType::rvWatched, PublishingServicesController::RvReady());
}

// Counts on from the figure already earned: with 100 coins, the first video runs from 100 to 200
// and the second from 200 to 300.
void EOR::RefreshCoinsUI() {
    coinUpdate = Start(
        CountUp([this](float fraction) { ShowCoins(coinsThisRound * adsWatched + Share(fraction, coinsThisRound)); }));
}

void EOR::FillFlyout() {
    flyout->GetInChildren<Label>(Search::All)->SetNumber(coinsThisRound);
}

void EOR::DisableFlyout() {
    flyout->SetActive(false);
}

void EOR::UpdateKeysValue() {
    // Pads to two digits, so 3 reads +03 and 12 reads +12.
    keysGained->SetText(fmt::format("+{:02}", keyIndex));
}

void EOR::DelayedChestButtonEnable() {
    // Real seconds are needed here, as a wait in game time would not end while the time scale is
    // 0.
    After(RealSeconds(shortWait), [this] { chestButton->SetInteractable(true); });
}
