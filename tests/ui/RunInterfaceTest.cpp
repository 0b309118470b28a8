/*
 * Plays whole runs, from the hub through the revive offer to the end of round, and checks what the
 * HUD shows, what is banked and what is stored. Apart from the time trial test, which builds its
 * clock by hand, the tests begin with StartRun and then change the game through its singletons and
 * static fields. Scripts given to Play, or single calls of Step and Pass, let the game react
 * before the result is read. GiveUp leads through the pause menu to the end of round, where the
 * screen goes on counting for a while, so tests wait for its Exit button before they read final
 * figures.
 */
#include "engine/animation/Animator.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Rect.h"
#include "engine/core/Time.h"
#include "engine/scene/BoundEvent.h"
#include "foundation/core/Global.h"
#include "foundation/data/ChallengesStats.h"
#include "foundation/localisation/LocManager.h"
#include "progression/ProgressionTest.h"
#include "progression/chests/ChestManager.h"
#include "progression/economy/Inventory.h"
#include "progression/missions/MissionManager.h"
#include "runner/character/Character.h"
#include "runner/run/GameLogic.h"
#include "ui/endofround/EOR.h"
#include "ui/framework/PanelManager.h"
#include "ui/hud/ComboUI.h"
#include "ui/hud/FullScreenEffects.h"
#include "ui/hud/HUDController.h"
#include "ui/hud/HUDObjectives.h"
#include "ui/hud/PerkIconManager.h"
#include "ui/hud/UICollectLerpManager.h"
#include "ui/hud/UIHUDChallenges.h"

#include <algorithm>

namespace {

/// A run in which the runner stands still, so that only the test scores.
class RunInterface : public ProgressionTest {
protected:
    // The lines in stored follow the first store line directly, so they need no leading newline.
    // They are handed to OpenHub, so the saved values are in place before the level starts. The
    // script waits for Pregame to go as well as for Running, so a test begins with the HUD alone.
    void StartRun(const std::string& stored = {}) {
        OpenHub("store HasBoughtIAP 1\n" + stored);
        Play(
            "press UIMenuScreen.StartLevel\nuntil runner.state == Running\nuntil panel.HUD == 1\nuntil panel.Pregame "
            "== 0");
        // Must come after the script, which waits for the runner to reach Running.
        Runner().SetCurrentState(CharacterState::Stopped);
        // Wipes whatever was scored between the start and the stop, so that tests can expect exact
        // totals.
        Character::currentScore = 0;
    }

    static Character& Runner() { return *Character::playerInstance; }
    // Sends points the way a pickup does, as a flying text over the runner. The score does not
    // change at once: the points count when the text lands or when something settles it early.
    static void Award(int points) { UICollectLerpManager::instance->GetScoreIncrease(points, Runner().Owner()); }

    // Adds the whole goal to the current mission, which completes it whatever its progress was.
    // Mission and goal are read anew in each pass, so each pass feeds the mission that is current
    // by then.
    static void CompleteMissions(int count) {
        for (int i = 0; i < count; ++i) {
            MissionManager& missions = *MissionManager::instance;
            missions.AddObjectiveProgress(missions.currentMission, missions.missionGoal);
        }
    }

    // Returns as soon as the end-of-round panel is on, while its counting is still to come.
    void GiveUp() { Play("press PauseButton.Pause\npress ReturnToMenuNotifier.TriggerEOR\nuntil panel.EOR == 1"); }

    // Adds chestOpeningSlot to the number of true entries in chestSlots, so the total does not
    // depend on which of the two a won chest went into.
    static int Chests() {
        return ChestManager::chestOpeningSlot +
               static_cast<int>(std::count(ChestManager::chestSlots.begin(), ChestManager::chestSlots.end(), true));
    }

