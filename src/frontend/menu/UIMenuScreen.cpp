/*
 * Brings the menu hub up to date each time it is enabled and decides which tutorial step, pop-up
 * or offer greets the player. OnEnable runs Enter, which settles the environment on show,
 * refreshes title and arrows, and starts sequences that finish their work a few frames later. The
 * decisions rest on stored preferences, finished tutorial steps, chests and the environment score.
 * OnDisable locks paging and stops the challenge poll, and the next Enter sets both going again
 * where the tutorial allows it.
 */
#include "frontend/menu/UIMenuScreen.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/LayoutGroup.h"
#include "foundation/core/Global.h"
#include "foundation/data/ChallengesStats.h"
#include "foundation/localisation/UILocLabelBase.h"
#include "foundation/settings/PlayerPrefsManager.h"
#include "frontend/menu/MenuHelpers.h"
#include "frontend/preview/CharacterPreviewArea.h"
#include "progression/chests/ChestManager.h"
#include "progression/economy/LocalNotificationManager.h"
#include "progression/economy/RewardsManager.h"
#include "progression/economy/StoreManager.h"
#include "progression/environments/EnvironmentManager.h"
#include "progression/tutorial/FTUEMenuManager.h"
#include "runner/input/PointerHandler.h"
#include "services/analytics/QuendarAbTest.h"
#include "services/publishing/PublishingServices.h"
#include "ui/framework/Panel.h"
#include "ui/framework/PanelManager.h"
#include "ui/framework/PopupMessageBase.h"
#include "ui/framework/SuperButton.h"
#include "ui/framework/UINotifier.h"

namespace {

constexpr std::string_view challengeLogPrefix = "<color=red>Challenge Analytics:</color>";
constexpr float startingScore = 1.0f;
constexpr float scoreForStarterOffer = 3.0f;

bool IsDone(MenuFTUEType step) {
    return FTUEMenuManager::HasCompletedFtue(step);
}

// A key that was never written reads as 0, so the checks below cannot tell it from a stored 0.
int Stored(PlayerPrefInts key) {
    return PlayerPrefsManager::GetInt(key, 0);
}

bool ChallengesAreWithheld() {
    return QuendarAbTest::GetAbTestGroup() == "no_challenge";
}

/// Only the run scene listens for gestures.
void StopGestures() {
    if (PointerHandler::instance) {
        PointerHandler::instance->StopListeningForInput();
    }
}

void HideTopBar() {
    if (PanelManager::Instance->DoesScreenExist(PanelID::Currency_Menu)) {
        PanelManager::Instance->DisableScreenInstant(PanelID::Currency_Menu);
    }
}

bool WhatsNewIsClosed() {
    return !PanelManager::Instance->IsScreenEnabled(PanelID::WhatsNew);
}

// Asked after a wait, not before it, since a tutorial step or another screen may have opened in
// the meantime.
bool HubIsUndisturbed() {
    const PanelManager& panels = *PanelManager::Instance;
    return !panels.IsScreenEnabled(PanelID::MenuFTUE) && WhatsNewIsClosed() &&
           panels.IsScreenEnabled(PanelID::MainMenu);
}

bool ChestStepIsDue() {
    const PanelManager& panels = *PanelManager::Instance;
    // Counts a chest screen that is listed to open with the menu as well as one already open,
    // since the entry step would point the player to a screen that is on its way.
    const bool chestScreenComing =
        panels.IsScreenEnabled(PanelID::Chests) || Contains(panels.initialPanels, PanelID::Chests);
    return !IsDone(MenuFTUEType::Chests02) && (ChestManager::HasChestToOpen() || ChestManager::chestBeingOpened) &&
           !chestScreenComing;
}

/// Reports a challenge that has become available. Returns whether it is still to be watched as waiting.
bool CheckChallenge(ChallengesStats::ChallengesStat& challenge, bool wasWaiting) {
    const bool waiting = challenge.IsWaiting();
    // HasFinished is set and saved here, so that later polls skip this block.
    if (!challenge.HasFinished && !waiting) {
        challenge.HasFinished = true;
        challenge.SendChallengeAvailableAnalyticEvent();
        challenge.Save();
    }
    // Due when a watched wait has just ended, or when the player has not been shown this challenge
    // yet, even if it is still waiting.
    const bool becameDue = (wasWaiting && !waiting) || !challenge.HasSeenChallenge;
    if (becameDue) {
        challenge.readyToSendAnalyticsEvent = true;
    }
    if (challenge.ReadyToSendAnalyticsEvent()) {
        if (!challenge.HasSentMissionAvailableEvent) {
            challenge.SendChallengeAvailableAnalyticEvent();
        }
        challenge.HasSeenChallenge = true;
        challenge.Save();
    }
    // An unseen challenge that is still waiting returns false on this pass. Once HasSeenChallenge
    // is set, the next pass returns true, and the pass after the wait ends gets wasWaiting true
    // with waiting false, which makes it due.
    return waiting && !becameDue;
}

}  // namespace

