/*
 * Tests a lane-running scene in which hyenas are loaded, warn, and then charge or leap along three
 * lanes. The base fixture builds the runner, pack and spawners and starts the game; tests then
 * press keys, call the hyenas directly or change the time scalar, and measure how many frames a
 * result takes. A derived fixture gives the pack its orders and records who charges, and a last
 * one plays the shipped scene by script from the menu.
 */
#include "devtools/prototypes/Hyena.h"
#include "devtools/prototypes/HyenaPackManager.h"
#include "devtools/prototypes/HyenaSpawner.h"
#include "devtools/prototypes/OrvinsKitManager.h"
#include "devtools/prototypes/StampedeGameMock.h"
#include "devtools/prototypes/StampedeScalar.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Input.h"
#include "support/EngineTest.h"
#include "support/GameTest.h"

namespace {

using Path = StampedeGameMock::MovementPath;

/// The stand-in runner and a pack of three lanes, on plain objects. Unless it is given its orders, the pack only waits.
class StampedeScene : public EngineTest {
protected:
    // Without orders the pack has no sets and its first turn is 1000 seconds away, so no hyena
    // moves unless a test tells it to. With orders the first turn comes at 1.5 seconds, after the
    // spawners have had their second to load.
    explicit StampedeScene(bool withOrders = false) {
        // This text is used as it stands, so its braces are single, unlike the formatted scene
        // below. The charge-up of 1, speed of 10, jump delay of 0.5 and 30 degree slope of the
        // LeapLine are what the charge and leap tests calculate with.
        Define(R"(
template TestHyena:
  Hyena:
    ManHolder: ./Bob
    shadow: ./Shadow
    warningSign: ./Warning
    warningSign_Jump: ./LeapWarning
    chargeWiggleHolder: ./Wiggle
    jumpArc: ./LeapLine
    Chargeup_Time: 1
    moveSpeed: 10
    timeUntilJump: 0.5
  children:
    - {name: Bob}
    - {name: Wiggle}
    - {name: Shadow}
    - {name: Warning, active: false}
    - {name: LeapWarning, active: false}
    - {name: LeapLine, rot: [-30, 0, 0]}
)");
        const Ref<Object> scene = Make(fmt::format(R"(
name: Scene
children:
  - {{OrvinsKitManager: {{}}}}
  - {{Rect: {{}}, Canvas: {{}}, children: [{{name: Area, Rect: {{fill: 0}}, PointerHandler: {{}}}}]}}
  - {{name: Scalar, StampedeScalar: {{}}}}
  - name: Runner
    StampedeGameMock:
      ManHolder: ^ManHolder
      Man_Left: ^Left
      Man_Right: ^Right
      Man_Sliding: ^Sliding
      CharacterHolder: ^CharacterHolder
      CameraHolder: ^CameraHolder
      cameraCarrier: ^Carrier
      timeRunAlternate: 0.5
      laneChangeSpeed: 10
      forwardMoveSpeed: 10
      normalCol: ^Body
      slideCol: ^SlidingBody
    children:
      - name: CharacterHolder
        children:
          - {{name: Body, BoxCollider: {{isTrigger: true}}}}
          - {{name: SlidingBody, BoxCollider: {{isTrigger: true, enabled: false}}}}
          - name: ManHolder
            children: [{{name: Left}}, {{name: Right, active: false}}, {{name: Sliding, active: false}}]
      - {{name: CameraHolder, children: [{{name: Carrier, rot: [15, 180, 0]}}]}}
  - name: Pack
    HyenaPackManager: {{Time_Until_Proc: {}, MyProcSets: [{}]}}
    children:
      - {{name: LeftRun, HyenaProcSet: {{delayUntilNextProc: 2, theHyenaManager: ^Pack, myProcLeftType: Proc_Run}}}}
      - {{name: RightLeap, HyenaProcSet: {{delayUntilNextProc: 3, theHyenaManager: ^Pack, myProcRightType: Proc_Jump}}}}
  - {{name: LeftSpawner, HyenaSpawner: {{mySpawnLocation: Left, Loaded: false, HyenaPrefab: TestHyena, packManager: ^Pack}}}}
  - {{name: MiddleSpawner, HyenaSpawner: {{mySpawnLocation: Middle, Loaded: false, HyenaPrefab: TestHyena, packManager: ^Pack}}}}
  - {{name: RightSpawner, HyenaSpawner: {{mySpawnLocation: Right, Loaded: false, HyenaPrefab: TestHyena, packManager: ^Pack}}}}
)",
                                                   withOrders ? 1.5 : 1000, withOrders ? "^LeftRun, ^RightLeap" : ""));
        scalar = scene->GetInChildren<StampedeScalar>();
        runner = scene->GetInChildren<StampedeGameMock>();
        pack = scene->GetInChildren<HyenaPackManager>();
        // The order gives the indices that tests use: 0 is left, 1 is middle and 2 is right.
        for (const std::string_view lane : {"Left", "Middle", "Right"}) {
            spawners.push_back(scene->FindChild(fmt::format("{}Spawner", lane))->Get<HyenaSpawner>());
        }
        Step();
        // The kit manager holds time at a standstill until this call, so every test begins with
        // the game running.
        OrvinsKitManager::instance->StartGame();
    }

