/*
 * Drives a raft rider through short river rides and checks its motion, poses, splashes and game
 * time, then tests coins, coin clusters and water effects on their own. The ride fixture lays down
 * the shared world first; a test then builds a rider, unfreezes time, and feeds keys or places
 * trigger volumes ahead while stepping frames. The rider and its volumes are kept in the fixture,
 * so a test that rides more than once clears them between rides. The later tests use the plain
 * engine fixture and build their small scenes inline.
 */
#include "devtools/prototypes/Coins.h"
#include "devtools/prototypes/OrvinsKitManager.h"
#include "devtools/prototypes/RaftBob.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Input.h"
#include "support/EngineTest.h"

namespace {

using Mode = RaftBob::GameplayType;

// Length of one step at normal time scale. The slide test takes it as its tolerance, and the
// booster test as the share of extra speed lost per frame.
constexpr float frame = 1.0f / 60;

struct Options {
    bool inverted = false;
    bool splashImmediately = true;
};

/// A rider on flat ground that runs along -z, with every part that it moves, and volumes to send it through.
class RaftRide : public EngineTest {
protected:
    void SetUp() override {
        Define("template Big: {}\ntemplate Light: {}");
        Make("{OrvinsKitManager: {}}");
        Make("{Rect: {}, Canvas: {}, children: [{name: Area, Rect: {fill: 0}, PointerHandler: {}}]}");
        // The top of the ground is at y = 0 (centre -1, half height 1), and it reaches from z = 10
        // to z = -790, which is nearly 40 seconds of riding at 20 units a second.
        Make("{layer: Ground, BoxCollider: {size: [20, 2, 800], center: [0, -1, -390]}}");
    }

    // The text passes through fmt::format, so literal braces are doubled, and the two single pairs
    // take inverted and then splashImmediately, in that order. The tests work out their expected
    // values from the speeds, times and curves written here, so changing one of these means
    // changing those too.
    RaftBob& Ride(Options options = {}) {
        rider = Make<RaftBob>(fmt::format(R"(
            RaftBob:
              theCamera: ./Holder/Camera
              cameraHolder: ./Holder
              forwardCamPos: ./Holder/Forward
              downwardCamPos: ./Holder/Down
              waterJumpCamPos: ./Holder/Jump
              inverted: {}
              bigSplash: Big
              lightSplash: Light
              Main: .
              forwardSpeed: 10
              downwardSpeed: 20
              worldForward: ./Flat
              worldDownward: ./Flat
              worldWaterJumping: ./Falls
              movementSpeed: 20
              theRaft: ./Lane
              theRaftHolder: ^Bob
              theRaftRigger: ^Rigger
              theActualRaft: ^Raft
              myCurve: [[0, 0], [1, 0.1]]
              RotBlendholder: ^Poses
              DownGuy: ^DownGuy
              StraightGuy: ^StraightGuy
              SlideGuy: ^SlideGuy
              guyRafting: ^guyRafting
              guyFlying: ^guyFlying
              OverJumping1: ^OverJumping1
              OverJumping2: ^OverJumping2
              Falling1: ^Falling1
              Falling2: ^Falling2
              HowLongWaterDrop: 1
              WaterDropSlowTime: 0.5
              waterfalljumpCurve: [[0, 0], [0.5, 1], [1, 0]]
              waterFallJumper: ^Jumper
              waterfallAnimCurveLength: 1
              splashImmediately: {}
              GroundDetector: ./Lane/Detector
              LayerToCheckAgainst: [Ground]
              myTilt: ^Tilt
            children:
              - {{name: Flat, rot: [0, 180, 0]}}
              - {{name: Falls, rot: [30, 180, 0]}}
              - name: Holder
                children: [{{name: Camera, Camera: {{}}}}, {{name: Forward}}, {{name: Down}}, {{name: Jump}}]
              - name: Lane
                BoxCollider: {{isTrigger: true, size: [1.6, 1.6, 2.6], center: [0, 0.6, 0]}}
                RaftColliderRelay: {{rider: ..}}
                children:
                  - {{name: Detector, pos: [0, 2, 0]}}
                  - name: Rigger
                    children:
                      - name: Jumper
                        children:
                          - name: Bob
                            children:
                              - name: Tilt
                                CharacterTilt: {{}}
                                children:
                                  - {{name: Raft}}
                                  - {{name: OverJumping1, active: false}}
                                  - {{name: OverJumping2, active: false}}
                                  - {{name: Falling1, active: false}}
                                  - {{name: Falling2, active: false}}
                                  - {{name: DownGuy}}
                                  - {{name: StraightGuy}}
                                  - name: Poses
                                    children: [{{name: guyRafting}}, {{name: SlideGuy, active: false}}, {{name: guyFlying, active: false}}]
            )",
                                          options.inverted, options.splashImmediately));
        Step();
        return *rider;
    }

