#pragma once

#include <array>
#include <limits>
#include <string>

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"
#include "foundation/core/Enums.h"

class SavedAnimCurve;
class StampedeParent;

/// The controller of one run: its start, its game modes, its pauses and its end.
/// It must come before the track builder in the scene, which needs the runner that this spawns.
class GameLogic final : public Component {
public:
    static inline Ref<GameLogic> instance;

    static void Describe(Schema<GameLogic>& schema);

    /// The factor on running speed.
    float DifficultySpeed(Difficulty difficulty, MinigameType mode) const {
        return At(At(difficultySpeeds, difficulty), mode);
    }
    bool IsReady() const { return isReady; }

    void SwitchGameMode(MinigameType newMode);
    void ReturnToFrenzyRush();
    bool CanLaneChangeOnCliff() const { return cliffLaneChangeSafe; }
    /// Catches up with a set piece's trigger that a revive has jumped over, and tells whether there was one.
    bool OnRespawn(Vec3 oldPos, Vec3 newPos);

    void Pause();
    void StartResuming();
    void CancelResumeTimescale() { resumeRoutine.Stop(); }

    void OnGameFinished(LevelEndReason reason);
    /// The final end of the run. It may be called more than once.
    void OnGameFinishedNoContinue();
    void OnReachedEndOfTrack();
    void OnLeavingGameScene();
    /// The run's end for progress: moves the round's keys and earnings into the player's progress, records its best
    /// score, writes it all at once, and ends the hold that the run began at its creation. From here on what the end
    /// of round shows as earned is stored as it is shown. The score must be final, with no points still in flight.
    void BankTheRound();
    /// Forgets what the round has counted, whether it was banked or not: its coins, gems and keys, and the missions it
    /// completed. Every way out of a round, and the start of the next, comes here, so that nothing carries over.
    static void ClearTheRound();
    /// How a challenge run was judged when it was paid, which its end screen shows.
    struct ChallengeResult {
        bool won = false;
        bool beatBest = false;  ///< The bonus for a new best was paid.
    };
    const ChallengeResult& SettledChallenge() const { return challengeResult; }

    Curve gravityTimeMultiplier;  ///< By seconds in the air.
    Curve cliffFallSpeed;         ///< The raft's speed, by seconds on the river.
    float comboLossTime = 0;
    int maxMultiplier = 12;
    float camFallDelayTime = 0.5f;

    std::array<std::array<float, 4>, 6> difficultySpeeds{};  ///< By `Difficulty`, then `MinigameType`.
    MinigameType currentGameMode = MinigameType::FrenzyRush;
    ChallengeType currentLevelType = ChallengeType::Endless;
    Difficulty currentKitDifficulty = Difficulty::VeryEasy;
    LevelEndReason levelEndReason = LevelEndReason::Crash;
    float runLength = 0;
    bool timeTrialStarted = false;
    bool supressContinue = false;
    bool gameHasFinishedWithNoContinue = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

    void ApplyDebugOverrides();
    void SpawnCharacter();
    void ReportRunStarted();
    Sequence DelayedStart();
    bool TimeTrialRanOut();
    Sequence FPSCheck();
    void CountTimeInMode();
    Sequence ResumeTimescale();
    void OnLowMemory();

    void EnterRunning();
    void EnterStampede();
    void EnterRafting();
    void EnterClimb();
    void SetMode(MinigameType mode);
    void ReportMode() const;
    void ResumeRunning();
    Sequence CliffClimbTransition();
    Sequence WaterfallTransition();

    Sequence DelayedShowDeathPanel(PanelID panel, float waitTime);
    /// Only a challenge run that reached its finish line can be won: a restart or a quit pays nothing.
    bool HasWonChallenge() const;
    void PayChallenge();
    void RecordHighScore();
    void UnlockTutorialHints();
    void ShowChallengeEnd();

    bool overrideGameMode = false;
    float overrideGameDifficulty = 1;
    std::string forcedLevelObjectName = "LEVEL_Game_Endless";
    int forcedLevelIndex = -1;
    Ref<SavedAnimCurve> resumeTimescale;
    float cliffToRunningDelay = 1;
    float waterfallToRunningDelay = 1;
    float finishLineCelebration = 2;  ///< Seconds from a challenge's finish line to its results.

    bool isReady = false;
    bool isPaused = false;
    bool challengeIsSettled = false;
    ChallengeResult challengeResult;
    bool cliffLaneChangeSafe = true;
    Ref<StampedeParent> stampedeParent;
    float lastLowMemoryTime = -std::numeric_limits<float>::infinity();
    SequenceHandle resumeRoutine, fpsCheck;
};