    // The half second after the release gives a lane change time to finish before the next key.
    void Press(Key key) {
        Input::FeedKey(key, true);
        Step();
        Input::FeedKey(key, false);
        Pass(0.5f);
    }

    Object& Holder() const { return *runner->Owner()->FindChild("CharacterHolder"); }
    // Finds the pose by its path and reads its active flag, so a hidden pose is still found; a
    // wrong name would fail instead of reading as hidden.
    bool Shown(std::string_view pose) const { return Holder().FindChild(fmt::format("ManHolder/{}", pose))->Active(); }
    bool Enabled(std::string_view collider) const {
        return Holder().FindChild(collider)->Get<BoxCollider>()->Enabled();
    }

    /// Frames until the condition holds, as seconds, or -1 after `limit` seconds.
    float SecondsUntil(const std::function<bool()>& condition, float limit = 10) {
        // The condition is tested before each step, so one that already holds gives 0, and one
        // that first holds after 30 steps gives 0.5. The -1 on giving up lies outside the
        // tolerances that callers allow, so a timeout fails their check.
        for (int frame = 0; frame < RoundToInt(limit * 60); ++frame) {
            if (condition()) {
                return static_cast<float>(frame) / 60;
            }
            Step();
        }
        return -1;
    }

    Ref<StampedeScalar> scalar;
    Ref<StampedeGameMock> runner;
    Ref<HyenaPackManager> pack;
    std::vector<Ref<HyenaSpawner>> spawners;
};

TEST_F(StampedeScene, SwipesMoveBetweenThreeLanesWithLeftAtPlusX) {
    const struct {
        std::vector<Key> keys;
        Path path;
        float x;
    } cases[] = {
        {{Key::Left, Key::Left}, Path::MP_Left, 3},
        {{Key::Left, Key::Left, Key::Right}, Path::MP_Middle, 0},
        {{Key::Right, Key::Right}, Path::MP_Right, -3},
        {{Key::Right, Key::Left}, Path::MP_Middle, 0},
    };
    for (const auto& [keys, path, x] : cases) {
        // One runner serves all the cases, so it is sent back to the middle and given a second to
        // get there.
        runner->ChangePath(Path::MP_Middle);
        Pass(1);
        for (const Key key : keys) {
            Press(key);
        }
        EXPECT_EQ(runner->Path(), path) << keys.size() << " swipes";
        EXPECT_NEAR(Holder().LocalPosition().x, x, 0.05f);
    }
    // The camera follows the runner across, and turns a little towards its side.
    Press(Key::Left);
    Press(Key::Left);
    const Object& camera = *runner->Owner()->FindChild("CameraHolder");
    EXPECT_NEAR(camera.LocalPosition().x, 3, 0.05f);
    EXPECT_NEAR(runner->Owner()->FindChild("CameraHolder/Carrier")->Forward().x, 0, 0.001f) << "no tilt authored";
}

