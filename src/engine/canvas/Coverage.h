#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

/// How much of each pixel a shape covers, top row first.
struct Coverage {
    IVec2 size;
    std::vector<uint8_t> values;

    /// 0 outside.
    uint8_t At(int x, int y) const {
        return x >= 0 && y >= 0 && x < size.x && y < size.y ? values[static_cast<size_t>(y) * size.x + x] : 0;
    }
    /// The shape thickened by `radius` pixels with round corners, with `margin` more pixels on every side.
    Coverage Grown(float radius, int margin) const;
};
