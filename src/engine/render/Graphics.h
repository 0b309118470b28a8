#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/render/Snapshot.h"

class DrawList;
class Window;

/// Draws the running cameras and the canvas. Nothing else in the engine needs it to be open.
class Graphics {
public:
    struct Counters {
        int drawCalls = 0;
        int triangles = 0;
    };

    // Both raise an error with a plain sentence when there is no OpenGL ES 3.
    static void Open(Window& window);
    static void OpenOffscreen();
    static void Close();  ///< Before the window goes.
    static bool IsOpen();
    static std::string DeviceName();  ///< Empty while closed.

    /// Draws a frame and shows it. Off screen, which it opens if nothing is open, it waits for the picture instead.
    static void Draw();
    /// Draws a frame and reads it back: the whole window, at a multiple of its size.
    static Snapshot Capture(int multiplier = 1);
    /// Saves the next frame that is drawn as a PNG file.
    static void RequestScreenshot(std::string path, int multiplier = 1);
    static Counters LastFrame();
    /// What the device holds for textures and for the pictures and buffers that cameras draw in, in bytes.
    static size_t PictureBytes();

    /// How the edges of what cameras draw are smoothed: by four samples a pixel, or by a filter over the picture that
    /// they drew. The filter costs a software renderer far less, and blurs thin things a little.
    enum class Smoothing { Samples, Filter };
    static Smoothing EdgeSmoothing();
    /// Chosen for the device each time one opens: the filter where the renderer is a software one.
    static void SetEdgeSmoothing(Smoothing smoothing);

    /// The share of the screen's resolution at which cameras draw, overlays aside.
    static float RenderScale();
    static void SetRenderScale(float scale);

    /// Raised at the start of each frame that is drawn. A list submitted then must last until the frame ends.
    static inline Event<> collecting;
    /// Raised as it closes, while what the device holds can still be read back.
    static inline Event<> closing;
    static void Submit(const DrawList& list);
};
