/*
 * Opens the SDL window and turns its events into calls on Input, Screen, Device and GameLoop.
 * PumpEvents drains the queue, and pointer positions pass through ToScreen on the way to Input.
 * Size changes end in RefreshSize, which keeps Screen in step with the drawable area. Full screen
 * is remembered in Store, which has to be open before the window is made for the old choice to be
 * found.
 */
#include "engine/platform/Window.h"

#include <SDL.h>

#include <algorithm>

#include "engine/GameLoop.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Store.h"

namespace {

constexpr int mouseTouchId = 0;

// Scancodes name places on the keyboard, not letters: the key marked A on a French layout gives
// Key::Q. Keys without a counterpart give nothing.
std::optional<Key> KeyOf(SDL_Scancode code) {
    const auto inRun = [code](SDL_Scancode first, Key firstKey) {
        // Relies on Key listing A to Z and F1 to F12 in unbroken runs, as SDL does: the scancode
        // of C is two past A, so it gives Key::A plus 2.
        return static_cast<Key>(ToInt(firstKey) + code - first);
    };
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) {
        return inRun(SDL_SCANCODE_A, Key::A);
    }
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) {
        return inRun(SDL_SCANCODE_F1, Key::F1);
    }
    switch (code) {
        case SDL_SCANCODE_ESCAPE: return Key::Escape;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_RETURN: return Key::Enter;
        case SDL_SCANCODE_TAB: return Key::Tab;
        case SDL_SCANCODE_GRAVE: return Key::Backquote;
        case SDL_SCANCODE_LSHIFT: return Key::LeftShift;
        case SDL_SCANCODE_RSHIFT: return Key::RightShift;
        case SDL_SCANCODE_LCTRL: return Key::Control;
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        default: return std::nullopt;
    }
}

/// SDL falls back on drivers that show nothing; those count only when the player asked for one.
bool OpenDisplay() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return false;
    }
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy");
}

}  // namespace

Window::Window(const std::string& title, IVec2 size) {
    if (!OpenDisplay()) {
        throw Error("There is no display to open a window on.");
    }
    if (SDL_Rect room; SDL_GetDisplayUsableBounds(0, &room) == 0 && room.h > 0) {
        constexpr int titleBarHeight = 48;
        // Shrinks a window that is too tall and keeps its shape, multiplying before the integer
        // division. With 768 usable pixels, 540 by 960 becomes 405 by 720. It never enlarges.
        size = size * std::min(size.y, room.h - titleBarHeight) / size.y;
    }
    // SDL reads these attributes when it creates the window, so they come first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                              SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        throw Error("This display does not offer OpenGL ES 3 ({}).", SDL_GetError());
    }
    SDL_SetWindowMinimumSize(window, 180, 320);
    if (Store::GetInt(fullScreenKey) == 1) {
        SetFullScreen(true);
    }
    RefreshSize();
}

Window::~Window() {
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::FullScreen() const {
    return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
}

void Window::SetFullScreen(bool on) {
    // Without a window manager nobody carries out a request for full screen or back, though SDL counts the window as
    // the display's size from then on. A window without a frame may have none, so it is also placed by hand: made as
    // large as the display first, and given back its old place and size afterwards. A manager that frames the window
    // puts it back itself, and placing it again would shift it by the frame.
    if (on) {
        // Decided while still a window and kept for the way back, when the frame can no longer be
        // asked about. Full screen should therefore be turned on only from a window, as F11 does,
        // or the remembered place and size would be those of the full screen.
        placedByHand = !Framed();
        SDL_GetWindowPosition(window, &windowedPosition.x, &windowedPosition.y);
        SDL_GetWindowSize(window, &windowedSize.x, &windowedSize.y);
        SDL_Rect display;
        // SDL_GetWindowDisplayIndex gives a negative number on failure; the first display is then
        // used.
        if (placedByHand && SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window), 0), &display) == 0) {
            SDL_SetWindowPosition(window, display.x, display.y);
            SDL_SetWindowSize(window, display.w, display.h);
        }
    }
    const bool changed = SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0;
    if (!changed) {
        Log::Warning("The window could not change to {}: {}", on ? "full screen" : "a window", SDL_GetError());
    }
    // True in two cases: entering failed, so the placement by hand is undone, or leaving
    // succeeded, so the old place returns. If leaving failed, the window stays as it is.
    if (placedByHand && on != changed) {
        SDL_SetWindowSize(window, windowedSize.x, windowedSize.y);
        SDL_SetWindowPosition(window, windowedPosition.x, windowedPosition.y);
    }
    // A failed switch is not stored, so the next launch does not repeat it.
    if (changed) {
        Store::SetInt(fullScreenKey, on ? 1 : 0);
    }
    RefreshSize();
}

