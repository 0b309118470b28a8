/*
 * Runs one round from scene creation to its settled end. Creation opens the hold on stored
 * progress, clears the old round and loads speeds and missions; the start then spawns the runner,
 * and each frame advances the clocks and checks the time trial. Endings meet in
 * OnGameFinishedNoContinue, either directly or after the Continue panel has been offered, and a
 * challenge is paid there before its result is shown. The end reason decides both the payment and
 * the closing scene, so it has to be set before that call. Pausing and resuming share the time
 * scale, and a running resume is cancelled before either takes over.
 */
#include "runner/run/GameLogic.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/platform/Phone.h"
#include "foundation/core/Global.h"
#include "foundation/core/Helpers.h"
#include "foundation/core/LevelInfo.h"
#include "foundation/core/SavedAnimCurve.h"
#include "foundation/data/ChallengesStats.h"
#include "foundation/data/LevelsCSV.h"
#include "foundation/data/Variables.h"
#include "foundation/settings/PlayerPrefsManager.h"
#include "hazards/vehicles/VehicleManager.h"
#include "progression/economy/Inventory.h"
#include "progression/items/CharacterCostume.h"
#include "progression/missions/ChallengeRules.h"
#include "progression/missions/MissionManager.h"
#include "progression/tutorial/FTUEManager.h"
#include "progression/tutorial/FTUEMenuManager.h"
#include "runner/camera/ChaseCam.h"
#include "runner/character/Character.h"
#include "runner/character/CharacterAnim.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/publishing/PublishingServices.h"
#include "track/kits/PathKitManager.h"
#include "track/kits/PathKitSet.h"
#include "track/world/LowEndDevice.h"
#include "ui/framework/PanelManager.h"
#include "ui/hud/FullScreenEffects.h"
#include "ui/hud/HUDController.h"
#include "ui/hud/HUDObjectives.h"

namespace {

constexpr int secondsBetweenFpsSamples = 4;
constexpr float minTimeBetweenMemoryClears = 10;

void TraceStep(std::string_view step) {
    Breadcrumb(fmt::format("[QD] GameLogic -> {}", step));
}

bool IsOpen(PanelID panel) {
    return PanelManager::Instance->IsScreenEnabled(panel);
}

// Null outside challenge mode, which the callers here use to tell a plain run from a challenge.
ChallengesStat* CurrentChallenge() {
    return Global::ChallengeMode ? Global::CurrentChallengeInfo : nullptr;
}

}  // namespace

void GameLogic::Describe(Schema<GameLogic>& schema) {
    schema.Field("overrideGameMode", &GameLogic::overrideGameMode)
        .Field("overrideGameDifficulty", &GameLogic::overrideGameDifficulty)
        .Field("forcedLevelObjectName", &GameLogic::forcedLevelObjectName)
        .Field("forcedLevelIndex", &GameLogic::forcedLevelIndex)
        .Field("gravityTimeMultiplier", &GameLogic::gravityTimeMultiplier)
        .Field("resumeTimescale", &GameLogic::resumeTimescale)
        .Field("comboLossTime", &GameLogic::comboLossTime)
        .Field("maxMultiplier", &GameLogic::maxMultiplier)
        .Field("cliffFallSpeed", &GameLogic::cliffFallSpeed)
        .Field("cliffToRunningDelay", &GameLogic::cliffToRunningDelay)
        .Field("waterfallToRunningDelay", &GameLogic::waterfallToRunningDelay)
        .Field("camFallDelayTime", &GameLogic::camFallDelayTime)
        .Field("finishLineCelebration", &GameLogic::finishLineCelebration);
    schema.Method("Pause", &GameLogic::Pause);
}

REGISTER_TYPE(GameLogic);

