#pragma once

#include <cstdint>

#include "engine/core/Math.h"

/// A colour in four bytes.
struct PackedColour {
    PackedColour() = default;
    PackedColour(Color colour) : r(Pack(colour.r)), g(Pack(colour.g)), b(Pack(colour.b)), a(Pack(colour.a)) {}

    static constexpr uint8_t Pack(float channel) { return static_cast<uint8_t>(Clamp01(channel) * 255 + 0.5f); }
    Color Unpacked() const { return Color::From(Vec4(r, g, b, a) / 255.0f); }
    bool operator==(const PackedColour&) const = default;

    uint8_t r = 255, g = 255, b = 255, a = 255;
};

/// The corner of every triangle that is drawn. It has no padding, so equal vertices are equal byte for byte.
struct Vertex {
    Vec3 position;
    Vec3 normal = Axis::up;
    Vec2 uv;
    PackedColour colour;
    uint8_t glow = 0;  ///< 255 shows the colour as it is, whatever the light: lamps, eyes, windows.
    uint8_t sway = 0;  ///< How far the wind or the waves move it.
    uint16_t spare = 0;
};
