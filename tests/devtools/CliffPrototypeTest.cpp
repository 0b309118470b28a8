/*
 * Plays out a cliff-climbing prototype on a climber built from inline scene text. Swipes, trigger
 * volumes and vines are put in its way, frames are stepped, and the resulting path, mode, speed
 * and visible pose are read back. Overlaps and keys take effect as frames pass, so a step has to
 * come between a cause and its check. The last test needs no climber and checks a spinning prop by
 * itself.
 */
#include "devtools/prototypes/CliffGame.h"
#include "devtools/prototypes/ClimbTransition.h"
#include "devtools/prototypes/RandomRotation.h"
#include "devtools/prototypes/Vine.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Input.h"
#include "runner/input/PointerHandler.h"
#include "support/EngineTest.h"

namespace {

using Path = CliffGame::MovementPath;
using Mode = CliffGame::GameplayType;

/// A climber with its five poses, camera poses and hands, on a canvas that takes swipes.
class CliffPrototype : public EngineTest {
protected:
    CliffPrototype() {
        // The canvas carries the PointerHandler, without whose gestures the arrow keys do nothing.
        Make("{Rect: {}, Canvas: {}, children: [{name: Area, Rect: {fill: 0}, PointerHandler: {}}]}");
        climber = Make(R"(
            name: Climber
            BoxCollider: {isTrigger: true, size: [1, 2, 1]}
            CliffGame:
              Character: .
              ClimbLeft: ./Jumper/ClimbLeft
              ClimbRight: ./Jumper/ClimbRight
              MidairLeft: ./Jumper/MidairLeft
              MidairRight: ./Jumper/MidairRight
              VineLeft: ./Jumper/VineLeft
              waterFallJumper: ./Jumper
              CliffVineJump: [[0, 0], [1, 2], [2, 0]]
              VineToVineJump: [[0, 0], [1, 1], [2, 0]]
              theCamera: ./Camera
              forwardCamPos: ./Forward
              downwardCamPos: ./Downward
              climbMoveSpeed: 0
              midairFowardSpeed: 10
              speedscalar: 2
              HowLongOnVineTime: 1
            children:
              - name: Jumper
                children:
                  - {name: ClimbLeft}
                  - {name: ClimbRight, active: false}
                  - {name: MidairLeft, active: false}
                  - {name: MidairRight, active: false}
                  - {name: VineLeft, active: false}
              - {name: Camera, Camera: {}}
              - {name: Forward, pos: [0, 2, -6]}
              - {name: Downward, pos: [0, 4, -8], rot: [20, 0, 0]}
              - {name: Hands, BoxCollider: {isTrigger: true}, VineGrabber: {myCharacter: ^Climber}}
        )");
        game = climber->Get<CliffGame>();
        // Runs a first frame so that the components have started before a test touches them.
        Step();
    }

    // The pose must exist under Jumper by this name, since the child found is used without a
    // check.
    bool Shows(std::string_view pose) const { return climber->FindChild(fmt::format("Jumper/{}", pose))->Active(); }

    /// A volume of the course, placed over the climber.
    Ref<Object> Transition(std::string_view change) {
        // Doubled braces come out of the formatting as single ones; the lone pair takes `change`.
        // The rock starts inactive so that a test can see it being switched on.
        const Ref<Object> volume = Make(fmt::format(R"(
            tag: WaterTransition
            BoxCollider: {{isTrigger: true, size: 4}}
            ClimbTransition: {{myGameplayChange: {}, myCliffMan: ./Rocks}}
            children: [{{name: Rocks, CimbingKitsMan: {{myRocks: [./Rock]}}, children: [{{name: Rock, active: false}}]}}])",
                                                    change));
        // The box is 4 wide and centred on the climber, so the two overlap from the next step. It
        // stays where it is put while the climber moves on.
        volume->SetPosition(climber->Position());
        return volume;
    }

    /// A vine whose lower end is just behind the climber, and that swings 60 degrees forward once held.
    Ref<Vine> HangingVine(Vec3 at) {
        // The box reaches from 5 to 3 below the vine's origin and the end hangs at 5. Placed 5
        // above the climber, the vine has its end at the climber's height and its box over the
        // upper body, so the next step finds them touching.
        const Ref<Vine> vine = Make<Vine>(R"(
            name: Vine
            tag: Booster
            BoxCollider: {isTrigger: true, center: [0, -4, 0], size: [2, 2, 2]}
            Vine: {AttachPoint: ./End, GotoTrans: ./Swung, GotoSpeed: 2}
            children: [{name: End, pos: [0, -5, 0]}, {name: Swung, rot: [-60, 0, 0]}])");
        vine->Owner()->SetPosition(at);
        return vine;
    }