void UIMenuScreen::Describe(Schema<UIMenuScreen>& schema) {
    schema.Field("leftButton", &UIMenuScreen::leftButton)
        .Field("rightButton", &UIMenuScreen::rightButton)
        .Field("areaTitle", &UIMenuScreen::areaTitle)
        .Field("buttonsToDisableForFTUE", &UIMenuScreen::buttonsToDisableForFTUE)
        .Field("layoutsToDisableForFTUE", &UIMenuScreen::layoutsToDisableForFTUE)
        .Field("fppButton", &UIMenuScreen::fppButton)
        .Field("rightButtonsHierarchy", &UIMenuScreen::rightButtonsHierarchy)
        .Field("challengesButton", &UIMenuScreen::challengesButton)
        .Field("delayBeforePlayingTransitionAnim", &UIMenuScreen::delayBeforePlayingTransitionAnim);
    schema.Method("ShowChallengeFTUE", &UIMenuScreen::ShowChallengeFTUE)
        .Method("TransitionLeftButton", &UIMenuScreen::TransitionLeftButton)
        .Method("TransitionRightButton", &UIMenuScreen::TransitionRightButton)
        .Method("TransitionLeft", &UIMenuScreen::TransitionLeft)
        .Method("TransitionRight", &UIMenuScreen::TransitionRight)
        .Method("SendAnalyticSwipe", &UIMenuScreen::SendAnalyticSwipe)
        .Method("StartLevel", &UIMenuScreen::StartLevel)
        .Method("OpenMapScreen", &UIMenuScreen::OpenMapScreen)
        .Method("OpenChestScreen", &UIMenuScreen::OpenChestScreen)
        .Method("OpenChallenges", &UIMenuScreen::OpenChallenges)
        .Method("CharacterScreenTransition", &UIMenuScreen::CharacterScreenTransition);
}
REGISTER_TYPE(UIMenuScreen);

// Goes through the panel because the static reference is still empty before the hub is created. A
// missing manager or a missing panel gives null.
Ref<UIMenuScreen> UIMenuScreen::OfThisMenu() {
    const Ref<Panel> hub = PanelManager::Instance ? PanelManager::Instance->GetPanel(PanelID::MainMenu) : nullptr;
    return hub ? hub->Get<UIMenuScreen>() : nullptr;
}

void UIMenuScreen::OnCreate() {
    if (instance) {
        DestroyComponent();
    } else {
        instance = this;
    }
    // If ToInt yields 5, finalLevel is 6, and CheckArrows reports the end only on page 6.
    finalLevel = ToInt(EnvironmentManager::instance->finalEnvironment) + 1;
    anim = Get<Animator>();
    // Applies to a player who has characters unlocked but no record of challenge mode or of this
    // key. Once the 2 is stored, the second test fails and the value is left alone.
    if (Stored(PlayerPrefInts::UnlockedChallengeMode) == 0 &&
        Stored(PlayerPrefInts::FTUEReadyToSeeChallengeScreen) == 0 && Stored(PlayerPrefInts::CharactersUnlocked) > 0) {
        PlayerPrefsManager::SetInt(PlayerPrefInts::FTUEReadyToSeeChallengeScreen, 2, true);
    }
    // CheckChallenge tests and saves these records, so they must hold the stored state before the
    // poll starts.
    for (ChallengesStats::ChallengesStat& challenge : ChallengesStats::stats) {
        challenge.Load();
    }
}

void UIMenuScreen::OnEnable() {
    Enter();
}

