#pragma once

#include <functional>

/// One frame of everything, in its fixed order. It needs no window, no graphics and no sound device.
class GameLoop {
public:
    static constexpr float frameSeconds = 1.0f / 60;

    /// `draw`, when given, is called at the moment of the frame when the picture is ready to be drawn.
    static void Frame(float realSeconds = frameSeconds, const std::function<void()>& draw = {});

    static void SetFocused(bool focused);
    static void SetPaused(bool paused);
    /// Tells every component, disables and destroys them all, and writes the store for the last time.
    static void Quit();
};