void GameLogic::OnCreate() {
    instance = this;
    // Until the round is banked its earnings are not the player's, and nothing else of the run is stored but at its
    // own write moments.
    PlayerPrefsManager::BeginRun();
    // A run that was left without its end of round, as the developer menu can, banked none of what it counted.
    ClearTheRound();
    Time::SetFixedStep(1.0f / Global::physicsFrameRate);
    // The previous run may have ended with time stopped, as OnReachedEndOfTrack leaves it, so the
    // scale is set afresh.
    Time::SetScale(1);
    // The overrides rewrite the global level info, so they come before OnStart reads its starting
    // difficulty and name.
    ApplyDebugOverrides();

    if (Global::ChallengeMode) {
        currentLevelType = Global::CurrentChallengeInfo->ChallengeType;
    }
    // Without challenge mode the type keeps its default, Endless, and takes this branch.
    if (currentLevelType == ChallengeType::Endless) {
        MissionManager::instance->GetMission(0, -1);
    } else {
        MissionManager::instance->LoadChallenge();
    }
    AnalyticsManager::ResetRoundVariables();

    for (const Difficulty difficulty : EnumValues<Difficulty>()) {
        for (const MinigameType mode : EnumValues<MinigameType>()) {
            // Each key joins the difficulty's number and the mode. The table holds six
            // difficulties by four modes, so a new value in either enum needs a larger array as
            // well as new variables.
            At(At(difficultySpeeds, difficulty), mode) =
                Variables::GetFloat(fmt::format("DifficultySpeed{}{}", ToInt(difficulty), mode));
        }
    }
}

void GameLogic::ApplyDebugOverrides() {
    // The mode override wins: a forced index is ignored while it is on. A negative index means
    // that no level is forced.
    if (overrideGameMode) {
        Global::CurrentLevelInfo.difficulty = overrideGameDifficulty;
        Global::CurrentLevelInfo.levelTemplateName = forcedLevelObjectName;
    } else if (forcedLevelIndex >= 0) {
        Global::CurrentLevelInfo = LevelsCSV::GetLevelInfo(forcedLevelIndex).value();
    }
}

void GameLogic::OnStart() {
    TraceStep("Start...");
    // The runner has to exist before isReady is raised, since other code may take that flag as
    // leave to use it.
    SpawnCharacter();
    TraceStep("Start -> SpawnCharacter - done");
    isReady = true;

    Audio::Play(PathKitManager::instance->pathKitSet->normalMusic);
    // A player who has never touched the setting counts as having sound on, by the default of 1.
    if (PlayerPrefsManager::GetInt(PlayerPrefInts::SoundOn, 1) > 0) {
        Audio::SetCategoryVolume("SFX_LoopedSounds", 1);
    }
    const LevelInfo& level = Global::CurrentLevelInfo;
    currentKitDifficulty = static_cast<Difficulty>(level.startingDifficultyLevel);
    ReportRunStarted();
    Log::Info("Playing level {} {}", level.levelTemplateName, level.levelIndex);

    // Runs on beside the rest of the start, because the sequence waits a frame before it clears
    // memory.
    Start(DelayedStart());
    Collector::lowMemory.Subscribe(this, [this] { OnLowMemory(); });
    if (LowEndDevice::instance) {
        LowEndDevice::instance->StartFramerateCheck();
        LowEndDevice::instance->SetBoneWeighting();
    }
}

void GameLogic::OnDestroy() {
    Collector::lowMemory.Unsubscribe(this);
    // A run left before its end of round holds nothing more: what comes next stores its changes as they come.
    PlayerPrefsManager::EndRun();
}