    void Start() { OrvinsKitManager::instance->StartGame(); }

    // The key stays down across exactly one step, so that a frame sees it pressed. The release is
    // fed afterwards and takes no step of its own.
    void Tap(Key key) {
        Input::FeedKey(key, true);
        Step();
        Input::FeedKey(key, false);
    }
    void Press(Key key) {
        Tap(key);
        Pass(0.25f);
    }

    /// A volume of that tag just ahead of the raft, which it runs into within a few frames.
    Ref<Object> PutAhead(std::string_view tag, std::string_view more = "") {
        // The extra text is spliced in as further keys of the same map, so it can carry a
        // component, children or both.
        const Ref<Object> volume =
            Make(fmt::format("{{tag: {}, BoxCollider: {{isTrigger: true, size: [12, 4, 0.5]}}, {}}}", tag, more));
        // The volume is 0.5 deep, so its near face lies 1.35 ahead, just past the 1.3 that the
        // Lane's own box reaches. It therefore starts outside the raft, and being 12 wide it spans
        // the lanes at -3, 0 and 3.
        volume->SetPosition(rider->RaftPosition() + Vec3(0, 0, -1.6f));
        return volumes.emplace_back(volume);
    }

    /// Clears the river for another ride.
    void Clear() {
        // Removal is immediate because the next ride uses the same object names, and lookups by
        // name must not meet the old rider.
        rider->Owner()->DestroyNow();
        for (const Ref<Object>& volume : volumes) {
            volume->DestroyNow();
        }
        volumes.clear();
        // The roots are copied first, so that destroying some of them does not disturb the loop.
        // Splashes left behind would be counted by Copies in the next ride.
        for (Object* root : std::vector(Object::Roots().begin(), Object::Roots().end())) {
            if (root->name == "Big" || root->name == "Light") {
                root->DestroyNow();
            }
        }
    }

    float Z() const { return rider->RaftPosition().z; }
    float X() const { return rider->RaftPosition().x; }
    /// Units a second along the river over the next frame.
    float Speed() {
        // Travel is towards -z, so the earlier z minus the later one is positive. The delta is
        // read after the step because it must belong to the frame just measured. Each call moves
        // the ride on by a frame.
        const float before = Z();
        Step();
        return (before - Z()) / Time::Delta();
    }
    // Relies on Find passing over inactive objects: SlideGuy exists from the start with active set
    // to false, and counts as not shown.
    static bool Shown(std::string_view name) { return static_cast<bool>(Object::Find(name)); }
    // Looks at root objects alone, which is where the spawned splashes are counted; a child of the
    // same name would be missed.
    static int Copies(std::string_view name) {
        return static_cast<int>(std::ranges::count(Object::Roots(), name, &Object::name));
    }

    Ref<RaftBob> rider;
    std::vector<Ref<Object>> volumes;
};

