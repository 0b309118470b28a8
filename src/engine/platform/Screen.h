#pragma once

#include "engine/core/Math.h"

/// The game's picture, in pixels. In a wide window it is a portrait strip in the middle.
class Screen {
public:
    struct Area {
        Vec2 min, max;
    };

    static IVec2 Size() { return size; }
    static int Width() { return size.x; }
    static int Height() { return size.y; }
    /// The whole window, and where the picture's bottom left corner is in it.
    static IVec2 WindowSize() { return windowSize; }
    static IVec2 Offset() { return (windowSize - size) / 2; }
    /// What a phone with this picture would have, so that a swipe is the same share of any window. Never 0.
    static float Dpi();
    /// The part that no notch or rounded corner covers.
    static Area SafeArea() { return {Vec2(0, safeInsets.x), Vec2(size) - Vec2(0, safeInsets.y)}; }

    static void SetWindowSize(IVec2 pixels);
    /// For tools: a picture of any shape, with nothing around it.
    static void SetPictureSize(IVec2 pixels) { size = windowSize = pixels; }
    static void SetSafeInsets(float bottom, float top) { safeInsets = {bottom, top}; }

private:
    static inline IVec2 size{540, 960}, windowSize{540, 960};
    static inline Vec2 safeInsets;
};
