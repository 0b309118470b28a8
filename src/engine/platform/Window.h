#pragma once

#include <string>

#include "engine/core/Math.h"

struct SDL_Window;

/// The desktop window, ready for an OpenGL ES 3 context. It feeds `Input`, `Screen` and the application's events.
/// F11 switches it between full screen and a window, and a later launch begins as the last one was left.
class Window {
public:
    /// The stored setting that remembers full screen, 1 or 0.
    static constexpr char fullScreenKey[] = "FullScreen";

    /// Raises an error with a plain sentence when there is no display.
    Window(const std::string& title, IVec2 size);
    Window(const Window&) = delete;
    ~Window();

    SDL_Window* Handle() const { return window; }
    bool Minimised() const { return minimised; }
    bool FullScreen() const;
    /// Fills the whole display, where the game's picture is centred as in any wide window, or goes back.
    void SetFullScreen(bool on);
    void SetTitle(const std::string& title);
    void PumpEvents();

private:
    Vec2 ToScreen(Vec2 windowPoint) const;
    void OnWindowEvent(int kind);
    void RefreshSize();
    bool Framed() const;

    SDL_Window* window = nullptr;
    bool minimised = false;
    bool placedByHand = false;             ///< The last full screen was also made by moving and sizing the window.
    IVec2 windowedPosition, windowedSize;  ///< In points, as the window last was before full screen.
};