void UIMenuScreen::OnDisable() {
    if (const Ref<CharacterPreviewArea> stage = CharacterPreviewArea::instance) {
        stage->DisableMapFX();
        stage->SetAnimFloat(CharacterPreviewArea::CharacterAnims::Map_Idle, 0.0f);
    }
    // Refuses the arrow buttons as well as swipes, since both transitions ask PagingRefused.
    // DelaySwiping lifts it after the next Enter.
    ignoreSwipes = true;
    Log::Info("{} {}", challengeLogPrefix, challengeCheck ? "check stopped" : "no check to stop");
    challengeCheck.Stop();
    // Emptied as well as stopped, because StartChallengeCheck takes a set handle to mean that a
    // check is running and would not start another.
    challengeCheck = {};
}

void UIMenuScreen::OnDestroy() {
    // A duplicate hub that is destroyed must not clear the claim of the first one.
    if (instance.Get() == this) {
        instance = {};
    }
}

void UIMenuScreen::Enter() {
    // The default of 1 means that a player who never touched the setting has sound on.
    if (PlayerPrefsManager::GetInt(PlayerPrefInts::SoundOn, 1) > 0) {
        Audio::SetCategoryVolume("SFX_LoopedSounds", 1.0f);
    }
    EnvironmentManager& environments = *EnvironmentManager::instance;
    levelReached = environments.environmentReached;
    if (environments.currentEnvironment > levelReached) {
        // Some ways back from the unlock screen lead here, where a locked area could be played.
        environments.ChangeEnvironment(levelReached, true, false, {}, {});
    }
    // Read after the possible step back above, because the title, the arrows and paging all work
    // from this copy.
    currentLevel = environments.currentEnvironment;
    ShowTitle();
    Breadcrumb("Show Menu");
    fppButton->SetActive(true);
    Start(DelaySwiping());
    StartChallengeCheck();
    UINotifier::UpdateNotifiers();
    CharacterPreviewArea::instance->EnableMapFX();
    if (Stored(PlayerPrefInts::HasSeenZenna) == 0) {
        anim->SetTrigger("Notification");
    }
    ContinueTutorial();
    UnlockChallengeMode();
    if (environments.UpgradeAvailable()) {
        Start(CharacterPreviewArea::instance->CharacterMapAnim());
    }
    if (ChallengesAreWithheld()) {
        challengesButton->Owner()->SetActive(false);
    }
    QueueDailiesAndOffer();
    CheckArrows();
}

void UIMenuScreen::ShowTitle() {
    areaTitle->SetCSVLineNo(MenuHelpers::AreaName(MenuHelpers::AreaOf(currentLevel)));
}

// The first branch that matches wins, so the order of the tests is the order of priority. A branch
// may match and start nothing, as when the second run is already done, and that still keeps the
// later ones from being tried.
void UIMenuScreen::ContinueTutorial() {
    const bool sawUpgradeStep = IsDone(MenuFTUEType::UpgradeMap);
    // Compared exactly: a score of 1 means nothing has been upgraded, and any other value counts
    // as an upgrade.
    const bool hasUpgraded = EnvironmentManager::instance->environmentScore != startingScore;
    const bool secondRunIsAhead = !IsDone(MenuFTUEType::SecondRunPlay);

    // StartLevel uses the same two tests to recognise a player whose first run is still ahead.
    if (!IsDone(MenuFTUEType::Chests) && !ChestManager::HasChestToOpen()) {
        Start(DelayedDisableFTUEButtons());
    } else if (ChestStepIsDue()) {
        Start(DelayedShowFTUE(MenuFTUEType::ChestMenuEntry));
    } else if (!IsDone(MenuFTUEType::Chests02) || (sawUpgradeStep && hasUpgraded)) {
        if (sawUpgradeStep && secondRunIsAhead) {
            StopGestures();
            // Picked up by a later Enter: UnlockChallengeMode then shows the challenge step
            // instead of What's New, and QueueDailiesAndOffer may start the starter offer.
            PlayerPrefsManager::SetInt(PlayerPrefInts::UnlockingChallengeInFTUE, 1, false);
            Start(DelayedShowFTUE(MenuFTUEType::SecondRunPlay));
        }
    } else if (sawUpgradeStep || hasUpgraded) {
        if (secondRunIsAhead) {
            StopGestures();
            PlayerPrefsManager::SetInt(PlayerPrefInts::MenuFTUE_UpgradeMap, 0, false);
            Start(DelayedShowFTUE(MenuFTUEType::OpenMap));
        }
    } else if (LocalNotificationManager::IsEligibleForLocalNotifications()) {
        OfferReminders();
    } else {
        StopGestures();
        Start(DelayedShowFTUE(MenuFTUEType::OpenMap));
    }
}