// Where SDL cannot tell the border sizes, the window counts as having no frame.
bool Window::Framed() const {
    int top = 0, left = 0, bottom = 0, right = 0;
    return SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) == 0 && top + left + bottom + right > 0;
}

void Window::SetTitle(const std::string& title) {
    SDL_SetWindowTitle(window, title.c_str());
}

void Window::PumpEvents() {
    // SDL reports the first finger as the mouse, and turns SIGINT and SIGTERM into a quit event.
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        switch (event.type) {
            case SDL_QUIT: Device::RequestQuit(); break;
            case SDL_WINDOWEVENT: OnWindowEvent(event.window.event); break;
            case SDL_MOUSEMOTION: Input::FeedMove(mouseTouchId, ToScreen({event.motion.x, event.motion.y})); break;
            case SDL_MOUSEWHEEL: Input::FeedScroll(event.wheel.preciseY); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT) {
                    const auto feed = event.type == SDL_MOUSEBUTTONDOWN ? Input::FeedPress : Input::FeedRelease;
                    feed(mouseTouchId, ToScreen({event.button.x, event.button.y}));
                }
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // Without the repeat check a held F11 would keep switching back and forth. The key
                // still goes on to Input below.
                if (event.type == SDL_KEYDOWN && event.key.keysym.scancode == SDL_SCANCODE_F11 && !event.key.repeat) {
                    SetFullScreen(!FullScreen());
                }
                if (const std::optional<Key> key = KeyOf(event.key.keysym.scancode)) {
                    Input::FeedKey(*key, event.type == SDL_KEYDOWN);
                }
                break;
            default: break;
        }
    }
}

void Window::OnWindowEvent(int kind) {
    switch (kind) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: RefreshSize(); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: GameLoop::SetFocused(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: GameLoop::SetFocused(false); break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            // A restore also follows a maximised window, which was never minimised. Acting only on
            // a real change keeps GameLoop from being told twice.
            if (minimised != (kind == SDL_WINDOWEVENT_MINIMIZED)) {
                minimised = !minimised;
                GameLoop::SetPaused(minimised);
            }
            break;
        default: break;
    }
}

// SDL gives points from the top left, while Screen counts pixels from the picture's bottom left.
// In a window of 800 by 600 points and 1600 by 1200 pixels the picture is 675 wide at offset 462,
// so (400, 150) becomes (338, 900). Points beside the picture come out negative or past its width.
Vec2 Window::ToScreen(Vec2 windowPoint) const {
    IVec2 points;
    SDL_GetWindowSize(window, &points.x, &points.y);
    const Vec2 share = windowPoint / Vec2(points);
    return Vec2(share.x, 1 - share.y) * Vec2(Screen::WindowSize()) - Vec2(Screen::Offset());
}

void Window::RefreshSize() {
    IVec2 pixels;
    // On a high-density display the drawable has more pixels than the window has points.
    SDL_GL_GetDrawableSize(window, &pixels.x, &pixels.y);
    Screen::SetWindowSize(pixels);
}
