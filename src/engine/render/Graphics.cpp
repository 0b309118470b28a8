#include "engine/render/Graphics.h"

#include <GLES3/gl3.h>

#include "engine/platform/Screen.h"
#include "engine/render/FramePainter.h"
#include "engine/render/GlContext.h"

namespace {

/// What a wide window shows on either side of the game.
constexpr Color surround{0.05f, 0.09f, 0.1f};
constexpr float smallestRenderScale = 0.1f;

struct ScreenshotRequest {
    std::string path;
    int multiplier;
};

struct Session {
    std::unique_ptr<GlContext> context;
    FramePainter frame;
};

// Not a smart pointer: a session still open when the process ends must not call into a driver that has gone.
Session* session = nullptr;
float renderScale = 1;
std::vector<const DrawList*> submitted;
std::vector<ScreenshotRequest> screenshots;

void Paint(int multiplier) {
    if (!session) {
        Graphics::OpenOffscreen();
    }
    submitted.clear();
    Graphics::collecting.Raise();
    session->frame.Paint(Screen::Size() * multiplier, renderScale, submitted);
}

void CopyToWindow() {
    const IVec2 size = Screen::Size();
    const IVec2 low = Screen::Offset();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    if (Screen::WindowSize() != size) {
        glClearColor(surround.r, surround.g, surround.b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glBlitFramebuffer(0, 0, size.x, size.y, low.x, low.y, low.x + size.x, low.y + size.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
}

Snapshot ReadBack(IVec2 size) {
    Snapshot picture(size, Color::Black());
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    const auto row = [&](int y) { return picture.pixels.begin() + static_cast<ptrdiff_t>(y) * size.x; };
    for (int y = 0; y < size.y / 2; ++y) {
        std::swap_ranges(row(y), row(y + 1), row(size.y - 1 - y));
    }
    for (PackedColour& pixel : picture.pixels) {
        pixel.a = UINT8_MAX;
    }
    return picture;
}

}  // namespace

void Graphics::Open(Window& window) {
    Close();
    session = new Session{GlContext::On(window)};
}

void Graphics::OpenOffscreen() {
    Close();
    session = new Session{GlContext::Offscreen()};
}

void Graphics::Close() {
    if (session) {
        closing.Raise();
    }
    delete std::exchange(session, nullptr);
}

bool Graphics::IsOpen() {
    return session != nullptr;
}

std::string Graphics::DeviceName() {
    return session ? reinterpret_cast<const char*>(glGetString(GL_RENDERER)) : "";
}

void Graphics::Draw() {
    for (const ScreenshotRequest& request : std::exchange(screenshots, {})) {
        Guarded([&] { Capture(request.multiplier).SavePng(request.path); });
    }
    Paint(1);
    if (session->context->HasWindow()) {
        CopyToWindow();
    }
    session->context->Present();
}

Snapshot Graphics::Capture(int multiplier) {
    multiplier = std::max(multiplier, 1);
    Paint(multiplier);
    Snapshot window(Screen::WindowSize() * multiplier, surround);
    window.Paste(ReadBack(Screen::Size() * multiplier), Screen::Offset() * multiplier);
    return window;
}

void Graphics::RequestScreenshot(std::string path, int multiplier) {
    screenshots.push_back({std::move(path), multiplier});
}

Graphics::Counters Graphics::LastFrame() {
    return session ? session->frame.Counters() : Counters();
}

size_t Graphics::PictureBytes() {
    return GlName::HeldBytes();
}

float Graphics::RenderScale() {
    return renderScale;
}

void Graphics::SetRenderScale(float scale) {
    renderScale = Clamp(scale, smallestRenderScale, 1);
}

void Graphics::Submit(const DrawList& list) {
    submitted.push_back(&list);
}
