#pragma once

#include <memory>

class Window;

/// An OpenGL ES 3 context, current for as long as it lives. Making one raises an error when the machine has none.
class GlContext {
public:
    static std::unique_ptr<GlContext> On(Window& window);
    /// It needs no display.
    static std::unique_ptr<GlContext> Offscreen();

    virtual ~GlContext();

    virtual bool HasWindow() const = 0;
    /// Shows the window's framebuffer; off screen, waits until the drawing is done.
    virtual void Present() = 0;
};
