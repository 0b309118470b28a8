#include "support/GameTest.h"

namespace {

class PlaytestStatistics : public GameTest {};

// A scene change shows as the frame that loaded the scene, within the frames' total since the mark.
TEST_F(PlaytestStatistics, CountsSceneLoadsAndTheFramesTotal) {
    Play("include hub.inc\nmark\nwait 1");
    const Value still = Value::FromJson(Read("stats").ToString());
    EXPECT_EQ(still["scene_loads"].As<int>(), 0);
    EXPECT_EQ(still["frames"].As<int>(), 60);

    Play("mark\npress UIMenuScreen.StartLevel 0\nuntil runner.state == Running");
    const Value change = Value::FromJson(Read("stats").ToString());
    EXPECT_EQ(change["scene_loads"].As<int>(), 1);
    const double load = change["scene_load_ms_max"].As<double>(), total = change["frame_ms_total"].As<double>();
    EXPECT_GT(load, 0);
    EXPECT_LE(load, change["frame_ms_max"].As<double>());
    EXPECT_GE(total, load);
}

}  // namespace
