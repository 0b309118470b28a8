#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/canvas/Area.h"

/// RGBA pixels with premultiplied alpha, top row first.
struct Bitmap {
    IVec2 size;
    std::vector<uint8_t> pixels;

    /// A smaller copy, each pixel the average of those it covers.
    Bitmap Shrunk(IVec2 smaller) const;
};

/// A drawing that an `Image` shows.
class Picture final : public Asset {
public:
    void Load(const Value& document, const Loader& loader) override;

    Vec2 size;     ///< Canvas units.
    Insets slice;  ///< The border that keeps its size when the picture is stretched, in canvas units.
    Bitmap bitmap;
};