    // The key is down for one step, then 0.3 s pass for the swipe to be taken up before the caller
    // looks at the path.
    void Swipe(Key key) {
        Input::FeedKey(key, true);
        Step();
        Input::FeedKey(key, false);
        Pass(0.3f);
    }

    Ref<Object> climber;
    Ref<CliffGame> game;
};

TEST_F(CliffPrototype, SwipesMoveBetweenThreeColumnsAndRightGoesToPlusX) {
    // The path names run against the x axis: MP_Left lies at +3 and MP_Right at -3. A swipe beyond
    // an outer column leaves the climber in it.
    const struct {
        Path from;
        Key key;
        Path to;
        float x;
    } cases[] = {
        {Path::MP_Middle, Key::Right, Path::MP_Left, 3}, {Path::MP_Left, Key::Right, Path::MP_Left, 3},
        {Path::MP_Left, Key::Left, Path::MP_Middle, 0},  {Path::MP_Middle, Key::Left, Path::MP_Right, -3},
        {Path::MP_Right, Key::Left, Path::MP_Right, -3}, {Path::MP_Right, Key::Right, Path::MP_Middle, 0},
    };
    for (const auto& [from, key, to, x] : cases) {
        SCOPED_TRACE(fmt::format("{} then {}", EnumName(from), EnumName(key)));
        // Sets the starting column directly, so a case does not depend on where the one before it
        // ended.
        game->ChangePath(from);
        Swipe(key);
        EXPECT_EQ(game->Path(), to);
        // The path has changed by the end of the swipe, but the climber still needs time to slide
        // over to the new column.
        Pass(1);
        EXPECT_NEAR(climber->LocalPosition().x, x, 0.01);
    }
}

TEST_F(CliffPrototype, AnArrowKeyCountsOnlyWithAGestureFromThePointerHandler) {
    // With the handler deaf, the same key that moves the climber below must leave it in the
    // middle.
    PointerHandler::instance->StopListeningForInput();
    Swipe(Key::Right);
    EXPECT_EQ(game->Path(), Path::MP_Middle);
    PointerHandler::instance->StartListeningForInput();
    Swipe(Key::Right);
    EXPECT_EQ(game->Path(), Path::MP_Left);
}

TEST_F(CliffPrototype, AJumpOffTheFaceFliesForwardAndAClimbTransitionStartsTheRocks) {
    // A volume that asks for the vine mode changes nothing by itself; a vine is entered by
    // grabbing one.
    Transition("GC_Vine");
    Step(2);
    EXPECT_EQ(game->Mode(), Mode::GT_Climb);

    Transition("GC_Midair");
    Step(2);
    EXPECT_EQ(game->Mode(), Mode::GT_Midair);
    EXPECT_TRUE(Shows("MidairLeft"));
    EXPECT_FALSE(Shows("ClimbLeft"));
    Pass(1);
    // The arc is played on the Jumper child while the climber itself travels along z.
    // CliffVineJump peaks at 2 after one second and is back at 0 after two, so the height is 2
    // here and exactly 0 after the further 1.1 s.
    EXPECT_NEAR(climber->FindChild("Jumper")->LocalPosition().y, 2, 0.1);
    EXPECT_GT(climber->Position().z, 3);
    Pass(1.1f);
    EXPECT_EQ(climber->FindChild("Jumper")->LocalPosition().y, 0);

    const Ref<Object> wall = Transition("GC_Climg");
    // Taken before the mode changes. At the flying speed of 10 the climber would cover 5 in the
    // half second below, so staying within 0.5 shows that the flight has ended.
    const float z = climber->Position().z;
    Step(2);
    EXPECT_EQ(game->Mode(), Mode::GT_Climb);
    EXPECT_TRUE(Shows("ClimbLeft"));
    EXPECT_FALSE(Shows("MidairLeft") || Shows("MidairRight") || Shows("VineLeft"));
    EXPECT_TRUE(wall->FindChild("Rocks/Rock")->Active());
    Pass(0.5f);
    EXPECT_NEAR(climber->Position().z, z, 0.5);
}