void GameLogic::SpawnCharacter() {
    // Indexed by CharacterType, so the order must match the enum, and a new character needs an
    // entry here too.
    constexpr std::array logNames{"dravik", "zenna", "tobbet", "ilvanne"};
    TraceStep("SpawnCharacter...");
    Log::Info("TEMP:: SpawnCharacter");

    const CharacterType character = Global::startingCharacter;
    // A value outside the enum has no name. Leaving here avoids loading a path that cannot be
    // built and indexing past the log names, but it also means that no runner is spawned.
    if (EnumName(character).empty()) {
        TraceStep("SpawnCharacter -> Global.startingCharacter = Invalid Starting Character");
        Log::Info("TEMP:: SpawnCharacter -> Invalid Starting Character");
        Log::Error("Invalid Starting Character");
        return;
    }
    Instantiate(Resources::Load<Object>(fmt::format("{0}{1}/CH_{1}", Global::characterLocation, character)));
    TraceStep(fmt::format("SpawnCharacter -> Global.startingCharacter = {}", character));
    Log::Info("TEMP:: SpawnCharacter -> {}", At(logNames, character));
}

void GameLogic::ReportRunStarted() {
    if (const auto challenge = CurrentChallenge()) {
        AnalyticsManager::missionType = AnalyticsManager::MissionType::Challenge;
        AnalyticsManager::missionMode = "motorbike";
        AnalyticsManager::missionID = fmt::format("{}_{}", challenge->ChallengeType, challenge->Goals);
    } else {
        AnalyticsManager::missionType = AnalyticsManager::MissionType::Run;
        AnalyticsManager::missionID = "run";
        ReportMode();
    }
    TraceStep("Start -> SendMissionStartedEvent...");
    AnalyticsManager::SendMissionStartedEvent(CurrentChallenge());
}

// Memory is given back once, up front, and then not again until the run is left.
Sequence GameLogic::DelayedStart() {
    // The wait lets the first frame pass, so that what the start leaves behind can be collected
    // before the collector is turned off.
    co_await NextFrame();
    Helpers::GCClear();
    Collector::SetEnabled(false);
}

void GameLogic::OnLowMemory() {
    // The last time starts at minus infinity, so the first warning gets through at once. After a
    // clear at 100 seconds, warnings up to and including 110 are ignored.
    if (Time::RealNow() > lastLowMemoryTime + minTimeBetweenMemoryClears) {
        Log::Info("Oh no, almost out of memory! Clear our GC to fix it.");
        // This also turns the collector back on. DelayedStart runs once per run, so nothing here
        // turns it off again afterwards.
        OnLeavingGameScene();
        lastLowMemoryTime = Time::RealNow();
    }
}

void GameLogic::OnLeavingGameScene() {
    Collector::SetEnabled(true);
    Helpers::GCClear();
}

void GameLogic::OnFrame() {
    runLength += Time::Delta();
    AnalyticsManager::runTime = runLength;
    // Finishing sets gameHasFinishedWithNoContinue, which makes this test false from the next
    // frame on, so the timeout is handled once.
    if (TimeTrialRanOut()) {
        Character::playerInstance->StopAtEOR();
        OnGameFinished(LevelEndReason::OutOfTime);
        return;
    }
    // Truncation makes the test true for a whole second, such as 4.0 to 4.99, and not for one
    // frame. The handle keeps the other frames of that second from starting a sample beside the
    // running one.
    if (!fpsCheck && TruncateToInt(runLength) % secondsBetweenFpsSamples == 0) {
        fpsCheck = Start(FPSCheck());
    }
    CountTimeInMode();
}

// More than a test: it also advances the trial's clock, so it must be called once per frame. The
// clock stands still once the run is finished or the runner is dead.
bool GameLogic::TimeTrialRanOut() {
    if (currentLevelType != ChallengeType::TimeTrial || gameHasFinishedWithNoContinue ||
        Character::playerInstance->currentState == CharacterState::Dead) {
        return false;
    }
    if (timeTrialStarted) {
        MissionManager::instance->UpdateChallengeMission(Time::Delta());
    } else if (HUDObjectives::instance) {
        // Until the trial has started, the display is held at zero.
        HUDObjectives::instance->OnObjectiveUpdated(0);
    }
    // Progress counts seconds spent, and Goals is the limit: with a goal of 60, the trial ends on
    // the first frame at 60 or more.
    return MissionManager::instance->GetCurrentObjectiveProgress(false) >=
           static_cast<float>(Global::CurrentChallengeInfo->Goals);
}

