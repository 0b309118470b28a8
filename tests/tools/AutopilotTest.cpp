#include "engine/WorldShift.h"
#include "hazards/obstacles/Obstacle.h"
#include "support/RunTest.h"

namespace {

class Autopilot : public RunTest {};

// Seen a reaction time ago, a bar swinging out of the way looks as if it will stay out of the way. It comes back.
TEST_F(Autopilot, JumpsBarsThatSwingAcrossTheTrack) {
    StartRun();
    float last = 0;
    for (int bar = 0; bar < 8; ++bar) {
        last = PlaceObstacle("Sweeper", 40 + 27 * static_cast<float>(bar))->Owner()->Position().z;
    }
    Play("autopilot on");
    SecondsUntil([last] { return Runner().groundPos.z > last + 5 || Runner().currentState == CharacterState::Dead; });
    EXPECT_NE(Runner().currentState, CharacterState::Dead) << "at z " << Runner().groundPos.z - last;
}

// Far out the world comes back towards the origin. What was seen just before moved with it, and is still in the way.
TEST_F(Autopilot, StillSeesWhatWasAheadWhenTheWorldMovesBack) {
    StartRun();
    const Ref<Obstacle> hurdle = PlaceObstacle("Hurdle", 45);
    PlaceObstacle("Wall", 45, Lane::Left);
    PlaceObstacle("Wall", 45, Lane::Right);
    Play("autopilot on");
    SecondsUntil([hurdle] { return hurdle->Owner()->Position().z - Runner().groundPos.z < 7; });
    ASSERT_TRUE(Runner().isOnGround) << "it has to jump after the move";
    ShiftWorld({0, 0, -1024});
    SecondsUntil([hurdle] {
        return Runner().groundPos.z > hurdle->Owner()->Position().z + 5 ||
               Runner().currentState == CharacterState::Dead;
    });
    EXPECT_NE(Runner().currentState, CharacterState::Dead);
}

}  // namespace