void UIMenuScreen::OfferReminders() {
    Log::Info("Attempting to register for local notifications");
    PopupMessageBase::PopupInfo popup;
    popup.popupId = PopupWindowContainer::PopupIDs::Notifications;
    popup.titleLabelsID = LocIDs::Notifications;
    popup.messageLabelsID = LocIDs::Notifications_Body;
    popup.confirmLabelsID = {LocIDs::OK};
    // The OpenMap step, which the last branch of ContinueTutorial starts at once, waits here for
    // the player's answer, so that it does not compete with the pop-up. The pop-up may be queued,
    // so the callback carries its own reference to the hub.
    popup.confirmCallback = {[hub = Ref(this)] {
        LocalNotificationManager::RegisterForLocalNotifications();
        hub->Start(hub->DelayedShowFTUE(MenuFTUEType::OpenMap));
    }};
    PanelManager::Instance->popupController->PopupOrQueue(popup);
}

// Goes on only in the menu scene, outside the withheld test group, after the second run step and
// while challenge mode is still locked.
void UIMenuScreen::UnlockChallengeMode() {
    if (Scenes::ActiveName() != Global::sceneNameMenu || ChallengesAreWithheld() ||
        !IsDone(MenuFTUEType::SecondRunPlay) || Stored(PlayerPrefInts::UnlockedChallengeMode) != 0) {
        return;
    }
    if (Stored(PlayerPrefInts::UnlockingChallengeInFTUE) == 1) {
        ShowChallengeFTUE();
    } else if (Stored(PlayerPrefInts::HasSeenWhatsNew) == 0) {
        PanelManager::Instance->EnableScreen(PanelID::WhatsNew);
    }
}

void UIMenuScreen::QueueDailiesAndOffer() {
    // With the pack neither bought nor unlocked, a score of 2.5 leads to the daily reward, while 3
    // moves on to the offer branch and queues no daily on this visit.
    if (StoreManager::hasBoughtFPP || StoreManager::FPPUnlocked() ||
        EnvironmentManager::instance->environmentScore < scoreForStarterOffer) {
        Start(DelayedOpenDailys());
        // A daily reward that is due takes precedence. firstLaunch then stays set, so a later
        // visit can still bring the pack pop-up.
        if (firstLaunch && !RewardsManager::instance->showDaily && StoreManager::FPPUnlocked()) {
            firstLaunch = false;
            Start(DelayedOpenPackPopups(true));
        }
    } else if (Stored(PlayerPrefInts::UnlockingChallengeInFTUE) == 1 &&
               Stored(PlayerPrefInts::UnlockedChallengeMode) == 1) {
        // Cleared but not tested, so that the branch above does not add a second pop-up after this
        // one.
        firstLaunch = false;
        StoreManager::StartFPP();
        Start(DelayedOpenPackPopups(false));
    }
}

// Also serves PagingRefused as a position test, so asking for the position updates the arrows too.
// An end hides its own arrow and leaves the other as it stands; only a middle page switches both
// on.
UIMenuScreen::Position UIMenuScreen::CheckArrows() {
    if (currentLevel == finalLevel) {
        rightButton->Owner()->SetActive(false);
        return Position::End;
    }
    if (currentLevel == 1) {
        leftButton->Owner()->SetActive(false);
        return Position::Start;
    }
    rightButton->Owner()->SetActive(true);
    leftButton->Owner()->SetActive(true);
    return Position::Middle;
}

void UIMenuScreen::ShowChallengeFTUE() {
    Start(DelayedShowChallengeFTUE());
}

void UIMenuScreen::StartChallengeCheck() {
    const bool done = IsDone(MenuFTUEType::Challenges);
    const bool showing = FTUEMenuManager::instance->IsShowingFTUE(MenuFTUEType::Challenges);
    // Enter and DelayedShowChallengeFTUE both come here, and the stored handle keeps them from
    // running two polls at once.
    if (challengeCheck || !(done || showing)) {
        Log::Info("{} check not started (none running: {}, step done: {}, step showing: {})", challengeLogPrefix,
                  !challengeCheck, done, showing);
        return;
    }
    Log::Info("{} check started", challengeLogPrefix);
    challengeCheck = Start(CheckChallengesComplete());
}

