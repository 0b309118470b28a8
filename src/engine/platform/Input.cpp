/*
 * Turns reports from the device into touches, keys and scrolling that hold still for a frame. The
 * Feed functions queue touch reports and gather key presses and wheel notches, and BeginFrame
 * moves them into what the queries read. Held keys are the exception, as FeedKey changes them at
 * once. Keys for directions and Space also feed a made-up touch through the same queue.
 */
#include "engine/platform/Input.h"

#include <bitset>
#include <utility>

#include "engine/platform/Screen.h"

namespace {

// Device touches must not use this id, or they would be mixed up with the gestures of keys.
constexpr int keyboardTouchId = -1;
// This relies on F12 staying the last key in the enum.
constexpr size_t keyCount = ToInt(Key::F12) + 1;

struct Report {
    enum class Kind { Press, Move, Release };

    Kind kind;
    int id;
    Vec2 position;
};

std::vector<Report> reports;
std::vector<Touch> touches;
std::bitset<keyCount> held, pressed, pressedSinceLastFrame;
Vec2 pointer;
float scroll = 0, scrollSinceLastFrame = 0;

std::optional<Vec2> GestureOf(Key key) {
    switch (key) {
        case Key::Left:
        case Key::A: return Vec2(-1, 0);
        case Key::Right:
        case Key::D: return Vec2(1, 0);
        case Key::Up:
        case Key::W: return Vec2(0, 1);
        case Key::Down:
        case Key::S: return Vec2(0, -1);
        // No direction makes a tap, pressed and released at the same point.
        case Key::Space: return Vec2(0, 0);
        default: return std::nullopt;
    }
}

/// False when the report has to wait, because its touch has already begun or ended in this frame.
bool Apply(const Report& report) {
    const auto touch = std::find_if(touches.begin(), touches.end(), [&](const Touch& t) { return t.id == report.id; });
    if (touch == touches.end()) {
        if (report.kind == Report::Kind::Press) {
            touches.push_back({report.id, Touch::Phase::Began, report.position, {}, report.id == keyboardTouchId});
        }
        // A move or release without a touch has nothing to change, but it counts as handled so
        // that it does not block the queue.
        return true;
    }
    if (touch->phase == Touch::Phase::Began || touch->phase == Touch::Phase::Ended) {
        return false;
    }
    // Several moves may arrive in one frame, so the delta adds them up.
    touch->delta += report.position - touch->position;
    touch->position = report.position;
    if (report.kind == Report::Kind::Release) {
        touch->phase = Touch::Phase::Ended;
    } else if (touch->delta != Vec2(0)) {
        touch->phase = Touch::Phase::Moved;
    }
    return true;
}

}  // namespace

std::span<const Touch> Input::Touches() {
    return touches;
}

bool Input::KeyPressed(Key key) {
    return pressed[ToInt(key)];
}

bool Input::KeyHeld(Key key) {
    return held[ToInt(key)];
}

Vec2 Input::PointerPosition() {
    return pointer;
}

float Input::ScrollDelta() {
    return scroll;
}

void Input::FeedPress(int id, Vec2 position) {
    reports.push_back({Report::Kind::Press, id, position});
}

void Input::FeedMove(int id, Vec2 position) {
    reports.push_back({Report::Kind::Move, id, position});
}

void Input::FeedRelease(int id, Vec2 position) {
    reports.push_back({Report::Kind::Release, id, position});
}

void Input::FeedKey(Key key, bool down) {
    // A key that is already down repeats its report while it is held, and such repeats start no
    // new press or swipe.
    const bool fresh = down && !held[ToInt(key)];
    held[ToInt(key)] = down;
    if (!fresh) {
        return;
    }
    // Kept apart from the held state, so a key that goes down and up between two frames still
    // shows as pressed.
    pressedSinceLastFrame[ToInt(key)] = true;
    if (const std::optional<Vec2> direction = GestureOf(key)) {
        constexpr float swipeShareOfWidth = 0.4f;
        const Vec2 centre = Vec2(Screen::Size()) * 0.5f;
        FeedPress(keyboardTouchId, centre);
        // On a screen 1000 pixels wide, Left swipes from x = 500 to x = 100.
        FeedRelease(keyboardTouchId, centre + *direction * (swipeShareOfWidth * static_cast<float>(Screen::Width())));
    }
}

void Input::FeedScroll(float notches) {
    scrollSinceLastFrame += notches;
}

void Input::BeginFrame() {
    pressed = std::exchange(pressedSinceLastFrame, {});
    scroll = std::exchange(scrollSinceLastFrame, 0);

    // Ended touches go first, so that a waiting press with the same id can begin in this frame.
    std::erase_if(touches, [](const Touch& touch) { return touch.phase == Touch::Phase::Ended; });
    for (Touch& touch : touches) {
        touch.phase = Touch::Phase::Stationary;
        touch.delta = {};
    }
    auto next = reports.begin();
    // The first report that has to wait also holds back those behind it, which keeps their order.
    // A press and release that arrive together show in two successive frames.
    for (; next != reports.end() && Apply(*next); ++next) {
        // Runs for moves without a touch too, so the pointer follows a mouse whose button is up.
        pointer = next->id == keyboardTouchId ? pointer : next->position;
    }
    reports.erase(reports.begin(), next);
}