TEST_F(RaftRide, StaysFrozenUntilTheKitManagerStartsIt) {
    Ride();
    const float start = Z();
    Pass(2);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(OrvinsKitManager::instance->time_goto_scale, 0);
    EXPECT_EQ(Z(), start);

    // One stepped frame is enough for the key to bring the scale from 0 to 1, and the speed is
    // measured on the frame after it.
    Tap(Key::S);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_NEAR(Speed(), 20, 0.01);
}

TEST_F(RaftRide, ASwipeMovesOneLaneAndNoneGoesPastTheEdge) {
    // Left is towards +x because the rider faces -z. In the third case the raft goes to 3, back to
    // 0, on to -3, and the last swipe changes nothing. Inverting swaps the signs.
    const struct {
        bool inverted;
        std::vector<Key> keys;
        float x;
    } cases[] = {
        {false, {Key::Left}, 3},
        {false, {Key::Left, Key::Left}, 3},
        {false, {Key::Left, Key::Right, Key::Right, Key::Right}, -3},
        {true, {Key::Left}, -3},
        {true, {Key::Right, Key::Right}, 3},
    };
    for (const auto& [inverted, keys, x] : cases) {
        SCOPED_TRACE(testing::Message() << (inverted ? "inverted, " : "") << keys.size() << " swipes");
        Ride({.inverted = inverted});
        Start();
        for (const Key key : keys) {
            Press(key);
        }
        Pass(1);
        EXPECT_NEAR(X(), x, 0.01);
        // The holder's local x has the opposite sign when inverted: one left swipe then puts the
        // raft at -3 and the holder at 3.
        EXPECT_NEAR(Object::Find("Holder")->LocalPosition().x, inverted ? -x : x, 0.01);
        Clear();
    }
}

TEST_F(RaftRide, ASlideLastsFortyFiveHundredthsAndOnlyDownhill) {
    Ride();
    Start();
    Input::FeedKey(Key::Down, true);
    // The pose may take a few frames to follow the key, so up to three are allowed before the
    // assertion gives up.
    for (int i = 0; i < 3 && !Shown("SlideGuy"); ++i) {
        Step();
    }
    ASSERT_TRUE(Shown("SlideGuy"));
    EXPECT_FALSE(Shown("guyRafting"));
    Input::FeedKey(Key::Down, false);
    float slid = Time::Delta();  // The slide's first frame counts.
    while (Shown("SlideGuy")) {
        Step();
        slid += Time::Delta();
    }
    EXPECT_NEAR(slid, 0.45f, frame);
    // The riding pose is checked one frame after the slide pose goes, so the two need not swap
    // within the same frame.
    Step();
    EXPECT_TRUE(Shown("guyRafting"));

    // A transition with no options set switches the rider to the flat, where the same key must not
    // start a slide.
    PutAhead("WaterTransition", "WaterTransition: {}");
    Pass(0.3f);
    ASSERT_EQ(rider->Mode(), Mode::GT_Forward);
    Press(Key::Down);
    EXPECT_FALSE(Shown("SlideGuy"));
    Clear();

    Ride({.inverted = true});
    Start();
    Press(Key::Down);
    EXPECT_FALSE(Shown("SlideGuy"));
}

TEST_F(RaftRide, ABoosterGivesHalfAsMuchSpeedAgainAndWearsOff) {
    Ride();
    Start();
    Step();
    PutAhead("Booster");
    float fastest = 0;
    // The exact frame of contact is not known, so the fastest of ten frames is taken: 20 plus half
    // again is 30.
    for (int i = 0; i < 10; ++i) {
        fastest = std::max(fastest, Speed());
    }
    EXPECT_NEAR(fastest, 30, 0.01);
    Pass(1);
    // Ten sampled frames and the sixty of the pass give 70 steps of decay, so about 3.1 of the
    // extra 10 is left and the speed is near 23.1. One frame more or less shifts this by about
    // 0.05, well within the tolerance.
    EXPECT_NEAR(Speed(), 20 + 10 * std::pow(1 - frame, 70), 0.3);
    Pass(4);
    EXPECT_LT(Speed(), 20.2);
}