// The waiting flags live in the sequence and start as false, so a restarted poll has no memory of
// earlier waits. A wait that ended while the hub was away can still be reported through
// HasFinished.
Sequence UIMenuScreen::CheckChallengesComplete() {
    constexpr int watchedRows = 2;
    std::array<bool, watchedRows> challengesWaiting{};
    while (IsRunning()) {
        // The lower of the two counts keeps the index inside the table when it has fewer than two
        // rows.
        for (int i = 0; i < std::min(watchedRows, Count(ChallengesStats::stats)); ++i) {
            challengesWaiting[i] = CheckChallenge(ChallengesStats::stats[i], challengesWaiting[i]);
        }
        co_await Seconds(1.0f);
    }
}

Sequence UIMenuScreen::DelaySwiping() {
    constexpr float settleSeconds = 0.2f;
    co_await Seconds(settleSeconds);
    // With a tutorial step on show the lock stays until a later Enter, so the player cannot page
    // away from it.
    if (!FTUEMenuManager::instance->IsShowingFTUE()) {
        ignoreSwipes = false;
    }
}

Sequence UIMenuScreen::DelayedDisableFTUEButtons() {
    co_await EndOfFrame();
    FTUEMenuManager::ShowFTUE(MenuFTUEType::FirstRunPlay, false);
    HideTopBar();
    // Switched off before the buttons change, so that the layouts do not rearrange what remains.
    for (const Ref<LayoutGroup> layout : layoutsToDisableForFTUE) {
        layout->SetEnabled(false);
    }
    MenuHelpers::ShowFirst(buttonsToDisableForFTUE, 0);
}

Sequence UIMenuScreen::DelayedShowFTUE(MenuFTUEType ftue) {
    // Laid out now and followed by a frame's wait, so that the step finds the buttons in their
    // places.
    for (const Ref<LayoutGroup> layout : layoutsToDisableForFTUE) {
        Canvas::LayOut(*layout->Owner());
    }
    co_await NextFrame();
    MenuHelpers::ShowFirst(buttonsToDisableForFTUE, Count(buttonsToDisableForFTUE));
    HideTopBar();
    rightButtonsHierarchy->SetActive(false);
    FTUEMenuManager::ShowFTUE(ftue, false);
    // Undoes StopGestures, which several branches of ContinueTutorial call before starting this
    // sequence.
    if (PointerHandler::instance) {
        PointerHandler::instance->StartListeningForInput();
    }
}

Sequence UIMenuScreen::DelayedShowChallengeFTUE() {
    co_await NextFrame();
    co_await While(
        [] { return PanelManager::Instance->popupController->PopupActive(PopupWindowContainer::PopupIDs::FPP); });
    // From here on UnlockChallengeMode returns early, so this step is not started again by the
    // next Enter.
    PlayerPrefsManager::SetInt(PlayerPrefInts::UnlockedChallengeMode, 1, true);
    PanelManager::Instance->SwitchToScreen(PanelID::WhatsNew, PanelID::MainMenu);
    FTUEMenuManager::ShowFTUE(MenuFTUEType::Challenges, false);
    UINotifier::DisableAllNotifiers();
    // Enter may have found the step neither done nor showing and started no check, so it is tried
    // again now that the step is up.
    StartChallengeCheck();
}

// Waits for What's New to close, then looks at the hub once. If something else is open at that
// moment, the daily reward is dropped for this visit and not retried.
Sequence UIMenuScreen::DelayedOpenDailys() {
    return WaitForCondition(WhatsNewIsClosed, [] {
        if (HubIsUndisturbed()) {
            RewardsManager::instance->OpenDailys();
        }
    });
}

Sequence UIMenuScreen::DelayedOpenPackPopups(bool checkForLaunchEvent) {
    return WaitForCondition(WhatsNewIsClosed, [checkForLaunchEvent] {
        if (HubIsUndisturbed()) {
            StoreManager::ShowPackPopUp(checkForLaunchEvent);
        }
    });
}

// The two frames let screens enabled in the same Enter appear before the first test; without them
// What's New could pass for closed. Both functions are taken by value, because the sequence
// resumes after the caller's temporaries are gone.
Sequence UIMenuScreen::WaitForCondition(std::function<bool()> condition, std::function<void()> callback) {
    co_await Frames(2);
    co_await Until(condition);
    callback();
}
