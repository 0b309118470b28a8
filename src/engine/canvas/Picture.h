#pragma once

#include "engine/canvas/Area.h"
#include "engine/render/Texture.h"

/// A drawing that an `Image` shows, and that a material can use as a texture. Its bottom row comes first.
class Picture final : public Texture {
public:
    void Load(const Value& document, const Loader& loader) override;

    bool IsSliced() const { return slice != Insets{}; }

    Vec2 extent;   ///< Canvas units.
    Insets slice;  ///< The border that keeps its size when the picture is stretched, in canvas units.
};
