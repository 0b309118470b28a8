#include "engine/render/Graphics.h"

#include <GLES3/gl3.h>

#include "engine/platform/Screen.h"
#include "engine/render/FramePainter.h"
#include "engine/render/Framebuffer.h"
#include "engine/render/GlContext.h"

namespace {

/// What a wide window shows on either side of the game.
constexpr Color surround{0.05f, 0.09f, 0.1f};
constexpr float smallestRenderScale = 0.1f;
/// Every OpenGL ES 3 device offers four.
constexpr int smoothSamples = 4;
/// A run's frame has 40,000 to 50,000 triangles, so its pixels are begun while most of them are still to come.
constexpr int softwareHandOver = 4096;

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

/// Four samples a pixel multiply a software renderer's work on every edge and its memory; a filter pass costs it far
/// less. A graphics card does them almost for free, and works through what it is given on its own.
void SuitDevice() {
    const std::string device = Graphics::DeviceName();
    const bool software = device.find("llvmpipe") != std::string::npos || device.find("softpipe") != std::string::npos;
    Graphics::SetEdgeSmoothing(software ? Graphics::Smoothing::Filter : Graphics::Smoothing::Samples);
    session->frame.HandOverEvery(software ? softwareHandOver : 0);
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
    SuitDevice();
}

void Graphics::OpenOffscreen() {
    Close();
    session = new Session{GlContext::Offscreen()};
    SuitDevice();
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

Graphics::Smoothing Graphics::EdgeSmoothing() {
    return Framebuffer::SmoothSamples() > 1 ? Smoothing::Samples : Smoothing::Filter;
}

void Graphics::SetEdgeSmoothing(Smoothing smoothing) {
    Framebuffer::SetSmoothSamples(smoothing == Smoothing::Samples ? smoothSamples : 1);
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
