#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/physics/Collider.h"

/// Whether a query also hits trigger volumes.
enum class Triggers { Include, Ignore };

struct RayHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

/// Queries of the colliders that are switched on, and the step that reports their contacts.
/// A query sees what moved this frame, and hits no back face and nothing that it starts inside.
class Physics {
public:
    static constexpr float unlimited = std::numeric_limits<float>::infinity();

    /// The nearest hit. The direction need not be a unit vector.
    static std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float distance = unlimited,
                                         LayerMask layers = LayerMask::All(), Triggers triggers = Triggers::Include);
    /// One hit a collider, nearest first.
    static std::vector<RayHit> RaycastAll(Vec3 origin, Vec3 direction, float distance = unlimited,
                                          LayerMask layers = LayerMask::All(), Triggers triggers = Triggers::Include);
    /// Everything that an unrotated box runs into on its way, nearest first.
    static std::vector<RayHit> BoxCastAll(Vec3 centre, Vec3 halfSize, Vec3 direction, float distance,
                                          LayerMask layers = LayerMask::All(), Triggers triggers = Triggers::Include);

    /// Moves the rigid bodies, then reports entries and exits. It follows every fixed step, and may be called in one.
    static void Step(float seconds);

    static inline Vec3 gravity{0, -9.81f, 0};
};
