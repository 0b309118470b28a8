#pragma once

#include <string>

#include "engine/core/Math.h"

struct SDL_Window;

/// The desktop window, ready for an OpenGL ES 3 context. It feeds `Input`, `Screen` and the application's events.
class Window {
public:
    /// Raises an error with a plain sentence when there is no display.
    Window(const std::string& title, IVec2 size);
    Window(const Window&) = delete;
    ~Window();

    SDL_Window* Handle() const { return window; }
    bool Minimised() const { return minimised; }
    void SetTitle(const std::string& title);
    void PumpEvents();

private:
    Vec2 ToScreen(Vec2 windowPoint) const;
    void OnWindowEvent(int kind);
    void RefreshSize();

    SDL_Window* window = nullptr;
    bool minimised = false;
};
