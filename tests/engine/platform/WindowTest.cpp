#include "engine/platform/Window.h"

#include <SDL.h>

#include <cstdlib>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#define WILDTRAIL_LEAK_CHECKS
#endif
#endif

#include "engine/platform/Screen.h"
#include "engine/platform/Store.h"
#include "support/EngineTest.h"

namespace {

class WindowTest : public EngineTest {
protected:
    WindowTest() { setenv("SDL_VIDEODRIVER", "offscreen", 1); }

private:
#ifdef WILDTRAIL_LEAK_CHECKS
    // The offscreen display's driver keeps a little memory of its own that it drops with the library when the video
    // goes, so the leak check can no longer follow it.
    __lsan::ScopedDisabler driverAllocations;
#endif

protected:
    static void PressF11(Window& window) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.scancode = SDL_SCANCODE_F11;
        SDL_PushEvent(&event);
        window.PumpEvents();
    }
};

TEST_F(WindowTest, F11SwitchesToFullScreenAndBackAndTheNextWindowBeginsAsTheLastWasLeft) {
    IVec2 windowed;
    {
        Window window("Wildtrail", {540, 960});
        EXPECT_FALSE(window.FullScreen());
        windowed = Screen::WindowSize();
        PressF11(window);
        EXPECT_TRUE(window.FullScreen());
        EXPECT_EQ(Store::GetInt(Window::fullScreenKey), 1);
        SDL_Rect display;
        SDL_GetDisplayBounds(0, &display);
        EXPECT_EQ(Screen::WindowSize(), IVec2(display.w, display.h));
        EXPECT_EQ(Screen::Offset(), IVec2((display.w - Screen::Width()) / 2, 0));
    }
    Window window("Wildtrail", {540, 960});
    EXPECT_TRUE(window.FullScreen());
    PressF11(window);
    EXPECT_FALSE(window.FullScreen());
    EXPECT_EQ(Store::GetInt(Window::fullScreenKey), 0);
    EXPECT_EQ(Screen::WindowSize(), windowed) << "the size it was made with";
    EXPECT_EQ(Screen::Offset(), IVec2(0, 0));
}

TEST(Screen, AWideWindowShowsAPortraitPictureInItsMiddle) {
    const struct {
        IVec2 window, picture, offset;
    } cases[] = {
        {{1920, 1080}, {607, 1080}, {656, 0}},
        {{540, 960}, {540, 960}, {0, 0}},
        {{768, 1024}, {768, 1024}, {0, 0}},
    };
    for (const auto& [window, picture, offset] : cases) {
        Screen::SetWindowSize(window);
        EXPECT_EQ(Screen::Size(), picture);
        EXPECT_EQ(Screen::Offset(), offset);
    }
}

}  // namespace