// S is also the keyboard's swipe down: the press that starts the scene must not slide as well, and later ones do.
TEST_F(StampedeScene, StandsFrozenUntilSStartsItWithoutASlide) {
    // The fixture has already started the game, so it is frozen again here.
    OrvinsKitManager::instance->HoldUntilStarted();
    const float z = runner->Owner()->Position().z;
    Press(Key::Down);
    Pass(2);
    EXPECT_EQ(runner->Owner()->Position().z, z);
    EXPECT_FALSE(runner->IsSliding());
    // Loading takes a second of game time; over two seconds of frames have passed without counting
    // towards it.
    EXPECT_FALSE(spawners[0]->Loaded);

    // This returns about half a second after the press, less than a slide's 0.75, so a slide
    // started by it would still be seen below.
    Press(Key::S);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_GT(runner->Owner()->Position().z, z);
    EXPECT_FALSE(runner->IsSliding());
    Input::FeedKey(Key::S, true);
    Step(2);
    Input::FeedKey(Key::S, false);
    EXPECT_TRUE(runner->IsSliding());
}

TEST_F(StampedeScene, ASlideLastsThreeQuartersOfAScaledSecondAndHoldsThePose) {
    for (const float timeScalar : {1.0f, 0.5f}) {
        scalar->timeScalar = timeScalar;
        Input::FeedKey(Key::Down, true);
        // Waits for the slide itself, so the length measured below does not include the delay
        // between key and slide.
        ASSERT_GE(SecondsUntil([&] { return runner->IsSliding(); }, 1), 0);
        Input::FeedKey(Key::Down, false);
        EXPECT_TRUE(Shown("Sliding"));
        EXPECT_TRUE(Enabled("SlidingBody"));
        EXPECT_FALSE(Enabled("Body"));
        bool alternated = false;
        const float length = SecondsUntil([&] {
            if (!runner->IsSliding()) {
                // Returns before the poses are sampled, because the running pose is rightly back
                // on the frame the slide ends.
                return true;
            }
            alternated |= Shown("Left") || Shown("Right");
            return false;
        });
        // At half the scalar a slide takes 1.5 seconds, with a frame and a half allowed either
        // way.
        EXPECT_NEAR(length, 0.75f / timeScalar, 1.5f / 60) << timeScalar;
        EXPECT_FALSE(alternated) << timeScalar;
        EXPECT_TRUE(Shown("Left"));
        EXPECT_FALSE(Shown("Sliding"));
        EXPECT_TRUE(Enabled("Body"));
        EXPECT_FALSE(Enabled("SlidingBody"));
    }
}

TEST_F(StampedeScene, TheRunPosesTakeTurnsEveryHalfSecond) {
    const auto changes = [&] {
        int count = 0;
        bool left = Shown("Left");
        for (int frame = 0; frame < 120; ++frame) {
            Step();
            // Exactly one of the two poses is shown on each frame, including the frame of the
            // swap.
            EXPECT_NE(Shown("Left"), Shown("Right"));
            count += std::exchange(left, Shown("Left")) != left;
        }
        return count;
    };
    // The 120 frames are 2 seconds, which hold four changes at one per half second; at half the
    // scalar they hold two.
    EXPECT_EQ(changes(), 4);
    scalar->timeScalar = 0.5f;
    EXPECT_EQ(changes(), 2);
}

TEST_F(StampedeScene, HalfTheTimeScalarHalvesTheRunAndTheReload) {
    for (const float timeScalar : {1.0f, 0.5f}) {
        scalar->timeScalar = timeScalar;
        const float z = runner->Owner()->Position().z;
        Pass(1);
        // The runner goes towards +z. The allowance of 0.2 is a little more than the 0.17 it
        // covers in one frame at full pace.
        EXPECT_NEAR(runner->Owner()->Position().z - z, 10 * timeScalar, 0.2f);

        // Emptied by hand so that the reload is timed from this moment: 1 second, or 2 at half the
        // scalar.
        spawners[0]->Release();
        const float reload = SecondsUntil([&] { return spawners[0]->Loaded; });
        EXPECT_NEAR(reload, 1 / timeScalar, 2.0f / 60) << timeScalar;
    }
}

