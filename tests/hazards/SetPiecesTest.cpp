/*
 * Checks how set pieces take the runner over from the ordinary mode, FrenzyRush, and give it back.
 * The long cases play whole runs while a per-frame callback watches the runner and the camera, or
 * sweep a swipe across the moment the controls lock. The shorter ones place trigger volumes on or
 * just ahead of the runner, or switch the mode directly. The last group needs no run and tests
 * single components on hand-made objects.
 */
#include <set>

#include "engine/WorldShift.h"
#include "engine/animation/Animator.h"
#include "engine/platform/Input.h"
#include "engine/render/ShaderGlobals.h"
#include "foundation/core/Global.h"
#include "foundation/core/SavedAnimCurve.h"
#include "hazards/setpieces/AdditiveCutsceneCurves.h"
#include "hazards/setpieces/Raft.h"
#include "hazards/setpieces/SetPieceTriggers.h"
#include "hazards/vehicles/Bike.h"
#include "runner/camera/ChaseCam.h"
#include "runner/input/PointerHandler.h"
#include "runner/run/GameLogic.h"
#include "support/RunTest.h"
#include "track/lanegraph/Waypoint.h"

namespace {

class SetPieces : public RunTest {
protected:
    static MinigameType Mode() { return GameLogic::instance->currentGameMode; }
};

/// An ordinary run in each area, by its number on the map, each with another runner.
class SetPiecesInEachArea : public SetPieces, public testing::WithParamInterface<int> {};

TEST_P(SetPiecesInEachArea, EachTakesOverOnTheShippedTrackAndHandsBackControl) {
    // The saved values go in before the included script starts the run. Area 3, for example, is
    // played by character 2.
    Play(fmt::format(
        "store LevelReached 4\nstore CharactersUnlocked 3\nstore CurrentCharacter {}\nstore CurrentLevel {}\n"
        "include run.inc\nautopilot on",
        GetParam() - 1, GetParam()));
    ASSERT_EQ(ToInt(Runner().characterName), GetParam() - 1);

    Vec3 last = Runner().groundPos;
    // The camera's change of velocity, in units a frame, while time runs at its pace: stopping it for a perk is a jolt
    // of its own.
    Vec3 eye = ChaseCam::instance->CurrentCameraPosition(), velocity{};
    float worstJolt = 0;
    int framesAtPace = 0;
    // When the world is shifted, positions jump by the offset. The remembered ones must move
    // along, or the next frame would look like a leap and a camera jolt.
    worldShifted.Subscribe(this, [&](Vec3 offset) {
        last += offset;
        eye += offset;
    });
    // Called once a frame and bound to locals of this test, so it is cleared before they go out of
    // scope.
    Game().bots["witness"] = [&] {
        if (Runner().currentState == CharacterState::Dead) {
            GameLogic::instance->StopAllSequences();
            Runner().Revive();
            last = Runner().groundPos;
            // A revive moves runner and camera abruptly. Starting from -60 keeps jolts out of the
            // measure until 63 frames at normal pace have passed, or until a change of time scale
            // resets the count.
            framesAtPace = -60;
        }
        if (Mode() != MinigameType::FrenzyRush) {
            // A fatal failure here leaves the callback, not the test.
            ASSERT_LT(glm::distance(last, Runner().groundPos), 1.2) << "the runner leapt, in " << EnumName(Mode());
        }
        last = Runner().groundPos;

        const Vec3 moved = ChaseCam::instance->CurrentCameraPosition() - eye;
        eye += moved;
        framesAtPace = Time::Scale() == 1 ? framesAtPace + 1 : 0;
        // A change of velocity compares two movements, and both must have been made at normal
        // pace.
        if (framesAtPace > 2) {
            worstJolt = std::max(worstJolt, glm::length(moved - velocity));
        }
        velocity = moved;
    };
    std::set<MinigameType> played;
    // The track picks the set pieces, so up to six are played to see three different ones.
    for (int round = 0; round < 6 && played.size() < 3; ++round) {
        // One round waits for a set piece to begin, for the controls to be released, for the
        // return to the ordinary mode, and then a little longer for the camera to settle.
        SecondsUntil([] { return Mode() != MinigameType::FrenzyRush; }, 120);
        const MinigameType mode = Mode();
        SecondsUntil([] { return !PointerHandler::instance->IsLocked(); }, 2);
        SecondsUntil([] { return Mode() == MinigameType::FrenzyRush; }, 40);
        Pass(1.2f);

        SCOPED_TRACE(EnumName(mode));
        EXPECT_FALSE(ChaseCam::instance->flippedCamera || Runner().isClimbing || Runner().isFalling);
        // The camera must be back behind the runner, by more than 5 units.
        EXPECT_LT(ChaseCam::instance->CurrentCameraPosition().z, Runner().groundPos.z - 5);
        EXPECT_NEAR(Runner().groundPos.y, Runner().previousNode->pos.y, 2.5);
        EXPECT_FALSE(Object::FindFirst<Raft>());
        played.insert(mode);
    }
    EXPECT_EQ(played.size(), 3u);
    EXPECT_LT(worstJolt, 0.25);
    Game().bots.clear();
    worldShifted.Unsubscribe(this);
}
INSTANTIATE_TEST_SUITE_P(SetPieces, SetPiecesInEachArea, testing::Values(1, 2, 3, 4));

// A swipe is kept for a moment when it cannot be acted on at once, as a swipe towards the edge from the edge lane
// cannot.
TEST_F(SetPieces, ASwipeMadeJustBeforeAnApproachWaitsOutItsLock) {
    StartRun();
    // Takes exactly one frame, as the key is held across a single step. The loop below relies on
    // this to swipe in place of a step without losing count.
    const auto swipeLeft = [this] {
        Input::FeedKey(Key::Left, true);
        Step();
        Input::FeedKey(Key::Left, false);
    };
    // From the left lane of fresh lanes, the approach's volume a fixed way ahead. A revive that crossed the last one
    // would start a transition.
    Ref<Object> gate;
    const auto approach = [&](MinigameType mode) {
        if (gate) {
            gate->Destroy();
            // Lets the old gate go before the runner is moved, so that it cannot set off a
            // transition.
            Step();
        }
        MoveToBareLanes();
        swipeLeft();
        Pass(0.6f);
        ASSERT_NEAR(Runner().groundPos.x, -Global::laneWidth, 0.05);
        gate =
            Make(fmt::format("{{layer: Trigger, BoxCollider: {{isTrigger: true, size: [12, 12, 2]}}, "
                             "ForceToCenterLaneAndLockInputCollider: {{minigameType: {}}}}}",
                             EnumName(mode)));
        gate->SetPosition(Runner().groundPos + Axis::forward * 10.0f);
    };
    approach(MinigameType::DownhillRafting);
    int framesToLock = 0;
    // Measures how many frames the runner needs from the fixed start to the lock. Later approaches
    // repeat the same start, so this count tells when the lock will come.
    for (; !Character::transitioning; ++framesToLock) {
        Step();
    }
    SecondsUntil([] { return !Character::transitioning; }, 5);

    // A swipe from a third of a second before the lock, longer than it could be kept, to half a second into it.
    const auto swipeAt = [&](MinigameType mode, int framesBefore) {
        SCOPED_TRACE(fmt::format("{} frames before the lock into {}", framesBefore, EnumName(mode)));
        approach(mode);
        float x = Runner().groundPos.x, leftwards = 0;
        bool locked = false;
        // Runs until a transition has been seen and is over; the flag is needed because none is
        // under way at first. If the lock came at frame 40, a value of 20 would swipe at frame 20
        // and a value of -30 at frame 70.
        for (int frame = 1; !locked || Character::transitioning; ++frame) {
            if (frame == framesToLock - framesBefore) {
                swipeLeft();
            } else {
                Step();
            }
            locked |= Character::transitioning;
            if (locked) {
                // Keeps the largest leftward movement within one frame after the lock. Checking
                // the end position alone would miss a runner that turned back and then still
                // reached the centre.
                leftwards = std::max(leftwards, x - Runner().groundPos.x);
            }
            x = Runner().groundPos.x;
            ASSERT_LT(frame, framesToLock + 300);
        }
        EXPECT_LT(leftwards, 1e-4) << "the runner turned back towards the left lane, by this much in a frame";
        EXPECT_NEAR(x, 0, 0.05);
    };
    for (int framesBefore = 20; framesBefore >= -30; framesBefore -= 2) {
        swipeAt(MinigameType::DownhillRafting, framesBefore);
    }
    // Every set piece's approach locks the lanes the same way.
    swipeAt(MinigameType::StampedeEscape, 3);
    swipeAt(MinigameType::CliffCimb, 3);
}

TEST_F(SetPieces, TheWorldsBendBlendsIntoTheStampedeOverTenSeconds) {
    StartRun();
    const auto side = [] { return ShaderGlobals::GetFloat("HR_CW_SideStrength"); };
    // Waits for a clear bend first, or the value could be 0 from the start and the blend would
    // prove nothing.
    SecondsUntil([&] { return side() > 0.2f; });
    GameLogic::instance->SwitchGameMode(MinigameType::StampedeEscape);
    EXPECT_NEAR(SecondsUntil([&] { return side() == 0; }), 10, 0.05);
    // The effect stays enabled; what fades is its sideways strength.
    EXPECT_TRUE(ShaderGlobals::Keyword("HR_CW_Enabled"));
}

TEST_F(SetPieces, AReviveOverTheFinishEndsTheSetPiece) {
    StartRun();
    GameLogic::instance->SwitchGameMode(MinigameType::StampedeEscape);
    Make("{layer: Trigger, BoxCollider: {isTrigger: true, size: [12, 12, 1]}, FinishMinigameTrigger: {}}")
        ->SetPosition(Runner().groundPos + Axis::forward * 1.1f);
    Runner().Die();
    Runner().Revive();
    // No frame is stepped after the revive, so crossing the finish must take effect within the
    // revive itself.
    EXPECT_EQ(Mode(), MinigameType::FrenzyRush);
}

TEST_F(SetPieces, VolumesPutTheRunnerOnTheBikeIntoAFallOrToDeath) {
    StartRun();
    const auto runInto = [this](std::string_view component) {
        // The volume is laid right on the runner, and the two steps let the contact be noticed.
        Make(fmt::format("{{BoxCollider: {{isTrigger: true, size: 4}}, {}: {{}}}}", component))
            ->SetPosition(Runner().groundPos);
        Step(2);
    };
    runInto("MotorbikeStartTrigger");
    EXPECT_TRUE(Runner().isInPowerup);
    // Getting on the bike this way must not start a time trial.
    EXPECT_FALSE(GameLogic::instance->timeTrialStarted);
    runInto("FallingTrigger");
    EXPECT_TRUE(Runner().isFalling);
    runInto("VineDeathTrigger");
    EXPECT_EQ(Runner().currentState, CharacterState::Dead);
}

TEST_F(SetPieces, SceneryWaitsForOneToStartAndThenReactsOnce) {
    StartRun();
    const Ref<Object> gate = Make("{MinigameAnimTrigger: {animators: [.], animTrigger: Brake}, Animator: {}}");
    // Borrows the camera's animation controller, which has the Idle and Braking states needed
    // here.
    gate->Get<Animator>()->SetController(ChaseCam::instance->camAnim->Controller());
    Pass(2);
    EXPECT_TRUE(gate->Get<Animator>()->IsInState("Idle"));
    GameLogic::instance->SwitchGameMode(MinigameType::StampedeEscape);
    Step(2);
    EXPECT_TRUE(gate->Get<Animator>()->IsInState("Braking"));
    Pass(1.5f);
    // Back to Idle after 1.5 seconds, so the trigger was not fired again.
    EXPECT_TRUE(gate->Get<Animator>()->IsInState("Idle"));
}

using SetPieceProps = EngineTest;

TEST_F(SetPieceProps, AJunctionTurnsTheStampedeAsideForTwoSeconds) {
    const Ref<Object> junction = Make(R"(
        BoxCollider: {isTrigger: true}
        ForwardSwitchTrigger: {nodes: [./Node], nodesForwardStright: [./Ahead], nodesForwardTurn: [./Aside]}
        children: [{name: Node, Waypoint: {}}, {name: Ahead, Waypoint: {}}, {name: Aside, Waypoint: {}}])");
    const Ref<Waypoint> node = junction->GetInChildren<Waypoint>();
    // Both colliders lie at the origin, so contact begins at once. The forward link is still
    // turned at 1.9 seconds and restored by 2.1.
    Make("{tag: Stampede, BoxCollider: {}}");
    Pass(1.9f);
    EXPECT_EQ(node->nodeForward->Owner()->name, "Aside");
    Pass(0.2f);
    EXPECT_EQ(node->nodeForward->Owner()->name, "Ahead");
}

TEST_F(SetPieceProps, ARotatorTurnsFromItsRestByTheSharedAngle) {
    const Ref<Object> wheel = Make("{rot: [0, 0, 10], MinigameRotator: {rotVector: [0, 0, 2]}}");
    MinigameRotator::rotAngle = 15;
    Step();
    // The rest angle of 10 plus 2 times the shared 15 gives 40.
    EXPECT_NEAR(wheel->LocalEuler().z, 40, 0.01);
}

TEST_F(SetPieceProps, CutsceneCurvesKeepOnlyTheHeadingOfTheirBase) {
    SavedAnimCurve zero, one, ahead;
    one.curve = Curve::Constant(1);
    ahead.curve = Curve::Linear(0, 0, 2, 4);
    const AdditiveCutsceneCurves curves{zero, zero, ahead, zero, zero, zero, one, {}};
    // Turned by 90 degrees, forward points along x. The third curve has risen to 2 after one
    // second, so x goes from 1 to 3.
    EXPECT_NEAR(curves.GetPos({1, 0, 0}, FromEuler({0, 90, 0}), 1).x, 3, 1e-4);
    // The base's pitch of 30 and roll of 10 are dropped, and its heading of 90 is kept.
    EXPECT_NEAR(Angle(curves.GetRot(FromEuler({30, 90, 10}), 1), FromEuler({0, 90, 0})), 0, 0.1);
    EXPECT_EQ(curves.GetFoV(60, 1), 60);
    EXPECT_TRUE(curves.IsFinished(2.1f));
}

TEST_F(SetPieceProps, ABikeLeansToTheGroundAndKeepsItsLeanOverAGap) {
    Make("{layer: Ground, pos: [0, -2, 0], rot: [-20, 0, 0], BoxCollider: {size: [4, 0.1, 10]}}");
    const Ref<Bike> bike = Make<Bike>("{Bike: {backWheel: ., frontWheel: ., lerpSpeed: 1}}");
    // The order matters: the first place is above the slope and sets the lean of 20 degrees. The
    // second, at x 50, is far beyond ground that is 4 wide, so the lean must be carried over.
    for (const Vec3& place : {Vec3(), Vec3(50, 0, 0)}) {
        bike->PlantWheels(place);
        EXPECT_NEAR(Angle(bike->Owner()->Up(), Axis::up), 20, 0.1);
    }
}

}  // namespace