    // A notch counts as lit while its Key child is active. The object Notches must be in the
    // scene, so callers wait for the chest bar first.
    int LitNotches() {
        const std::vector<Ref<Object>> notches = Object::Find("Notches")->Children();
        return static_cast<int>(std::count_if(notches.begin(), notches.end(),
                                              [](Ref<Object> notch) { return notch->FindChild("Key")->Active(); }));
    }
};

TEST_F(RunInterface, FlyingPointsCountExactlyOnce) {
    StartRun();
    Award(100);
    // The points stay in the air for at least a second and land by 2.5 seconds after the award.
    Play("wait 1\nexpect runner.score == 0\nuntil runner.score == 100 within 1.5");

    // More than the pool holds, and several arrive between two pulses.
    for (int i = 1; i <= 25; ++i) {
        Award(i);
    }
    // 1 + 2 + ... + 25 is 325, and the 100 from before make 425. A text reused before it had paid
    // out, or paid out twice, would give another total.
    Play("wait 3.5\nexpect runner.score == 425");

    // The pause comes while these 75 are in flight and has to bank them at once, 425 + 75 = 500.
    // The three seconds after it show that they do not land a second time.
    Award(75);
    Play(
        "key escape\nuntil panel.Pause == 1 within 0.1\nexpect runner.score == 500\nwait 3\nexpect runner.score == "
        "500");
}

TEST_F(RunInterface, PointsWonWhileTheClockStandsStillDoNotHoverOverTheRunner) {
    StartRun();
    const auto flying = [] {
        const std::vector<Ref<Object>> texts = Object::Find("FlyingTexts")->Children();
        return std::count_if(texts.begin(), texts.end(), [](Ref<Object> text) { return text->Active(); });
    };
    Award(100);
    Play("wait 0.8");
    EXPECT_EQ(flying(), 1);  // Still hovering where it was won.
    // Lets the first text leave before the clock stops, so that the next count concerns the second
    // award alone.
    Play("wait 1.5");

    Time::SetScale(0);
    Award(100);
    // The same 0.8 seconds left the first award hovering; with the time scale at 0 no text may be
    // active by then.
    Play("wait 0.8");
    EXPECT_EQ(flying(), 0);
    Time::SetScale(1);
}

TEST_F(RunInterface, SecondsAndPointsAreEachSettledAsWhatTheyAre) {
    StartRun();
    MissionManager::instance->missionProgress = 10;
    UICollectLerpManager::instance->GetTimeIncrease(-2, Runner().Owner());
    Award(50);
    // Called directly, with no frame in between, so both amounts are still in flight and must be
    // settled by this call. The mission goes from 10 to 8 and the score from 0 to 50; had the
    // seconds been taken for points, the score would be 48 and the mission still at 10.
    UICollectLerpManager::instance->OnGamePaused();
    EXPECT_EQ(MissionManager::instance->missionProgress, 8);
    EXPECT_EQ(Character::currentScore, 50);
}

TEST_F(RunInterface, TheTrackerTakesUpTheNextMission) {
    StartRun();
    MissionManager& missions = *MissionManager::instance;
    CompleteMissions(1);
    missions.GetForcedMission(MileStone::CollectCurrency, 1, 80);
    Play("until text.Objective/Plate/Task == \"Collect 80 coins\" within 2\nexpect text.Keys/Count == 1");
    // Only progress of the mission's own kind may count: 35 coins give 35/80, and the jump after
    // them must not make it 36/80.
    missions.AddObjectiveProgress(MileStone::CollectCurrency, 35);
    missions.AddObjectiveProgress(MileStone::JumpOverObstacles, 1);
    Play("expect text.MissionBar/Progress == 35/80");

    // The HUD stays on under the pause, so the tracker keeps its count.
    Play("key escape\nuntil panel.Pause == 1 within 0.5\nkey escape\nuntil panel.Pause == 0 within 0.5");
    Play("expect panel.HUD == 1\nexpect text.MissionBar/Progress == 35/80");
}

TEST_F(RunInterface, TheTrackerPulsesOnceForAnUpdateThatPassesThresholds) {
    StartRun();
    MissionManager::instance->GetForcedMission(MileStone::CollectCurrency, 1, 80);
    HUDObjectives& tracker = *HUDObjectives::instance;
    // Called by hand because no frame has passed since the mission was forced, and the tracker
    // must know the goal of 80 before the first update.
    tracker.InitialiseObjective();
    // From 9 to 11 a threshold is passed, from 35 to 39 none. The leap from 11 to 35 must still
    // give a single pulse, which is over and back in Idle 0.4 seconds later.
    for (const auto& [progress, pulses] : {std::pair{9.0f, false}, {11.0f, true}, {35.0f, true}, {39.0f, false}}) {
        tracker.OnObjectiveUpdated(progress);
        Step(2);
        EXPECT_EQ(tracker.Get<Animator>()->IsInState("Pulse"), pulses) << progress;
        Pass(0.4f);
        EXPECT_TRUE(tracker.Get<Animator>()->IsInState("Idle")) << progress;
    }
}

TEST_F(RunInterface, ATimerThatRestartsDuringItsExitStays) {
    StartRun();
    PerkIconManager& timers = *PerkIconManager::instance;
    timers.ActivateField(AbilityType::Magnet);
    Step(30);
    timers.DeactivateField(AbilityType::Magnet);
    // Three frames are too few for the exit to finish, so Shield claims the timer while it is on
    // its way out. The end of that exit must not switch it off a second later.
    Step(3);
    timers.ActivateField(AbilityType::Shield);
    Play("wait 1\nexpect active.Icon_shield == 1\nexpect active.Icon_magnet == 0");
    timers.DeactivateField(AbilityType::Shield);
    Play("until active.BoosterTimer == 0 within 1");
}

TEST_F(RunInterface, RevivesDoubleInPriceUpToTheCapAndOutlastTheOffer) {
    StartRun("store Berrys 160");
    // The 160 berries end as 10: revives at 10, 40, 50 and 50 are paid for, while the one offered
    // at 20 is earned with a video and costs nothing, though it still doubles the price.
    Tune({{"CostForRespawn", "10"}, {"MaxReviveBerryCost", "50"}});
    const auto crash = [this](int price) {
        // Lifts any invincibility left from an earlier revive, so that Die takes effect.
        Runner().SetInvincible(0, InvincibilityState::NotInvincible);
        Runner().Die();
        Play(fmt::format("until panel.Continue == 1\nexpect text.PayBerries/Body/Face/Caption/Label == {}", price));
    };
    const std::string revived = "\nuntil panel.Continue == 0";

    // Switched on before the crash to show that the offer hides the effect and the revive brings
    // it back.
    FullScreenEffects::SetEffect(FullScreenEffects::EffectType::GenericSpeedVignette, true);
    crash(10);
    Play("expect active.FullScreenEffects/Speed == 0\npress ContinuePanel.Continue true" + revived);
    Play("expect active.FullScreenEffects/Speed == 1");
    crash(20);
    // The argument chooses the payment: true spends berries, false plays a video. Seven seconds
    // outlast the countdown, which opens at 6, so the run would end here if it kept running under
    // the video.
    Play("press ContinuePanel.Continue false\nwait 7\ntap Video/Window/Success" + revived);
    // Doubling 40 would give 80, so the cap of 50 holds from the second price on.
    for (const int price : {40, 50, 50}) {
        crash(price);
        Play("press ContinuePanel.Continue true" + revived);
    }
    // A revive sets the runner going again; stopped, it cannot crash by itself during the wait
    // that proves the old countdown is dead.
    Runner().SetCurrentState(CharacterState::Stopped);
    Play("expect berries == 10\nwait 7\nexpect panel.EOR == 0");

    // Short of berries, the countdown waits for the pop-up and then starts afresh.
    crash(50);
    // With 10 berries against a price of 50, the press brings up the pop-up, and escape closes it.
    // The run then ends between 5 and 7 seconds later, which fits a new countdown from 6.
    Play(
        "press ContinuePanel.Continue true\nwait 7\nexpect panel.EOR == 0\nkey escape\nwait 5\nexpect panel.EOR == 0\n"
        "until panel.EOR == 1 within 2");

    // The next run pays the first price again.
    Play("until active.EOR/Exit == 1\ntap RunAgain\nuntil runner.state == Running\nuntil panel.Pregame == 0");
    crash(10);
}

TEST_F(RunInterface, EveryOfferOpensOnItsWholeCountdown) {
    StartRun("store Berrys 100");
    const auto crash = [this] {
        Runner().SetInvincible(0, InvincibilityState::NotInvincible);
        Runner().Die();
        Play("until panel.Continue == 1");
    };
    crash();
    // 3.5 seconds into a countdown from 6, 2.5 are left and the label reads 3. The revive leaves
    // it there, so the next offer would show a used-up countdown if it were not reset.
    Play("wait 3.5\nexpect text.Heart/Seconds == 3\npress ContinuePanel.Continue true\nuntil panel.Continue == 0");
    crash();
    Play("expect text.Heart/Seconds == 6");
    EXPECT_EQ(Object::Find("Countdown/Dial")->Get<Image>()->fillAmount, 1);
}

TEST_F(RunInterface, BerriesBoughtDuringTheOfferPayForTheRevive) {
    StartRun();
    Runner().Die();
    // The first press cannot be paid for and leads to the shop pop-up. Once the purchase is
    // confirmed the revive must follow without a second press, and 35 berries remain after its
    // price.
    Play(
        "until panel.Continue == 1\npress ContinuePanel.Continue true\npress PopupWindowUI.PopupConfirmed\n"
        "tap Purchase/Window/Success\ntap PurchaseSuccessful/Window/Confirm\nuntil runner.state == Running within 1\n"
        "expect berries == 35");
}

TEST_F(RunInterface, TheEndOfRoundCountsFlyingPointsAndEndsOnTheTrueMissionProgress) {
    StartRun();
    MissionManager::instance->GetForcedMission(MileStone::CollectCurrency, 1, 500);
    // Still in flight as the round ends, as when an objective ends it: the end of round banks them with the best.
    Award(640);
    GameLogic::instance->OnGameFinished(LevelEndReason::CompletedObjective);
    // The label still stands at 0 while the store already holds 640: the best is saved before the
    // count-up, not at its end.
    Play("expect panel.EOR == 1\nexpect text.FinalScore == 0\nexpect store.HighScore == 640");
    Play(
        "until active.EOR/Exit == 1\nexpect text.FinalScore == 640\nexpect text.Mission/Bar/Count == 0/500\n"
        "expect timeScale == 0\nfocus off\nexpect store.HighScore == 640");
}

TEST_F(RunInterface, KeysLandOneByOneAndFillChests) {
    // Two missions a chest, one counted before the run and three completed in it.
    StartRun("store CompletedMissions 1");
    Tune({{"MissionsForChest", "2"}});
    CompleteMissions(3);
    GiveUp();
    Play("until active.ChestBar == 1");
    std::vector<int> lit{LitNotches()};
    std::vector<float> changedAt{Time::RealNow()};
    // Runs frame by frame until the Exit button appears and notes only changes, so a state that
    // lasts many frames is listed once. Times are real ones because the time scale is 0 at the end
    // of round.
    while (Read("active.EOR/Exit") == Value(0)) {
        Step();
        if (LitNotches() != lit.back()) {
            lit.push_back(LitNotches());
            changedAt.push_back(Time::RealNow());
        }
    }
    // The mission from before the run lights the first notch. The first new key makes 2 and fills
    // a chest, the bar empties, and the other two keys fill it again.
    EXPECT_THAT(lit, testing::ElementsAre(1, 2, 0, 1, 2, 0));
    // Entry 0 is the moment the bar was first seen, so this is the wait before the first key
    // lands. The next check is the gap between the two keys of the second chest.
    EXPECT_GE(changedAt[1] - changedAt[0], 1.0f);
    EXPECT_GE(changedAt[4] - changedAt[3], 1.0f);

    Play("key escape\nuntil scene == MainMenu\nfocus off\nexpect store.CompletedMissions == 0");
    EXPECT_EQ(Chests(), 2);
}

TEST_F(RunInterface, KeysStillCountWhenTheEndOfRoundIsLeftEarly) {
    StartRun("store CompletedMissions 2");
    CompleteMissions(5);
    GiveUp();
    // Leaves after the first full bar, with keys still to land. 2 + 5 = 7 missions must
    // nevertheless yield 2 chests and leave 1 over, three missions going to each chest.
    Play(
        "until sounds.UI_EOR_KeyBarFilled == 1\ntap ToChests\nuntil scene == MainMenu\nfocus off\n"
        "expect store.CompletedMissions == 1");
    EXPECT_EQ(Chests(), 2);
}

TEST_F(RunInterface, WithNoFreeSlotTheKeyBarGivesWay) {
    StartRun("store ChestSlots \"False,True,True,True,True\"");
    CompleteMissions(1);
    GiveUp();
    // The completed mission earns a key, but with the slots full the notice takes the place of the
    // notches and no key is heard landing.
    Play(
        "until active.EOR/Exit == 1\nexpect active.ChestsFull == 1\nexpect active.Notches == 0\n"
        "expect sounds.UI_EOR_KeyAdd == 0");
}

TEST_F(RunInterface, TheBackKeyPausesOnlyAtSpeed) {
    StartRun();
    // The limit lies above 0.2 and no higher than 0.25. The refused press comes first, because the
    // second leaves the pause panel up.
    for (const auto& [scale, pauses] : {std::pair{0.2f, 0}, {0.25f, 1}}) {
        Time::SetScale(scale);
        Play(fmt::format("key escape\nwait 0.1\nexpect panel.Pause == {}", pauses));
    }
}

TEST_F(RunInterface, TheHighScorePopsOnlyOverAStoredBest) {
    StartRun();
    // No best is stored yet, so even 5000 stays silent. Giving up then stores it as the mark for
    // the second run.
    Character::currentScore = 5000;
    Play("wait 0.5\nexpect active.HighScore == 0");
    GiveUp();
    Play("until active.EOR/Exit == 1\ntap RunAgain\nuntil runner.state == Running\nuntil panel.Pregame == 0");
    Runner().SetCurrentState(CharacterState::Stopped);
    // The sound count is a running total: 4000 is below the best, 5001 beats it by one, and 9000
    // must not add a second pop.
    for (const auto& [score, pops] : {std::pair{4000, 0}, {5001, 1}, {9000, 1}}) {
        Character::currentScore = score;
        Play(fmt::format("wait 0.2\nexpect sounds.UI_HighScoreGet == {}", pops));
    }
    Play("expect active.HighScore == 1");
}

TEST_F(RunInterface, TheComboCountsTheHitsAfterTheFirst) {
    StartRun();
    for (const auto& [combo, shown] : {std::pair{1, "0"}, {5, "4"}}) {
        ComboUI::instance->SetCombo(combo, LocIDs::Combo_Enemy_Defeated);
        Play(fmt::format("wait 0.1\nexpect text.Combo/Wobble/Hits == {}", shown));
    }
    ComboUI::instance->ComboLost();
    Play("until active.HUD/Combo == 0 within 1");
}

TEST_F(RunInterface, ATimeTrialsClockShakesInItsLastSecondsAndReddensAtTheGoal) {
    OpenHub();
    ChallengesStat trial{.ChallengeType = ChallengeType::TimeTrial, .Goals = 60};
    // Set before the clock is made and initialised, so that Init finds a time trial with a goal of
    // 60.
    Global::CurrentChallengeInfo = &trial;
    Global::ChallengeMode = true;
    // A goal of 60 and a threshold of 5 put the start of the shaking at 55: 54.9 leaves 5.1
    // seconds and keeps still, 55.1 leaves 4.9 and moves.
    const auto clock = Make<UIHUDChallenges>(R"(
        UIHUDChallenges: {timer: ./Time, timerGO: ./Clock, scoreGo: ./Points, scoreBarGo: ./Points, score: ./Points,
                          goalText: ./Goal, scoreBar: ./Bar, shakeThreshold: 5}
        children: [{name: Time, Rect: {at: [10, 0]}, Label: {}}, {name: Clock}, {name: Points, Label: {}},
                   {name: Goal, Label: {}}, {name: Bar, Slider: {}}])");
    clock->Init();
    const Ref<Object> time = clock->Owner()->FindChild("Time");
    // Alternate calls in the last five seconds move it off its place and back.
    for (const auto& [seconds, moved] : {std::pair{54.9f, false}, {55.1f, true}, {55.2f, false}, {55.3f, true}}) {
        clock->SetScore(seconds);
        EXPECT_EQ(time->Get<Rect>()->at != Vec2(10, 0), moved) << seconds;
        EXPECT_EQ(time->Get<Label>()->colour, Color::White()) << seconds;
    }
    // The last call above left the clock off its place. From the goal on it must stay exactly
    // there and only turn red.
    const Vec2 shaken = time->Get<Rect>()->at;
    for (const float seconds : {60.0f, 61.0f}) {
        clock->SetScore(seconds);
        EXPECT_EQ(time->Get<Rect>()->at, shaken) << seconds;
        EXPECT_EQ(time->Get<Label>()->colour, (Color{1, 0, 0, 1})) << seconds;
    }
    EXPECT_EQ(time->Get<Label>()->Text(), "61" + LocManager::instance->Get(LocIDs::S_seconds));
}

TEST_F(RunInterface, AVideoDoublesTheRoundsCoinsOnce) {
    StartRun();
    Inventory::AddCoinsInGame(40);
    GiveUp();
    Play("until active.EOR/Exit == 1\nexpect coins == 40");

    // A video that is skipped says so, and leaves the offer open.
    Play("tap DoubleCoins\ntap Video/Window/Fail\nuntil panel.Popups == 1 within 1\nexpect coins == 40");
    Play("press PopupWindowUI.PopupConfirmed\nuntil panel.Popups == 0 within 1\nwait 0.5");
    Play("tap DoubleCoins\ntap Video/Window/Success\nuntil coins == 80 within 1\nuntil active.Doubling/Claimed == 1");
    // The bonus equals the 40 coins of the round, and the two further seconds show that it is not
    // paid again.
    Play("expect active.Doubling/Unclaimed == 0\nexpect text.Claimed/Bonus/Value == +40\nwait 2\nexpect coins == 80");
}

TEST_F(RunInterface, AVideoThatEndsAfterItsScreenHasGoneAnswersNobody) {
    StartRun();
    Inventory::AddCoinsInGame(40);
    GiveUp();
    Play("until active.EOR/Exit == 1");
    // The double-coins video and the way home, pressed together: the video ends in the menu.
    EOR::instance->DoubleCurrency();
    HUDController::instance->QuitToMenu(std::nullopt);
    // The video succeeds when the screen that asked for it has gone with its scene. Its answer
    // must then do nothing: no error, and still 40 coins.
    Play("until scene == MainMenu\ntap Video/Window/Success\nwait 1\nexpect errors == 0\nexpect coins == 40");
}

TEST_F(RunInterface, ANextLevelButtonLoadsTheNextLevelButThereIsNoneAfterTheLast) {
    StartRun();
    const Ref<Object> button = Make("{NextLevelNotifier: {}}");
    // Stands for a place past the last level, where the call must neither move the index nor open
    // the loading screen.
    Global::CurrentLevelInfo.levelIndex = 99;
    CallByName(*button, "NextLevel");
    Play("wait 0.1\nexpect panel.LoadingWithTips == 0");
    EXPECT_EQ(Global::CurrentLevelInfo.levelIndex, 99);

    Global::CurrentLevelInfo.levelIndex = 0;
    CallByName(*button, "NextLevel");
    // The index moves within the call itself, while the loading screen and the run follow over
    // later frames.
    EXPECT_EQ(Global::CurrentLevelInfo.levelIndex, 1);
    Play("until panel.LoadingWithTips == 1\nuntil runner.state == Running");
}

}  // namespace
