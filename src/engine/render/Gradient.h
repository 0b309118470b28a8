#pragma once

#include <vector>

#include "engine/core/Math.h"

class Value;

/// A colour that changes from 0 to 1. With no key it is white.
struct Gradient {
    struct Key {
        float time = 0;
        Color colour;
    };

    Color Evaluate(float time) const;

    std::vector<Key> keys;  ///< In order of time.
};

/// One colour, a list of evenly spaced "#" colours, or `[[time, colour], ...]`.
void Read(const Value& value, Gradient& gradient);
