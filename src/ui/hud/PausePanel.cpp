/*
 * Pauses and resumes a run, offers a challenge retry after a video, and opens a run. `PauseButton`
 * brings up the pause screen, whose panel holds the time scale at 0 while it is on and asks
 * `GameLogic` to resume when it closes. `Pregame` waits out its duration, then swaps itself for
 * the HUD and starts the tutorial manager. The time scale is shared by the whole game, so the
 * panel also puts it back when destroyed.
 */
#include "ui/hud/PausePanel.h"

#include "engine/Engine.h"
#include "engine/canvas/Button.h"
#include "engine/platform/Device.h"
#include "foundation/boot/LoadManager.h"
#include "foundation/core/Global.h"
#include "foundation/data/ChallengesStats.h"
#include "foundation/data/LevelsCSV.h"
#include "progression/missions/ChallengeRules.h"
#include "progression/missions/MissionManager.h"
#include "progression/tutorial/FTUEManager.h"
#include "runner/character/Character.h"
#include "runner/run/GameLogic.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/publishing/PublishingServices.h"
#include "services/publishing/PublishingServicesController.h"
#include "track/kits/PathKitManager.h"
#include "ui/framework/PanelManager.h"
#include "ui/hud/UICollectLerpManager.h"

void PausePanel::Describe(Schema<PausePanel>& schema) {
    schema.Field("quitButton", &PausePanel::quitButton)
        .Field("retryRVButton", &PausePanel::retryRVButton)
        .Field("retryRVAvailableContainer", &PausePanel::retryRVAvailableContainer)
        .Field("retryRVUnavailableContainer", &PausePanel::retryRVUnavailableContainer)
        .Method("Retry", &PausePanel::Retry);
}
REGISTER_TYPE(PausePanel);

void PausePanel::OnEnable() {
    // A resume begun when the panel last closed may still be under way; it is cancelled first so
    // that it can't set time moving under this pause.
    GameLogic::instance->CancelResumeTimescale();
    Time::SetScale(0);
    UICollectLerpManager::instance->OnGamePaused();

    // The tutorial run must earn its chest before it can be given up.
    quitButton->SetActive(!PathKitManager::instance->tutorialKit || MissionManager::instance->missionsThisRound > 0);
    retryRVButton->Owner()->SetActive(Global::ChallengeMode);
    if (Global::ChallengeMode) {
        // Both the network and a loaded video are needed. Just one of the two containers is shown,
        // so the player sees either the offer or the reason it can't be taken.
        const bool videoReady = Device::facts.networkReachable && PublishingServicesController::RvReady();
        retryRVAvailableContainer->SetActive(videoReady);
        retryRVUnavailableContainer->SetActive(!videoReady);
    }
}

void PausePanel::OnFrame() {
    // Set again each frame, so that a change made elsewhere while the panel is on does not last.
    Time::SetScale(0);
}

void PausePanel::OnDisable() {
    // After giving up, the end of round is already on, and it keeps time still.
    const Ref<GameLogic> run = GameLogic::instance;
    // There may be no run left when the scene is being torn down, hence the check on `run`.
    if (run && run->IsRunning() && !PanelManager::Instance->IsScreenEnabled(PanelID::EOR)) {
        run->StartResuming();
    }
}

void PausePanel::OnDestroy() {
    // The scale outlives this panel; left at 0, it would freeze whatever comes next.
    Time::SetScale(1);
}

void PausePanel::Retry() {
    if (Device::facts.networkReachable) {
        PublishingServicesController::OnRvButtonPress(RetryRVComplete);
    }
}

// Called with the outcome of the video. On failure nothing changes and the player is still on the
// pause screen.
void PausePanel::RetryRVComplete(bool success) {
    if (!success) {
        return;
    }
    AnalyticsManager::SendRVEvent(AnalyticsManager::RVEventType::rvWatched, AnalyticsManager::RVType::RetryChallenge,
                                  0);
    Breadcrumb("Loading Game Scene");
    PanelManager::Instance->EnableScreen(PanelID::Pregame);

    const ChallengesStat& challenge = ChallengeRules::Current();
    Global::startingCharacter = challenge.Character;
    // The level must be set before the load below, which takes its scene name from it.
    Global::CurrentLevelInfo = LevelsCSV::GetLevelInfo(challenge.PathKitSet).value();
    Global::ChallengeMode = true;
    LoadManager::LoadScene(Global::CurrentLevelInfo.enviromentName);
    GameLogic::ClearTheRound();
}

void PauseButton::Describe(Schema<PauseButton>& schema) {
    schema.Method("Pause", &PauseButton::Pause);
}
REGISTER_TYPE(PauseButton);

bool PauseButton::RunnerIsAlive() {
    const Character& runner = *Character::playerInstance;
    // A runner that is about to die already counts as not alive, so the pause screen can't open
    // over a death.
    return runner.currentState != CharacterState::Dead && !runner.isWaitingToDie;
}

void PauseButton::Pause() {
    Breadcrumb("Pause Button Press");
    if (RunnerIsAlive()) {
        PanelManager::Instance->EnableScreen(PanelID::Pause);
    }
}

void Pregame::Describe(Schema<Pregame>& schema) {
    schema.Field("duration", &Pregame::duration);
}
REGISTER_TYPE(Pregame);

void Pregame::OnEnable() {
    // When the scene opens as the menu, the first wait is cut short and the play button starts the real one.
    if (!handedOver) {
        Start(HandOver());
    }
}

Sequence Pregame::HandOver() {
    co_await Seconds(duration);
    // Set only once the wait is over: a wait cut short leaves it false, so the next enable starts
    // a full one. After that, enabling the screen again does not hand over twice.
    handedOver = true;
    PanelManager::Instance->DisableScreen(PanelID::MainMenu);
    PanelManager::Instance->SwitchToScreen(PanelID::Pregame, PanelID::HUD);
    FTUEManager::instance->Begin();
}
