#pragma once

#include "bake/models/Piece.h"
#include "engine/core/Value.h"
#include "engine/physics/TriangleTree.h"

/// How much of the sky a model hides from its own points.
class Occlusion {
public:
    /// `settings` is a strength, or `{strength, reach, ground}`.
    Occlusion(const Pieces& pieces, const Value& settings, bool standsOnGround);

    /// What to multiply the colour by there.
    Vec3 Light(Vec3 point, Vec3 normal) const;

private:
    float Blocked(Vec3 from, Vec3 direction) const;

    TriangleTree tree;
    float strength = 0;
    float reach = 0;
    bool ground = false;
};
