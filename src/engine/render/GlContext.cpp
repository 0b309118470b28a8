/*
 * Makes an OpenGL ES 3 context current, on an SDL window or through EGL with no surface at all.
 * The two factories at the end return it ready for drawing, or an error leaves them. On
 * destruction the driver's context goes first, and the base destructor then disowns the names made
 * in it.
 */
#include "engine/render/GlContext.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>
#include <SDL.h>

#include "engine/core/Error.h"
#include "engine/platform/Window.h"
#include "engine/render/GlName.h"

namespace {

class WindowContext final : public GlContext {
public:
    explicit WindowContext(SDL_Window* window) : window(window) {
        // SDL reads these attributes as it creates the context, so they have to be set before that
        // call.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        context = SDL_GL_CreateContext(window);
        if (!context) {
            throw Error("This machine's graphics driver does not offer OpenGL ES 3 ({}).", SDL_GetError());
        }
        // The game paces itself at 60 frames a second. Waiting for the monitor helps only when that agrees.
        SDL_DisplayMode mode;
        const bool known = SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode) == 0;
        // -1 asks for adaptive sync, which shows a late frame at once. A monitor at 59 to 61 Hz
        // gets it; one at 144 Hz, or of unknown mode, gets 0 and no waiting.
        SDL_GL_SetSwapInterval(known && std::abs(mode.refresh_rate - 60) <= 1 ? -1 : 0);
    }
    ~WindowContext() override { SDL_GL_DeleteContext(context); }

    bool HasWindow() const override { return true; }
    void Present() override { SDL_GL_SwapWindow(window); }

private:
    SDL_Window* window;
    SDL_GLContext context = nullptr;
};

class OffscreenContext final : public GlContext {
public:
    OffscreenContext() : display(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) {
        const EGLint wanted[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
        if (eglInitialize(display, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API)) {
            // With no surface there is no default framebuffer either, so no config is needed and
            // drawing has to go to framebuffer objects.
            context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, wanted);
        }
        if (context == EGL_NO_CONTEXT || !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
            throw Error("This machine's graphics driver does not offer OpenGL ES 3 off screen.");
        }
    }
    ~OffscreenContext() override {
        // A context that is still current would merely be marked for deletion, so it is let go
        // first.
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(display, context);
    }

    bool HasWindow() const override { return false; }
    void Present() override { glFinish(); }

private:
    EGLDisplay display;
    EGLContext context = EGL_NO_CONTEXT;
};

}  // namespace

std::unique_ptr<GlContext> GlContext::On(Window& window) {
    return std::make_unique<WindowContext>(window.Handle());
}

std::unique_ptr<GlContext> GlContext::Offscreen() {
    return std::make_unique<OffscreenContext>();
}

GlContext::~GlContext() {
    GlName::ForgetAll();
}