Sequence GameLogic::FPSCheck() {
    const double startTime = Time::PreciseRealNow();
    const int64_t startFrame = Time::Frame();
    co_await RealSeconds(1);
    const auto frames = static_cast<double>(Time::Frame() - startFrame);
    // Divides by the time really waited, since the sequence resumes on a frame and so a little
    // late: 60 frames in 1.02 seconds give 58, not 60.
    AnalyticsManager::UpdateAverageFPS(TruncateToInt(frames / (Time::PreciseRealNow() - startTime)));
}

void GameLogic::CountTimeInMode() {
    switch (currentGameMode) {
        case MinigameType::FrenzyRush: AnalyticsManager::timeSpentInRunner += Time::Delta(); break;
        case MinigameType::StampedeEscape: AnalyticsManager::timeSpentInStampede += Time::Delta(); break;
        case MinigameType::DownhillRafting: AnalyticsManager::timeSpentInFreeFall += Time::Delta(); break;
        case MinigameType::CliffCimb: AnalyticsManager::timeSpentInRockClimb += Time::Delta(); break;
    }
}

// ---- Pausing ----

void GameLogic::Pause() {
    // One call pauses and the next resumes. isPaused must take the old isReady before that is
    // flipped: a ready run becomes paused and not ready, and the second call restores both.
    isPaused = isReady;
    isReady = !isReady;
    // A ramp still running would overwrite the scale set below on its next frame.
    CancelResumeTimescale();
    Time::SetScale(isPaused ? 0 : 1);
}

// The argument is ignored, so gaining focus can open the pause screen as well as losing it. The
// HUD must be showing, with no end panel, no tutorial prompt and no pause already in force.
void GameLogic::OnApplicationFocus(bool /*focused*/) {
    const bool runIsOver = IsOpen(PanelID::Continue) || IsOpen(PanelID::EOR) || IsOpen(PanelID::EORChallenge);
    const bool showsPrompt = (FTUEManager::instance && FTUEManager::instance->IsShowingFTUE()) ||
                             (FTUEMenuManager::instance && FTUEMenuManager::instance->IsShowingFTUE());
    if (!runIsOver && !showsPrompt && !isPaused && IsOpen(PanelID::HUD)) {
        PanelManager::Instance->EnableScreen(PanelID::Pause);
    }
}

void GameLogic::StartResuming() {
    // Stops the earlier ramp first, so that two never write the time scale in the same frame.
    // During a perk intro no new one is started.
    CancelResumeTimescale();
    if (Character::playerInstance && !Character::playerInstance->isPlayingPerkIntro) {
        resumeRoutine = Start(ResumeTimescale());
    }
}

Sequence GameLogic::ResumeTimescale() {
    if (!resumeTimescale) {
        Log::Error("Resume timescale is null!");
    }
    // Measured in real time, because the ramp may begin at a scale of zero, where game time would
    // not move on.
    const float startTime = Time::RealNow();
    // A missing curve skips the loop, so time returns to full speed at once.
    for (float elapsed = 0; resumeTimescale && !resumeTimescale->IsTimePastEnd(elapsed);) {
        co_await NextFrame();
        elapsed = Time::RealNow() - startTime;
        Time::SetScale(resumeTimescale->Evaluate(elapsed));
    }
    // The last value read from the curve need not be exactly 1, so normal speed is set outright.
    Time::SetScale(1);
}

// ---- The end of the run ----

void GameLogic::OnApplicationQuit() {
    const Ref<Character> runner = Character::playerInstance;
    // An open Continue panel counts as an unfinished run: the runner is dead, but the player could
    // still have gone on.
    if ((runner && runner->currentState != CharacterState::Dead) || IsOpen(PanelID::Continue)) {
        AnalyticsManager::SendMissionAbandonedEvent(AnalyticsManager::AbandonType::exitApp, CurrentChallenge());
    }
}