TEST_F(RaftRide, TheDropLastsTwiceHowLongWaterDropOfGameTime) {
    for (const bool splashImmediately : {true, false}) {
        SCOPED_TRACE(splashImmediately ? "splashing as it hops" : "splashing only on the way in");
        Ride({.splashImmediately = splashImmediately});
        Start();
        PutAhead("WaterTransition", "WaterTransition: {waterfalljump: true}");
        // Refreshed before each step, so it ends up as the time just before the frame that entered
        // the drop.
        float entered = Time::Now();
        while (rider->Mode() != Mode::GT_ForwardWaterFallJump) {
            entered = Time::Now();
            Step();
        }
        EXPECT_LT(Time::Scale(), 0.51f);
        EXPECT_FALSE(Shown("Raft"));
        // One splash comes on the way in, and splashImmediately adds a second with the hop.
        EXPECT_EQ(Copies("Big"), splashImmediately ? 2 : 1);

        // Neither a second waterfall nor a second hop starts the drop or the hop again.
        Pass(0.5f);
        // About 0.7 seconds into the drop both triggers are repeated. A restart would push the end
        // of the drop past 2 seconds and the end of the hop past 1, which the two time checks
        // below would catch.
        PutAhead("WaterTransition", "WaterTransition: {waterfalljump: true}");
        Pass(0.2f);
        rider->Trigger_RaftWaterfallJump();
        float hopped = 0;
        while (rider->Mode() == Mode::GT_ForwardWaterFallJump) {
            Step();
            // The hop curve is above zero until its end, so the last frame that passes this test
            // marks how long the hop took.
            if (Object::Find("Jumper")->LocalPosition().y > 0) {
                hopped = Time::Now() - entered;
            }
        }
        EXPECT_NEAR(Time::Now() - entered, 2, 0.02);
        EXPECT_NEAR(hopped, 1, 0.02);
        EXPECT_FALSE(Shown("OverJumping1") || Shown("OverJumping2"));
        EXPECT_EQ(Copies("Big"), splashImmediately ? 3 : 2) << "the flat's own splash";
        Clear();
    }
}

TEST_F(RaftRide, TheRaftComesBackOnlyOnTheWayDownhill) {
    Ride();
    Start();
    PutAhead("WaterTransition", "WaterTransition: {waterfalljump: true}");
    // Longer than the 2 seconds of the drop plus the few frames needed to reach the volume, so the
    // rider is back on the flat.
    Pass(3);
    ASSERT_EQ(rider->Mode(), Mode::GT_Forward);
    EXPECT_FALSE(Shown("Raft"));
    // Comparing the two flags with != holds when exactly one frame is shown, whichever it is.
    EXPECT_TRUE(Shown("Falling1") != Shown("Falling2")) << "the flat's two frames take turns";

    // The child is held by reference because Shown cannot tell an inactive object from one that is
    // gone.
    const Ref<Object> waiting =
        PutAhead("WaterTransition", "WaterTransition: {downward: true, myraft: ./Waiting}, children: [{name: Waiting}]")
            ->FindChild("Waiting");
    Pass(0.3f);
    EXPECT_EQ(rider->Mode(), Mode::GT_Down);
    EXPECT_TRUE(Shown("Raft"));
    EXPECT_FALSE(waiting->Active());
    EXPECT_NEAR(Speed(), 20, 0.01);
}

using RaftPickups = EngineTest;

TEST_F(RaftPickups, ACoinSwellsAndGoesOnceItIsPickedUp) {
    const Ref<Coins> coin = Make<Coins>("{Coins: {untilRemove: 0.5, speedSize: 10}}");
    Pass(1);
    EXPECT_EQ(coin->Owner()->LocalScale(), Vec3(1));
    coin->isPickedUp = true;
    Pass(0.3f);
    // Growing by 10 a second for 0.3 seconds takes the scale from 1 to about 4, so 3.5 leaves some
    // slack.
    EXPECT_GT(coin->Owner()->LocalScale().x, 3.5f);
    Pass(0.3f);
    EXPECT_FALSE(coin);
}

