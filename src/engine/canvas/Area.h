#pragma once

#include "engine/core/Math.h"

class Value;

/// Margins. Authored as one number, as [horizontal, vertical] or as [left, top, right, bottom].
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    Vec2 Total() const { return {left + right, top + bottom}; }
    bool operator==(const Insets&) const = default;
};

/// An upright rectangle; y grows upwards.
struct Area {
    Vec2 min, max;

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) * 0.5f; }
    /// The point at a share of each side: (0, 0) is the bottom left corner, (1, 1) the top right.
    Vec2 At(Vec2 share) const { return min + Size() * share; }
    Area Inset(const Insets& by) const { return {min + Vec2(by.left, by.bottom), max - Vec2(by.right, by.top)}; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    bool operator==(const Area&) const = default;
};

void Read(const Value& value, Insets& result);
/// A share of a rectangle: [x, y], or center, top, bottom, left, right, top_left, top_right, bottom_left, bottom_right.
Vec2 ReadSpot(const Value& value);
