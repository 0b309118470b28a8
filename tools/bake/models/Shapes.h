#pragma once

#include <span>
#include <string_view>

#include "bake/models/Piece.h"
#include "engine/core/Random.h"
#include "engine/core/Value.h"

/// One word of the modelling vocabulary. `size` is the value of that word in the node, and `node` holds the options.
struct ShapeKind {
    std::string_view name;
    Piece (*make)(const Value& size, const Value& node, RandomStream& random);
    std::vector<std::string_view> options;
    std::string_view gradient = "y";  ///< Which way a list of colours runs unless the node says.
    bool twoSided = false;
};

std::span<const ShapeKind> ShapeKinds();