void GameLogic::OnGameFinished(LevelEndReason reason) {
    constexpr float longestDeath = 4;
    levelEndReason = reason;
    const bool reachedTheEnd = reason == LevelEndReason::CompletedObjective || reason == LevelEndReason::EndOfTrack;
    // A second chance is offered just for an endless run that ended short of its goal, and not
    // while supressContinue is set. That flag holds for one ending, as OnGameFinishedNoContinue
    // clears it.
    if (reachedTheEnd || currentLevelType != ChallengeType::Endless || supressContinue) {
        OnGameFinishedNoContinue();
    } else {
        Start(DelayedShowDeathPanel(PanelID::Continue, longestDeath));
    }
}

Sequence GameLogic::DelayedShowDeathPanel(PanelID panel, float waitTime) {
    const float deadline = Time::Now() + waitTime;
    // Shows the panel as soon as the HUD is ready, or at the deadline if it never is. With a wait
    // of 4 and a death at 30, that is just after 34 at the latest.
    co_await Until([deadline] { return HUDController::instance->isReadyToShowDeathScreen || Time::Now() > deadline; });
    // Lowered here so that a later death in the same run waits for its own signal.
    HUDController::instance->isReadyToShowDeathScreen = false;
    if (PathKitManager::instance->tutorialKit) {
        OnGameFinishedNoContinue();
    } else {
        PanelManager::Instance->EnableScreen(panel);
    }
}

void GameLogic::OnGameFinishedNoContinue() {
    // The exchange lets the first call alone pay and show the challenge's end, while repeated
    // calls pass through the rest harmlessly for the rewards.
    const bool settlesChallenge = Global::ChallengeMode && !std::exchange(challengeIsSettled, true);
    if (settlesChallenge) {
        // Has to precede ShowChallengeEnd, whose panel shows the result that is stored here.
        PayChallenge();
    }
    gameHasFinishedWithNoContinue = true;
    supressContinue = false;
    if (LowEndDevice::instance) {
        LowEndDevice::instance->StopFramerateCheck();
    }
    FullScreenEffects::OnGameOver();
    PanelManager::Instance->DisableScreen(PanelID::Continue);
    UnlockTutorialHints();

    if (currentLevelType == ChallengeType::Endless) {
        PanelManager::Instance->EnableScreen(PanelID::EOR);
    } else if (settlesChallenge) {
        ShowChallengeEnd();
    }

    AnalyticsManager::softCurrencyCollected = Inventory::CoinCount(true);
    // The flag keeps a repeated call from reporting the same failure twice.
    if (!AnalyticsManager::hasSentFailedAnalytic && !Global::ChallengeMode) {
        AnalyticsManager::SendMissionFailedEvent(nullptr);
        AnalyticsManager::hasSentFailedAnalytic = true;
    }
}

// Reads levelEndReason and live mission progress, so it has to be asked after the reason is set
// and before ClearTheRound.
bool GameLogic::HasWonChallenge() const {
    const float progress = MissionManager::instance->GetCurrentObjectiveProgress(false);
    const bool alive = Character::playerInstance->currentState != CharacterState::Dead;
    return levelEndReason == LevelEndReason::EndOfTrack &&
           ChallengeRules::IsWon(ChallengeRules::Current(), progress, alive);
}