TEST_F(CliffPrototype, AVineIsHeldForItsTimeAndThenThrowsTheClimberOnFaster) {
    Transition("GC_Midair");
    // Three seconds outlast the two-second arc, so the climber is in steady flight at
    // midairFowardSpeed when the vine appears.
    Pass(3);
    ASSERT_NEAR(game->FlyingSpeed(), 10, 0.01);
    const Ref<Vine> vine = HangingVine(climber->Position() + Vec3(0, 5, 0.5));
    Step();
    ASSERT_EQ(game->Mode(), Mode::GT_Vines);
    EXPECT_TRUE(Shows("VineLeft"));
    EXPECT_TRUE(vine->HasPlayer());
    EXPECT_FALSE(vine->Get<BoxCollider>()->Enabled());

    // The climber takes the vine's end where the vine's swing left it in the frame before.
    float held = 0;
    // The limit of 3 s keeps a vine that never lets go from hanging the test.
    while (game->Mode() == Mode::GT_Vines && held < 3) {
        const Vec3 end = vine->AttachPoint->Position();
        Step();
        held += Time::Delta();
        // The step that lets go has already moved the climber off the vine, so the position is not
        // compared in that frame.
        if (game->Mode() == Mode::GT_Vines) {
            EXPECT_LT(glm::distance(climber->Position(), end), 1e-4);
        }
    }
    // HowLongOnVineTime is 1 s, and the release falls on a whole frame, hence a tolerance of one
    // and a half frames.
    EXPECT_NEAR(held, 1, 1.5f / 60);
    // The throw multiplies the flying speed by speedscalar: 10 * 2 = 20.
    EXPECT_NEAR(game->FlyingSpeed(), 20, 0.01);
    // The swing goes towards -60 degrees, which the Euler angle gives as 300.
    EXPECT_NEAR(vine->Owner()->Euler().x, 300, 10) << "the vine swings forward";
    Step();
    // The speed comes down gradually: the first frame takes three times the frame's length of the
    // excess of 10, about 0.5 at 60 frames a second, leaving 19.5. Three seconds later it has
    // settled at 10 again.
    EXPECT_NEAR(game->FlyingSpeed(), 20 - 10 * 3 * Time::Delta(), 0.01);
    Pass(3);
    EXPECT_NEAR(game->FlyingSpeed(), 10, 0.01);
}

TEST_F(CliffPrototype, GrabbingAVineWhileHangingFromAnotherOnlyLogs) {
    Transition("GC_Midair");
    Step(2);
    const Ref<Vine> first = HangingVine(climber->Position() + Vec3(0, 5, 0.5));
    Step();
    ASSERT_EQ(game->Mode(), Mode::GT_Vines);
    const Ref<Vine> second = HangingVine(climber->Position() + Vec3(0, 5, 0));
    // Drops what the first grab logged, so that the lines below belong to the second vine.
    logLines.clear();
    Step();
    EXPECT_THAT(logLines, testing::ElementsAre("grabbed", "vine attached"));
    EXPECT_FALSE(second->HasPlayer());
    EXPECT_TRUE(second->Get<BoxCollider>()->Enabled());
    EXPECT_TRUE(first->HasPlayer());
    // Looser than in the test above, because the end is read after the step and the vine has swung
    // on by a frame since the climber was placed.
    EXPECT_LT(glm::distance(climber->Position(), first->AttachPoint->Position()), 0.3);
}

using CliffProps = EngineTest;

TEST_F(CliffProps, RandomRotationTurnsAboutTheAxesItIsGiven) {
    // An axis set to false gives 0 even if it is inverted. One inverted field turns the sign of
    // all the axes still in use: invertedX with y off gives (-1, 0, -1), not (-1, 0, 1).
    const struct {
        std::string_view fields;
        Vec3 axes;
    } cases[] = {
        {"invertedX: true, y: false", {-1, 0, -1}},
        {"x: false", {0, 1, 1}},
        {"z: false, invertedY: true", {-1, -1, 0}},
        {"x: false, invertedX: true, invertedZ: true", {0, -1, -1}},
    };
    for (const auto& [fields, axes] : cases) {
        SCOPED_TRACE(fields);
        const Ref<RandomRotation> spinner =
            Make<RandomRotation>(fmt::format("{{RandomRotation: {{{}, rotationSpeed: 60}}}}", fields));
        // The axes are read after a first frame; the turn is then measured over the second one
        // alone.
        Step();
        EXPECT_EQ(spinner->RandEuler(), axes);
        EXPECT_FALSE(spinner->TurnsByRandomRotation());
        const Quat before = spinner->Owner()->Rotation();
        Step();
        const Quat turn = glm::inverse(before) * spinner->Owner()->Rotation();
        // The speed applies to each axis, so the whole turn grows with the length of the vector:
        // two axes at 60 degrees a second give about 84.9. Real time is used here, not the game's
        // own.
        EXPECT_NEAR(glm::degrees(glm::angle(turn)), glm::length(axes) * 60 * Time::RealDelta(), 0.01);
    }
}

}  // namespace
