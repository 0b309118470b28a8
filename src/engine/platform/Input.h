#pragma once

#include <span>

#include "engine/core/Math.h"
#include "engine/core/NamedEnum.h"

NAMED_ENUM(Key, Escape, Space, Enter, Tab, Backquote, LeftShift, RightShift, Control, Left, Right, Up, Down, A, B, C, D,
           E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10,
           F11, F12);

/// A finger on the screen, or the mouse while its button is held. Pixels, from the bottom left of the game's picture.
struct Touch {
    /// A touch shows one phase a frame, so even the quickest tap is `Began` in one frame and `Ended` in the next.
    enum class Phase { Began, Moved, Stationary, Ended };

    int id = 0;
    Phase phase = Phase::Began;
    Vec2 position;
    Vec2 delta;  ///< Since the last frame; it can be non-zero in the `Ended` phase.
    /// A swipe or tap made by a key. It goes to whatever takes gestures, and never presses a button.
    bool fromKeyboard = false;
};

/// This frame's touches and keys.
class Input {
public:
    static std::span<const Touch> Touches();
    static bool KeyPressed(Key key);  ///< It went down in this frame.
    static bool KeyHeld(Key key);
    static bool BackPressed() { return KeyPressed(Key::Escape); }
    static Vec2 PointerPosition();  ///< The mouse, held or not, or the last touch.
    static float ScrollDelta();     ///< Notches of the wheel; up is positive.

    // What the device reports. It shows from the next frame on.
    static void FeedPress(int id, Vec2 position);
    static void FeedMove(int id, Vec2 position);
    static void FeedRelease(int id, Vec2 position);
    static void FeedKey(Key key, bool down);
    static void FeedScroll(float notches);

    static void BeginFrame();
};
