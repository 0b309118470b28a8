#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

/// RGBA pixels with premultiplied alpha, bottom row first.
struct Raster {
    IVec2 size;
    std::vector<uint8_t> pixels;

    /// Lays the drawing over its own silhouette, thickened by `radius` and lowered by `drop` pixels.
    void Underlay(float radius, int drop, Color colour);
};

/// Draws a whole SVG document at this many pixels to one of its units. Raises an error when it is malformed.
Raster DrawSvg(const std::string& document, float pixelsPerUnit);