TEST_F(RaftPickups, AClusterPullsItsCoinsOnlyOnceTheRiderIsNear) {
    // Near is 8 from the player along z and Far is 40, either side of the distance of 10. The
    // coins' own removal time of 5 seconds is long enough to keep them out of the way of the
    // checks.
    const Ref<Object> river = Make(R"(
        children:
          - name: Player
          - repeat: [{name: Near, z: -8}, {name: Far, z: -40}]
            name: $item.name
            pos: [0, 0, $item.z]
            CoinSuction: {playerTrans: ../Player, distToCheck: 10, travelSpeed: 2, timetopickup: 0.5, timetildeath: 2,
                          myBricks: [./Coin], myCoins: [./Coin]}
            children: [{name: Coin, pos: [3, 0, 0], Coins: {untilRemove: 5}}])");
    const Ref<Object> near = river->FindChild("Near"), far = river->FindChild("Far");
    const Ref<Coins> nearCoin = near->GetInChildren<Coins>(), farCoin = far->GetInChildren<Coins>();

    // The coin starts about 8.5 from the player. At 0.4 seconds it has been pulled closer but not
    // yet taken; at 0.6 it is past the pickup time of 0.5.
    Pass(0.4f);
    EXPECT_LT(glm::length(nearCoin->Owner()->Position()), 6);
    EXPECT_FALSE(nearCoin->isPickedUp);
    Pass(0.2f);
    EXPECT_TRUE(nearCoin->isPickedUp);
    // This makes 2.1 seconds in all, just past timetildeath.
    Pass(1.5f);
    EXPECT_FALSE(near);
    Pass(10);
    EXPECT_TRUE(far);
    EXPECT_FALSE(farCoin->isPickedUp);
    EXPECT_EQ(farCoin->Owner()->Position(), Vec3(3, 0, -40));
}

using RaftWater = EngineTest;

TEST_F(RaftWater, ASplashThrowsItsDropsOnceAndClearsAway) {
    const Ref<Object> splash = Make(R"(
        Splash: {splashcubes: [./A, ./B], timealive: 0.5, forcepower: 10}
        children: [{name: A, RigidBody: {}}, {name: B, RigidBody: {}}])");
    // Two frames go by before the drops are examined; with the half second below, the total passes
    // timealive.
    Step(2);
    for (const Ref<RigidBody>& drop : splash->GetAllInChildren<RigidBody>()) {
        EXPECT_GT(glm::length(drop->velocity), 1);
        EXPECT_GT(glm::length(drop->angularVelocity), 0);
    }
    Pass(0.5f);
    EXPECT_FALSE(splash);
}

TEST_F(RaftWater, TheFootOfTheFallsSpraysWithinItsBox) {
    Define("template Spray: {}");
    Make(
        "{pos: [10, 0, 0], WaterfallSplash: {mybox: ./Box, spraytime: 0.1, water: Spray}, children: [{name: Box, pos: "
        "[0, 2, 0], BoxCollider: {size: [4, 1, 2]}}]}");
    // Slightly over a second keeps the tenth spray, due every 0.1 seconds, off the edge of the
    // measured time.
    Pass(1.02f);
    int sprays = 0;
    for (const Object* root : Object::Roots()) {
        if (root->name == "Spray") {
            ++sprays;
            // The box is a child at height 2 of an object at x = 10, so its world centre is (10,
            // 2, 0). The spray's position is tested as a box of no size.
            EXPECT_TRUE(Bounds::Around({10, 2, 0}, {4, 1, 2}).Overlaps({root->Position(), root->Position()}));
        }
    }
    EXPECT_NEAR(sprays, 10, 1);
}

}  // namespace
