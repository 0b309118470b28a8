#pragma once

#include <optional>

#include "engine/physics/Collider.h"

// Exact tests of single volumes. Directions are unit vectors.

struct Impact {
    float distance = 0;
    Vec3 point;
    Vec3 normal;
};

/// Touching counts. Neither may be a mesh.
bool Overlap(const Volume& a, const Volume& b);
std::optional<Impact> CastRay(const Volume& target, const Ray& ray, float distance);
/// A mesh is tested against the moving volume's centre only.
std::optional<Impact> CastVolume(const Volume& target, const Volume& moving, Vec3 direction, float distance);