void GameLogic::PayChallenge() {
    ChallengesStat& challenge = ChallengeRules::Current();
    // Read up front, because ClearTheRound below forgets the round's progress.
    const float progress = MissionManager::instance->GetCurrentObjectiveProgress(false);
    challengeResult = {.won = HasWonChallenge()};
    if (challengeResult.won) {
        for (int i = 0; i < Count(challenge.Rewards); ++i) {
            // Amounts and types are paired by index, so RewardTypes must be at least as long as
            // Rewards.
            Inventory::AddCurrency(At(challenge.RewardTypes, i), challenge.Rewards[i]);
        }
        // Compared before RecordWin stores this run, or the new result would be measured against
        // itself.
        challengeResult.beatBest = ChallengeRules::BeatsBest(challenge, progress);
        if (challengeResult.beatBest) {
            Inventory::AddCurrency(challenge.BeatHighscoreRewardType, challenge.BeatHighscoreReward);
        }
        // Kept in the frame that pays, so that no bonus reaches the disk without the best that earned it.
        ChallengeRules::RecordWin(challenge, progress);
    }
    // Banking comes first, since clearing forgets the coins, gems and keys it moves. A lost
    // challenge gets here too and keeps what it collected.
    BankTheRound();
    ClearTheRound();
}

void GameLogic::BankTheRound() {
    MissionManager::instance->BankKeys();
    // A challenge keeps its own best, and shows no end of round.
    if (currentLevelType == ChallengeType::Endless) {
        RecordHighScore();
    }
    // Its full write is the run's last write moment, and takes the keys and the best in with the earnings.
    Inventory::EndOfRound();
    PlayerPrefsManager::EndRun();
}

void GameLogic::RecordHighScore() {
    // An equal score is neither stored nor sent again.
    if (PlayerPrefsManager::GetInt(PlayerPrefInts::HighScore) < Character::currentScore) {
        PlayerPrefsManager::SetInt(PlayerPrefInts::HighScore, Character::currentScore);
        PublishingServices::Instance->SetPlayerScore(Global::leaderboardId, Character::currentScore);
    }
}

void GameLogic::ClearTheRound() {
    Inventory::NewRound();
    // The function is static and can be called where no mission manager exists.
    if (MissionManager::instance) {
        MissionManager::instance->ClearRound();
    }
}

void GameLogic::UnlockTutorialHints() {
    if (FTUEMenuManager::HasCompletedFtue(MenuFTUEType::UpgradeMap)) {
        PlayerPrefsManager::SetInt(PlayerPrefInts::FTUEReadyToSeeCharactersScreen, 1);
    }
    // The challenge hint waits for at least one unlocked character, and is not raised again once
    // its tutorial is completed.
    if (!FTUEMenuManager::HasCompletedFtue(MenuFTUEType::Challenges) &&
        PlayerPrefsManager::GetInt(PlayerPrefInts::CharactersUnlocked, 0) >= 1) {
        PlayerPrefsManager::SetInt(PlayerPrefInts::FTUEReadyToSeeChallengeScreen, 1);
    }
}

void GameLogic::ShowChallengeEnd() {
    constexpr float longestLoss = 1;
    Character& runner = *Character::playerInstance;
    PanelManager::Instance->DisableAllScreens(false);

    if (levelEndReason == LevelEndReason::OutOfTime) {
        runner.TriggerChallengeFailAnimation();
    }
    // Both losses leave the runner's ending on screen for a moment, one second at most, before the
    // results. Other reasons go on to the celebration below.
    if (levelEndReason == LevelEndReason::OutOfTime || levelEndReason == LevelEndReason::Crash) {
        Start(DelayedShowDeathPanel(PanelID::EORChallenge, longestLoss));
        return;
    }
    runner.vehicleManager->CurrentAnim()->SetTrigger("EOR");
    runner.costumeCont->ToggleCulling(false);
    runner.anim->TriggerEndOfRound();
    ChaseCam::instance->TriggerEndOfRound();
    After(RealSeconds(finishLineCelebration), [] { PanelManager::Instance->EnableScreen(PanelID::EORChallenge); });
}

void GameLogic::OnReachedEndOfTrack() {
    // Freezes the game behind the panel. The scale stays at zero until something sets it again, as
    // OnCreate does for the next run.
    Time::SetScale(0);
    levelEndReason = LevelEndReason::EndOfTrack;
    PanelManager::Instance->EnableScreen(PanelID::EOR);
}
