#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

/// Triangles arranged for casting rays at them.
class TriangleTree {
public:
    struct Hit {
        float share = 0;  ///< Of the way from the ray's start to its end.
        Vec3 normal;
    };

    /// Three corners a triangle, clockwise as seen from its front.
    explicit TriangleTree(std::vector<Vec3> corners);
    ~TriangleTree();

    /// The first front face on the way.
    std::optional<Hit> Cast(Vec3 from, Vec3 to) const;

private:
    struct Index;

    std::unique_ptr<Index> index;
};
