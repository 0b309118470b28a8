#include "engine/platform/Window.h"

#include <SDL.h>

#include <cstdlib>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <dlfcn.h>
#include <link.h>
#define WILDTRAIL_LEAK_CHECKS
#endif
#endif

#include "engine/platform/Screen.h"
#include "engine/platform/Store.h"
#include "support/EngineTest.h"

#ifdef WILDTRAIL_LEAK_CHECKS
/// The display's driver may keep memory of its own past the end of the video. The leak check excuses what a driver
/// library allocated, and nothing else; it can tell only while that library is loaded (see `KeepTheDisplayDriver`).
extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\n";
}
#endif

namespace {

/// Keeps the display's driver loaded until the process ends. The video unloads it when it goes, and the leak check,
/// which looks at what is lost only then, could no longer tell which library the driver's memory came from.
void KeepTheDisplayDriver() {
#ifdef WILDTRAIL_LEAK_CHECKS
    std::vector<std::string> drivers;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* found) {
            if (std::string_view(info->dlpi_name).ends_with("_dri.so")) {
                static_cast<std::vector<std::string>*>(found)->emplace_back(info->dlpi_name);
            }
            return 0;
        },
        &drivers);
    for (const std::string& driver : drivers) {
        dlopen(driver.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    }
#endif
}

class WindowTest : public EngineTest {
protected:
    WindowTest() { setenv("SDL_VIDEODRIVER", "offscreen", 1); }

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
        KeepTheDisplayDriver();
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
