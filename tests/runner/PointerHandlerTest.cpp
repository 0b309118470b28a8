/*
 * Feeds finger and key input to a PointerHandler and checks which gestures come out. Drag plays a
 * whole touch frame by frame and reads and consumes gestures as a game loop would, while Then
 * builds its list of moves. The handler is made anew for each test, but its state lasts from one
 * Drag to the next within a test.
 */
#include "runner/input/PointerHandler.h"

#include "engine/platform/Input.h"
#include "support/EngineTest.h"

namespace {

using enum GestureTypes;

class Swipes : public EngineTest {
protected:
    /// Moves a finger by one offset a frame, lifts it, and gives the gestures that a reader took.
    std::vector<GestureTypes> Drag(const std::vector<Vec2>& moves) {
        std::vector<GestureTypes> taken;
        const auto frame = [&] {
            Step();
            if (const GestureTypes gesture = handler->GetCurrentInput(); gesture != None) {
                taken.push_back(gesture);
                handler->ConsumeInput();
            }
        };
        Vec2 at{270, 480};
        Input::FeedPress(0, at);
        frame();
        for (const Vec2& move : moves) {
            // The moves are offsets, but the input wants positions, so they are added up on the
            // way.
            Input::FeedMove(0, at += move);
            frame();
        }
        Input::FeedRelease(0, at);
        frame();
        // One more frame after the release catches a gesture that is reported late, and shows that
        // none is reported twice.
        frame();
        return taken;
    }

    static std::vector<Vec2> Then(std::vector<Vec2> moves, int frames, Vec2 move) {
        moves.insert(moves.end(), frames, move);
        return moves;
    }

    Ref<PointerHandler> handler =
        Make<PointerHandler>("{Rect: {}, Canvas: {}, children: [{name: Area, Rect: {fill: 0}, PointerHandler: {}}]}");
};

// The larger axis decides a diagonal: (30, -45) goes down, as negative y is down. A turn gives a
// second gesture without a new press.
TEST_F(Swipes, BecomeOneGestureEach) {
    const struct {
        std::string_view what;
        std::vector<Vec2> moves;
        std::vector<GestureTypes> gestures;
    } cases[] = {
        {"a short press", {{1, 0}}, {Tap}},
        {"a long press", Then({}, 40, {}), {}},
        {"a long swipe", Then({}, 12, {-15, 0}), {SwipeLeft}},
        {"a slow swipe after a rest", Then(Then({}, 15, {}), 20, {5, 0}), {SwipeRight}},
        {"a diagonal", Then({}, 3, {30, -45}), {SwipeDown}},
        {"a turn without lifting", Then(Then({}, 4, {25, 0}), 8, {0, 25}), {SwipeRight, SwipeUp}},
    };
    for (const auto& [what, moves, gestures] : cases) {
        EXPECT_EQ(Drag(moves), gestures) << what;
    }
}

TEST_F(Swipes, ALockLetsOnlyItsGestureThroughAndOnlyOnce) {
    // The same swipe is made twice, as the first one uses up what the lock lets through.
    handler->SetInputLock(true, SwipeUp);
    EXPECT_THAT(Drag(Then({}, 4, {0, -30})), testing::IsEmpty());
    EXPECT_THAT(Drag(Then({}, 4, {0, 30})), testing::ElementsAre(SwipeUp));
    EXPECT_THAT(Drag(Then({}, 4, {0, 30})), testing::IsEmpty());
}

TEST_F(Swipes, AGestureWaitsForItsFirstReaderAndThenExpires) {
    Input::FeedKey(Key::Up, true);
    Pass(1);
    EXPECT_EQ(handler->GetCurrentInput(), SwipeUp);
    // The second read comes without ConsumeInput and in the same frame, so the first read alone
    // has ended the gesture.
    EXPECT_EQ(handler->GetCurrentInput(), None);
}

}  // namespace
