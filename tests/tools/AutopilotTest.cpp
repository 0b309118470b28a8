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

}  // namespace