TEST_F(StampedeScene, ALoadedSpawnerWaitsUntilReleasedOrRunFrom) {
    const Ref<HyenaSpawner> middle = spawners[1];
    EXPECT_NEAR(SecondsUntil([&] { return middle->Loaded; }), 1, 2.0f / 60);
    ASSERT_TRUE(pack->Middle_Hyena);
    EXPECT_FALSE(pack->Left_Hyena == pack->Middle_Hyena);
    const Ref<Hyena> first = pack->Middle_Hyena;
    EXPECT_EQ(first->Owner()->Parent(), middle->Owner());
    EXPECT_EQ(first->mySpawner, middle);

    // Long enough for several more loads, were the spawner not waiting.
    Pass(5);
    EXPECT_EQ(middle->Owner()->ChildCount(), 1) << "a loaded spawner adds no more";

    first->StartCharge();
    // The spawner stays loaded through the charge-up of 1 second and is emptied when the run
    // begins; loading the next hyena then takes a further second.
    EXPECT_NEAR(SecondsUntil([&] { return !middle->Loaded; }), 1, 2.0f / 60) << "running empties it";
    EXPECT_NEAR(SecondsUntil([&] { return middle->Loaded; }), 1, 2.0f / 60);
    // The first hyena has run for about one of its three seconds and is still a child of the
    // spawner beside the new one.
    EXPECT_EQ(middle->Owner()->ChildCount(), 2);
    EXPECT_FALSE(pack->Middle_Hyena == first);
}

TEST_F(StampedeScene, AChargeWarnsThenRunsOffAndDies) {
    // Past the second that loading takes, so the pack has a hyena in the lane.
    Pass(1.5f);
    const Ref<Hyena> hyena = pack->Left_Hyena;
    // A plain reference that is good only while the hyena lives, so the final check asks the Ref
    // and does not touch this.
    Object& art = *hyena->Owner();
    const Vec3 start = art.Position();
    hyena->StartCharge();
    EXPECT_TRUE(art.FindChild("Warning")->Active());
    Pass(0.5f);
    EXPECT_TRUE(hyena->IsCharging());
    EXPECT_EQ(art.Position(), start) << "it wiggles on the spot";

    // Half of the charge-up has already been spent above, so half a second is left.
    EXPECT_NEAR(SecondsUntil([&] { return hyena->IsMovingForward(); }), 0.5f, 2.0f / 60);
    EXPECT_FALSE(art.FindChild("Warning")->Active());
    const float movedFrom = art.Position().z;
    Pass(1);
    EXPECT_NEAR(art.Position().z - movedFrom, 10, 0.2f);
    EXPECT_NEAR(art.Position().y, 0, 0.001f);
    // One second of running was measured above, which leaves two of the three.
    EXPECT_NEAR(SecondsUntil([&] { return !hyena; }), 2, 3.0f / 60) << "three seconds of running in all";
}

TEST_F(StampedeScene, ALeapRunsAtTwiceThePaceAndTurnsUpwardsOnTheWay) {
    Pass(1.5f);
    const Ref<Hyena> hyena = pack->Right_Hyena;
    Object& art = *hyena->Owner();
    hyena->StartJump();
    EXPECT_TRUE(art.FindChild("LeapWarning")->Active());
    SecondsUntil([&] { return hyena->IsMovingForward(); });
    EXPECT_TRUE(hyena->IsJumping());
    EXPECT_TRUE(art.FindChild("LeapWarning")->Active()) << "a leap keeps its sign";

    const float z = art.Position().z;
    // IsJumping covers the run-up and turns false at take-off, so it is not a test for being in
    // the air. The run-up lasts timeUntilJump.
    EXPECT_NEAR(SecondsUntil([&] { return !hyena->IsJumping(); }), 0.5f, 2.0f / 60);
    // Ten units in half a second is 20 a second, twice moveSpeed. The allowance is just over the
    // 0.33 covered in one frame.
    EXPECT_NEAR(art.Position().z - z, 10, 0.4f);
    EXPECT_FALSE(art.FindChild("Shadow")->Active());
    const Vec3 takeOff = art.Position();
    Pass(0.5f);
    const Vec3 flight = art.Position() - takeOff;
    EXPECT_NEAR(glm::length(flight), 10, 0.3f);
    // The pace stays at 20 along a path now sloped at 30 degrees, the angle of the LeapLine, so
    // the rise over the distance forward is about 0.577.
    EXPECT_NEAR(flight.y / flight.z, std::tan(glm::radians(30.0f)), 0.01f);
}

