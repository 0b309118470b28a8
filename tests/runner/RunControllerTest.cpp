/*
 * Checks the rules around a run: difficulty, combo, pausing, time trials, their rewards and
 * results, vehicles and continues. The tests work on state shared through instances and statics
 * such as GameLogic, MissionManager, Inventory and Character, so balances and sound counts are
 * compared with values taken just before. A time trial must have reached timeTrialStarted before
 * its progress is changed or its end is called. StartTimeTrial sees to that, and tests that start
 * a challenge themselves wait for the same flag.
 */
#include "engine/platform/Phone.h"
#include "engine/render/ShaderGlobals.h"
#include "foundation/core/Global.h"
#include "foundation/data/ChallengesStats.h"
#include "hazards/obstacles/Obstacle.h"
#include "progression/economy/Inventory.h"
#include "progression/missions/MissionManager.h"
#include "runner/input/PointerHandler.h"
#include "runner/run/ChallengeEnd.h"
#include "runner/run/DifficultyManager.h"
#include "runner/run/GameLogic.h"
#include "support/AnalyticsRecorder.h"
#include "support/RunTest.h"

namespace {

class RunController : public RunTest {
protected:
    static GameLogic& Logic() { return *GameLogic::instance; }
    static ChallengesStat& Challenge() { return *Global::CurrentChallengeInfo; }
    static float Progress() { return MissionManager::instance->GetCurrentObjectiveProgress(false); }

    void StartTimeTrial() {
        StartRun();
        StartChallenge(0);
        EXPECT_EQ(Progress(), 0);
        // The clock stands at 0 until the trial has started, so a test that went on earlier would
        // measure the wait as well.
        SecondsUntil([] { return Logic().timeTrialStarted; });
        MoveToBareLanes();
    }

