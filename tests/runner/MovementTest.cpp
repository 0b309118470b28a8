/*
 * Drives the runner through lane changes, jumps, slides, attacks, crashes and revivals, and
 * measures its position, state and score and the path of the camera. A test typically calls
 * StartRun, places obstacles ahead, closes in with RunTo and then acts through fed keys, Play
 * scripts or direct calls on Runner(). Step, Pass and SecondsUntil let time go on, so whatever a
 * test reads depends on the frames it has let pass. Time tolerances are often given in multiples
 * of step, as a change shows only at a frame.
 */
#include "engine/platform/Input.h"
#include "hazards/obstacles/Obstacle.h"
#include "runner/camera/ChaseCam.h"
#include "runner/run/GameLogic.h"
#include "support/RunTest.h"
#include "track/lanegraph/Waypoint.h"

namespace {

// The helpers are static and take no arguments, so they can be handed to SecondsUntil as they are,
// like Dead, or called from a lambda without captures.
class Movement : public RunTest {
protected:
    static bool Changing() { return Runner().laneState != LaneState::Default; }
    static bool Dead() { return Runner().currentState == CharacterState::Dead; }
};

TEST_F(Movement, StandsWithoutScoringUntilItsClipSetsItOff) {
    Play("include hub.inc\npress UIMenuScreen.StartLevel 0\nuntil runner.state == Stopped");
    Step(2);
    const Vec3 start = Runner().groundPos;
    while (Runner().currentState == CharacterState::Stopped) {
        // These are assertions, not expectations, so the first frame that moves or scores ends the
        // test instead of failing again in every later frame.
        ASSERT_EQ(Runner().groundPos, start);
        ASSERT_EQ(Character::currentScore, 0);
        Step();
    }
    Pass(1);
    EXPECT_GT(Runner().groundPos.z, start.z + 10);
    EXPECT_NEAR(Character::currentScore, 10, 1);
}

TEST_F(Movement, AKeyAnswersWithinTwoFramesAndALaneChangeCostsNoGround) {
    StartRun();
    Input::FeedKey(Key::Right, true);
    Step(2);
    EXPECT_GT(Runner().groundPos.x, 0);

    for (int i = 0; i < 24; ++i) {
        const Vec3 before = Runner().groundPos;
        Step();
        // The forward speed is 16 units a second, and it is checked frame by frame, so that a
        // slowdown made up for later would still fail.
        ASSERT_NEAR(Runner().groundPos.z - before.z, 16 * step, 1e-3);
        ASSERT_GE(Runner().groundPos.x, before.x);
    }
    EXPECT_NEAR(Runner().groundPos.x, 2.5, 0.05);
    EXPECT_FALSE(Changing());
}

// The highest step that a lane change may take lies between the two heights used here: 0.2 is
// accepted and 0.3 is refused.
TEST_F(Movement, ALaneChangeStepsOntoALowLedgeButNotAHighOne) {
    StartRun();
    const auto raise = [](Ref<Waypoint> node, float height) {
        // The Ref is passed by value, so the walk to the end of the lane moves only this copy. The
        // waypoint's own pos and its object's position are raised together to keep them equal.
        for (; node; node = node->nodeForward) {
            node->pos += Axis::up * height;
            node->Owner()->SetPosition(node->pos);
        }
    };
    raise(Runner().previousNode->nodeRight, 0.3f);
    raise(Runner().previousNode->nodeLeft, 0.2f);
    const auto swipe = [&](Key key) {
        Input::FeedKey(key, true);
        Step();
        Input::FeedKey(key, false);
        Pass(0.5f);
        return Runner().groundPos.x;
    };
    // The refused swipe comes first: it leaves the runner at x = 0, so the accepted one starts
    // from the middle and ends one lane width, 2.5, to the left.
    EXPECT_NEAR(swipe(Key::Right), 0, 1e-3);
    EXPECT_NEAR(swipe(Key::Left), -2.5, 0.05);
}

TEST_F(Movement, AReversalTakesOnlyAsLongAsTheChangeHadRun) {
    StartRun();
    Runner().ChangeLane(Runner().previousNode->nodeLeft, LaneState::ChangingLeft, true);
    // No frame has passed since the change began, so there is nothing to reverse yet and the call
    // has to return false.
    EXPECT_FALSE(Runner().ChangeLane(Runner().previousNode->nodeRight, LaneState::ChangingRight, true));
    Step(5);
    ASSERT_TRUE(Runner().ChangeLane(Runner().previousNode->nodeRight, LaneState::ChangingRight, true));
    // Five frames out should mean five frames back. A full lane change would take longer and miss
    // the tolerance of one and a half frames.
    EXPECT_NEAR(SecondsUntil([] { return !Changing(); }), 5 * step, 1.5 * step);
}

TEST_F(Movement, AJumpClearsAHurdleAndASlideALintel) {
    StartRun();
    // At 16 units a second the 6 units take 0.375 s, which puts the hurdle near the middle of the
    // 0.7 s jump, where the runner is highest.
    RunTo(PlaceObstacle("Hurdle", 15)->Owner()->Position().z - 6);
    Runner().Jump();
    float apex = 0;
    // The condition also samples the height whenever it is polled, so the apex is found in the
    // same pass as the air time. A yVelocity of exactly 0 is the sign of landing.
    const float airTime = SecondsUntil([&] {
        apex = std::max(apex, Height());
        return Runner().yVelocity == 0;
    });
    EXPECT_NEAR(airTime, 0.7, 0.04);
    EXPECT_NEAR(apex, 2.2, 0.15);

    RunTo(PlaceObstacle("Lintel", 15)->Owner()->Position().z - 6);
    Runner().Slide();
    EXPECT_NEAR(SecondsUntil([] { return !Runner().isSliding; }), 0.7, 2 * step);
    EXPECT_FALSE(Dead());
}

TEST_F(Movement, TheCameraNeverJerks) {
    StartRun();
    PlaceObstacle("Platform", 20);
    const Ref<Object> rig = ChaseCam::instance->Owner();
    Vec3 position = rig->Position(), velocity{0, 0, 16 * step};
    float worst = 0;
    // Compares the rig's latest movement with the one before it. Each std::exchange stores the new
    // value and hands back the old one, so position and velocity carry over to the next call.
    Game().bots["watch"] = [&] {
        const Vec3 moved = rig->Position() - std::exchange(position, rig->Position());
        worst = std::max(worst, glm::length(moved - std::exchange(velocity, moved)));
    };
    // Sets the remembered position back by one frame's travel. A first call that still finds the
    // rig in place then measures exactly the assumed velocity, a change of 0, instead of a false
    // jerk.
    position -= velocity;

    RunTo(NodeAhead(20)->pos.z - 6);
    Play("swipe up\nwait 0.8");
    // The wait of 0.8 s outlasts a 0.7 s jump, so a height of 1.6 means that the runner is
    // standing on the platform.
    EXPECT_NEAR(Height(), 1.6, 0.01);
    Play("wait 0.8\nswipe left\nwait 0.1\nswipe right\nwait 0.1\nswipe right\nwait 0.5\nswipe down\nwait 1");
    // The bot refers to local variables of this test, so it has to go before they do.
    Game().bots.clear();
    EXPECT_NEAR(rig->Position().y, floorHeight, 0.3);
    EXPECT_LT(worst, 0.2) << "the largest change of velocity, in units a frame";
}

TEST_F(Movement, TheCameraMovesEvenlyWhenFramesAndStepsDoNotKeepTime) {
    StartRun();
    // At this scale 12 frames hold only 4.8 frames' worth of game time. A camera that advanced by
    // whole steps alone would stand still in some frames and leap in others.
    Time::SetScale(0.4f);
    for (int frame = 0; frame < 12; ++frame) {
        const float z = ChaseCam::instance->Owner()->Position().z;
        Step();
        EXPECT_NEAR(ChaseCam::instance->Owner()->Position().z - z, 16 * step * 0.4, 0.005);
    }
}

TEST_F(Movement, ASideAttackKillsItsTargetAndEndsWhenSomethingElseDoes) {
    StartRun();
    const Ref<Obstacle> first = PlaceObstacle("Hyena", 20, Lane::Left);
    RunTo(first->Owner()->Position().z - 8);
    Play("swipe left");
    ASSERT_EQ(Runner().attackTarget, first);
    SecondsUntil([&] { return first->state == Obstacle::ObstacleState::Dead; }, 1);
    // The combo starts at 1, so one kill makes it 2.
    EXPECT_EQ(Character::currentCombo, 2);

    const Ref<Obstacle> second = PlaceObstacle("Hyena", 20);
    RunTo(second->Owner()->Position().z - 9);
    Play("swipe right");
    ASSERT_EQ(Runner().attackTarget, second);
    // The target dies by another cause while the attack on it is still under way. The jump that
    // follows can only lift the runner if the attack has let go of it.
    second->KillEnemy(Runner().Owner(), true, LaneState::Default, AttackType::CancelledAttack, false);
    Play("swipe up");
    EXPECT_GT(Height(), 0);
}

TEST_F(Movement, AnAerialKillHoldsTheRunnerInTheAirAndThenBouncesItUp) {
    StartRun();
    Runner().Jump();
    SecondsUntil([] { return Runner().yVelocity <= 0; }, 1);
    const Ref<Obstacle> vulture = PlaceObstacle("Vulture", 5);
    // Moves the vulture from its row to 3 units ahead of the runner, so that the attack can reach
    // it while the jump lasts.
    vulture->Owner()->SetPosition(Runner().groundPos + Axis::forward * 3.0f);
    Runner().Attack(AttackType::AttackDownward, vulture);
    SecondsUntil([] { return Runner().currentState == CharacterState::Floating; }, 1);
    EXPECT_EQ(vulture->state, Obstacle::ObstacleState::Dead);

    const float hover = Height();
    EXPECT_GT(hover, 1);
    const float hovered = SecondsUntil([&] {
        // The height is compared before the state, so even the poll that finds the floating over
        // must still see the old height. ASSERT macros can't be used here, as the lambda returns a
        // value.
        EXPECT_FLOAT_EQ(Height(), hover);
        return Runner().currentState != CharacterState::Floating;
    });
    EXPECT_NEAR(hovered, 0.2, 1.5 * step);
    float apex = hover;
    SecondsUntil([&] {
        apex = std::max(apex, Height());
        return Runner().yVelocity < 0;
    });
    EXPECT_GT(apex, hover + 0.5f);
}

TEST_F(Movement, AttackingATargetExactlyAbreastStaysOnTheLanes) {
    StartRun();
    const Ref<Obstacle> enemy = PlaceObstacle("Hyena", 20, Lane::Right);
    // The enemy is level with the runner, so the distance ahead to it is 0. A course worked out by
    // dividing by that distance would not be finite, and EXPECT_NEAR also fails on NaN.
    enemy->Owner()->SetPosition(Runner().groundPos + Axis::right * 2.5f);
    Runner().ChangeLane(Runner().previousNode->nodeRight, LaneState::ChangingRight, true);
    Runner().Attack(AttackType::LeftRight, enemy);
    Pass(0.5f);
    EXPECT_NEAR(Runner().groundPos.x, 2.5, 0.05);
}

TEST_F(Movement, ACrashOffersAContinueThatRestartsBeyondTheWalls) {
    StartRun();
    PlaceObstacle("Wall", 10);
    const float lastWall = PlaceObstacle("Wall", 15)->Owner()->Position().z;
    SecondsUntil(Dead);
    EXPECT_LT(SecondsUntil([this] { return Read("panel.Continue").As<int>() == 1; }), 2);

    Runner().Revive();
    // The crash happens at the first wall, but the runner must come back beyond the second as
    // well, or it would soon crash again.
    EXPECT_GT(Runner().groundPos.z, lastWall);
    EXPECT_NEAR(SecondsUntil([] { return !Character::IsInvincible(); }), 2, 0.05);
}

// The runner comes back just past the boar, which sets off towards it only then, and so runs at the camera behind it.
TEST_F(Movement, AReviveClearsTheEnemyThatCausedTheCrashOutOfTheCamerasWay) {
    StartRun();
    const Ref<Obstacle> boar = PlaceObstacle("Boar", 60);
    SecondsUntil(Dead);
    Runner().Revive();
    const auto flat = [](Vec3 point) { return Vec2(point.x, point.z); };
    float inTheWay = 0;
    for (int frame = 0; frame < 90; ++frame) {
        Step();
        // The boar may be destroyed or hidden during these frames, and then it can't block the
        // view.
        if (!boar || !boar->artContainer->ActiveInScene()) {
            continue;
        }
        const Vec2 eye = flat(ChaseCam::instance->CurrentCameraPosition());
        const Vec2 sight = flat(Runner().artContainer->Position()) - eye;
        const Vec2 toBoar = flat(boar->artContainer->Position()) - eye;
        // The boar's place along the line of sight, from 0 at the camera to 1 at the runner. With
        // sight (0, 8) and toBoar (1, 4) it is 32 / 64 = 0.5, and the boar is 1 unit off the line,
        // which counts as in the way.
        const float along = glm::dot(toBoar, sight) / glm::dot(sight, sight);
        if (along > 0 && along < 1 && glm::length(toBoar - along * sight) < 1.5f) {
            inTheWay += step;
        }
    }
    EXPECT_EQ(inTheWay, 0);
}

TEST_F(Movement, AReviveAtAnUnsafeDeadEndEndsItsSearch) {
    StartRun();
    const Ref<Waypoint> last = NodeAhead(30);
    // The loop includes 30, so the row of the last waypoint gets a wall too and the search finds
    // no free row before the end.
    for (float distance = 0; distance <= 30; distance += rowSpacing) {
        PlaceObstacle("Wall", distance);
    }
    // Cuts the way forward in the whole row, so that no lane leads past it. The revival then has
    // to settle for the last waypoint, although a wall stands there.
    for (const Ref<Waypoint> node : last->Row()) {
        node->nodeForward = {};
    }
    Runner().Die();
    Runner().Revive();
    EXPECT_EQ(Runner().nextNode, last);
}

}  // namespace
