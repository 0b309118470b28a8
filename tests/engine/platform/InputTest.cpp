/*
 * Feeds keys and mouse events in by hand and checks that both come out as touches, frame by frame.
 */
#include "engine/platform/Input.h"

#include "support/EngineTest.h"

namespace {

using InputTest = EngineTest;

TEST_F(InputTest, TwoKeysInOneFrameMakeTwoWholeSwipes) {
    // Both keys arrive before the first step, so the second swipe has to wait: each needs one
    // frame to begin and one to end.
    Input::FeedKey(Key::Left, true);
    Input::FeedKey(Key::W, true);
    for (const Vec2& direction : {Vec2(-1, 0), Vec2(0, 1)}) {
        Step();
        ASSERT_EQ(Input::Touches().size(), 1u);
        EXPECT_EQ(Input::Touches()[0].phase, Touch::Phase::Began);
        Step();
        EXPECT_EQ(Input::Touches()[0].phase, Touch::Phase::Ended);
        EXPECT_EQ(Normalised(Input::Touches()[0].delta), direction);
        EXPECT_TRUE(Input::Touches()[0].fromKeyboard);
    }
}

TEST_F(InputTest, TheMouseIsATouchOnlyWhileHeld) {
    Input::FeedMove(0, {5, 5});
    Step();
    EXPECT_TRUE(Input::Touches().empty());
    Input::FeedPress(0, {5, 5});
    Step(3);
    EXPECT_EQ(Input::Touches().size(), 1u);
    Input::FeedRelease(0, {5, 5});
    // The first step may still list the touch as ended.
    Step(2);
    EXPECT_TRUE(Input::Touches().empty());
}

}  // namespace