class StampedeOrders : public StampedeScene {
protected:
    StampedeOrders() : StampedeScene(true) {}

    /// Who charges in the next `seconds`, by lane, in order.
    std::string Charges(float seconds) {
        // A charge adds the letter of its lane, in lower case for a leap, so "Lr" would mean a run
        // on the left and then a leap on the right.
        std::string lanes;
        for (int frame = 0; frame < RoundToInt(seconds * 60); ++frame) {
            Step();
            for (const auto& [name, hyena] :
                 {std::pair{'L', pack->Left_Hyena}, {'M', pack->Middle_Hyena}, {'R', pack->Right_Hyena}}) {
                // The set holds those charging at the end of the previous frame, so a hyena is
                // reported on the frame it begins and not again.
                if (hyena && hyena->IsCharging() && !charging.contains(hyena.Get())) {
                    lanes += hyena->IsJumping() ? static_cast<char>(std::tolower(name)) : name;
                }
            }
            charging.clear();
            // Rebuilt from the whole scene and not from the pack's three slots, since a hyena that
            // has run off may have been replaced in its slot.
            for (const Ref<Hyena> hyena : Object::FindAll<Hyena>()) {
                if (hyena->IsCharging()) {
                    charging.insert(hyena.Get());
                }
            }
        }
        return lanes;
    }

    // Kept between calls, so a charge already reported in one stretch is not reported in the next.
    // The pointers are compared and not followed, so one left from a dead hyena does no harm.
    std::set<Hyena*> charging;
};

TEST_F(StampedeOrders, TheSetsTakeTurnsRoundAndRound) {
    // Turns fall at 1.5, 3.5, 6.5 and 8.5 seconds: the left set is followed by a wait of 2 and the
    // right by a wait of 3. The stretches end at 1.4, 1.6, 3.6, 6.6 and 8.6, so each expected
    // charge comes about 0.1 seconds before a stretch closes.
    EXPECT_EQ(Charges(1.4f), "");
    EXPECT_EQ(Charges(0.2f), "L");
    EXPECT_EQ(Charges(2), "r");
    EXPECT_EQ(Charges(3), "L");
    EXPECT_EQ(Charges(2), "r");
}

// The pack would otherwise stop at the lane's missing hyena, and try again every frame.
TEST_F(StampedeOrders, ALaneWithNoHyenaIsPassedOver) {
    Pass(1.2f);
    // The left hyena has loaded by 1.2 seconds, and is removed before the turn at 1.5.
    pack->Left_Hyena->DeleteMe();
    EXPECT_EQ(Charges(2), "");
    // This stretch runs from 3.2 to 6.2 seconds. The leap arrives at 3.5 as usual, so the lane
    // that was passed over still uses up its wait of 2.
    EXPECT_EQ(Charges(3), "r");
}

/// The shipped scene, from the menu.
class StampedePrototype : public GameTest {
protected:
    StampedePrototype() {
        // The script goes through the menu's own include and waits for the scene to be loaded, so
        // the test body can look for its objects at once.
        Play("include hub.inc\nprototype StampedePrototype\nuntil scene == StampedePrototype within 10\nwait 1");
    }
};

TEST_F(StampedePrototype, TheEndOfTheCourseLeadsBackToTheMenu) {
    Play("key s\nexpect active.Canvas/Start == 0\nexpect active.Canvas/Gameplay == 1");
    const Ref<Object> end = Object::Find("Course/End");
    // Stops here if the object is missing, because its position is read below.
    ASSERT_TRUE(end);
    const Ref<Object> runner = Object::FindFirst<StampedeGameMock>()->Owner();
    // Placed 20 units short of the end, so the test need not run the whole course but still
    // crosses the finish by running.
    runner->SetPosition({0, 0, end->Position().z - 20});
    Play("until scene == MainMenu within 5\nuntil panel.MainMenu == 1");
}

}  // namespace