    void CrossFinishLine() {
        // The trigger is put right on the runner, and two frames are let pass so that the contact
        // can be noticed and handled.
        const Ref<Object> line = Make("{BoxCollider: {isTrigger: true, size: 10}, ChallengeEnd: {}}");
        line->SetPosition(Runner().groundPos);
        Step(2);
    }
};

TEST_F(RunController, DifficultyRisesByTheSquareOfTheLevelsFactorAndStopsAtTheTop) {
    StartRun();
    DifficultyManager& manager = *DifficultyManager::instance;
    Global::CurrentLevelInfo.difficulty = 2;
    const float before = manager.difficultyTimer;
    Pass(1);
    // A level factor of 2 adds 2 × 2 = 4 to the timer in one second.
    EXPECT_NEAR(manager.difficultyTimer - before, 4, 0.1);
    manager.AddToDifficultyTimer(10000);
    EXPECT_EQ(manager.GetCurrentDifficulty(), Difficulty::Unwinnable);
}

TEST_F(RunController, TheComboMultipliesScoresUpToItsCapAndTimesOut) {
    StartRun();
    // With a base of 100, a combo of 1 gives 100, a combo of 3 gives 150, and a combo of 20 is
    // held at the cap of 400.
    for (const auto& [combo, score] : {std::pair{1, 100}, {3, 150}, {20, 400}}) {
        Character::currentCombo = combo;
        EXPECT_EQ(Runner().scoring->CalculateScoreBonus(100, ScoreTypes::KillLightEnemy), score);
    }
    Character::IncrementCombo(LocIDs::None);
    EXPECT_NEAR(SecondsUntil([] { return Character::currentCombo == 1; }), Logic().comboLossTime, 0.05);
}

TEST_F(RunController, LosingFocusPausesAndLowMemoryIsHandledOnceInAWhile) {
    StartRun();
    EXPECT_FALSE(Collector::Enabled());
    Collector::lowMemory.Raise();
    // The count is taken after the first warning, so the test is that the second one, right behind
    // it, brings no further collection.
    const int collections = Collector::Collections();
    Collector::lowMemory.Raise();
    EXPECT_TRUE(Collector::Enabled());
    EXPECT_EQ(Collector::Collections(), collections);

    // Getting the focus back does not resume the game; only the tap on Resume sets the time scale
    // back to 1.
    Play("wait 1\nfocus off\nuntil timeScale == 0 within 1\nfocus on\ntap Resume\nuntil timeScale == 1 within 3");
}

TEST_F(RunController, AKillTakesTimeOffAndTheFinishLinePaysOnce) {
    StartTimeTrial();
    const Ref<Obstacle> enemy = PlaceObstacle("Hyena", 10);
    const float before = Progress();
    const float seconds = SecondsUntil([&] { return enemy->state == Obstacle::ObstacleState::Dead; });
    // The clock runs on until the kill, which then takes one second off: 5 s before and 0.8 s to
    // the kill give 4.8 s.
    EXPECT_NEAR(Progress(), before + seconds - 1, 0.05);

    const int gems = Inventory::gems, berries = Inventory::berrys;
    CrossFinishLine();
    // The finish line has already ended the trial, so this second end must add neither gems nor
    // berries.
    Logic().OnGameFinishedNoContinue();
    EXPECT_EQ(Inventory::gems, gems + Challenge().Rewards.at(1));
    EXPECT_EQ(Inventory::berrys, berries + Challenge().BeatHighscoreReward);
    Play("until panel.EORChallenge == 1 within 3\nuntil active.Won == 1 within 1");
}

TEST_F(RunController, ATimeTrialKeepsOnlyAWholeSecondBetterBestAndKeepsItWithItsBonus) {
    StartRun();
    AnalyticsRecorder sent;
    const struct {
        float seconds;
        bool alive, won, newBest;
        const char* result;
        // The best is kept in whole seconds. A time of 45.5 is stored as 45, so 45.9 is a win but
        // no new best, and 30 does not count because the runner died.
        float best;
    } cases[] = {
        {45.5f, true, true, true, "45.50", 45},
        {45.9f, true, true, false, "45.90", 45},
        {30, false, false, false, "30.00", 45},
    };
    // The cases build on each other through the stored best, so their order matters: the second is
    // measured against the 45 that the first one left.
    for (const auto& [seconds, alive, won, newBest, result, best] : cases) {
        StartChallenge(0);
        Challenge().Goals = 60;
        SecondsUntil([] { return Logic().timeTrialStarted; });
        const int berries = Inventory::berrys;
        // Set only after the trial has started, and just before the end, so that no frame passes
        // and the result shows exactly this time.
        MissionManager::instance->missionProgress = seconds;
        Logic().levelEndReason = alive ? LevelEndReason::EndOfTrack : LevelEndReason::Crash;
        Runner().SetCurrentState(alive ? CharacterState::Running : CharacterState::Dead);
        Logic().OnGameFinishedNoContinue();
        // The best is kept by the end that pays its bonus, not by the screen that shows them later.
        EXPECT_EQ(Challenge().BestScore, best) << seconds;
        EXPECT_EQ(Inventory::berrys - berries, newBest ? Challenge().BeatHighscoreReward : 0) << seconds;

        Play(
            fmt::format("until panel.EORChallenge == 1 within 3\nwait 2\nexpect active.Titles/Won == {:d}\n"
                        "expect active.NewBest == {:d}\nexpect text.Result == {}",
                        won, newBest, result));
    }
    // Only the two wins send the event; the death does not.
    EXPECT_EQ(sent.CountOf("missionCompleted"), 2);
    EXPECT_EQ(sent.Last("missionCompleted")["personalBest"].Int(), 45);
}

TEST_F(RunController, LeavingATimeTrialPaysNothingAndIsNoWin) {
    StartTimeTrial();
    const int gems = Inventory::gems;
    // The runner is alive and has crossed no line, so this end counts as lost and the gems stay as
    // they were.
    Logic().OnGameFinishedNoContinue();
    EXPECT_EQ(Inventory::gems, gems);
    Play("until panel.EORChallenge == 1 within 2\nuntil active.Lost == 1 within 1\nexpect active.Won == 0");
}

TEST_F(RunController, RunningOutOfTimeInALongJumpShowsTheResultsAndKeepsThem) {
    StartTimeTrial();
    Runner().VehicleJumpRamp(0.6f, {}, {});
    Step(2);
    // Passing the whole Goals as time uses up the trial at once, while the runner is still in the
    // air.
    MissionManager::instance->UpdateChallengeMission(static_cast<float>(Challenge().Goals));
    Play("until panel.EORChallenge == 1 within 1.2\nuntil runner.state == Stopped\nwait 1.5");
    // The results must outlast the landing and the stop, and the offer to continue must not come
    // up over them.
    Play("expect panel.EORChallenge == 1\nexpect panel.Continue == 0");
}

TEST_F(RunController, EachVehicleSoundsItsStartAndItsStopOncePerRide) {
    StartRun();
    const auto heard = [this] { return std::pair{TimesPlayed("SFX_Vehicle_Start"), TimesPlayed("SFX_Vehicle_Stop")}; };
    const auto ride = [&](std::string_view name, std::string_view engine, const std::function<void()>& begin,
                          const std::function<void()>& end) {
        // The counts are taken before the ride begins, so sounds from earlier rides don't matter
        // and a second start or stop within a ride fails.
        const auto [starts, stops] = heard();
        begin();
        Pass(1);
        EXPECT_EQ(heard(), std::pair(starts + 1, stops)) << name << " under way";
        EXPECT_TRUE(Audio::IsPlaying(engine)) << name << " under way";
        end();
        Pass(1);
        EXPECT_EQ(heard(), std::pair(starts + 1, stops + 1)) << name << " over";
        EXPECT_FALSE(Audio::IsPlaying(engine)) << name << " over";
    };

    const std::string_view car = "SFX_Vehicle_Running_Lp";
    ride(
        "a car to its marker", car,
        [this] {
            // The marker is 60 units ahead, so the ride is still going at the check after one
            // second and reaches it within the five that follow.
            Make("{VehicleEndTrigger: {}}")->SetPosition(Runner().groundPos + Vec3(0, 0, 60));
            Runner().PickupPowerupItem();
        },
        [this] { SecondsUntil([] { return !Runner().isInPowerup; }, 5); });
    ride(
        "a car cut short by a set piece", car, [] { Runner().PickupPowerupItem(); },
        [] { Logic().SwitchGameMode(MinigameType::StampedeEscape); });

    const std::string_view bike = "Bike_Engine_Loop_Lp";
    const auto mount = [this] {
        StartChallenge(0);
        SecondsUntil([] { return Logic().timeTrialStarted; });
        MoveToBareLanes();
    };
    ride("a bike over the finish line", bike, mount, [this] { CrossFinishLine(); });
    ride("a bike out of time", bike, mount,
         [] { MissionManager::instance->UpdateChallengeMission(static_cast<float>(Challenge().Goals)); });
}

TEST_F(RunController, ARunnerThatDiedOnLandingCanSteerAndDieAfterAContinue) {
    StartRun();
    // Elsewhere in these tests the first challenge is a time trial, so its type has to be changed
    // before StartChallenge reads it.
    ChallengesStats::stats.front().ChallengeType = ChallengeType::Endless;
    StartChallenge(0);
    Play("until runner.state == Running");
    MoveToBareLanes();
    Play("swipe up");
    Runner().Die();
    // A death in the air is put off until the runner lands, so the state must not be Dead yet.
    EXPECT_NE(Runner().currentState, CharacterState::Dead);
    Play("until runner.state == Dead within 1");

    Runner().Revive();
    // The wait of 2.1 s is slightly longer than the two seconds of invincibility after a revival,
    // so the next death is not held off by it.
    Play("swipe left\nwait 2.1\nexpect runner.x < -2");
    Runner().Die();
    // On the ground the death takes effect at once. If anything were left over from the death that
    // was put off, this one would be lost.
    EXPECT_EQ(Runner().currentState, CharacterState::Dead);
}

}  // namespace
