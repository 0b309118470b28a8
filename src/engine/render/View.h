#pragma once

#include <array>

#include "engine/render/WorldBend.h"
#include "engine/scene/Layer.h"

class Camera;

/// What one camera sees at one moment.
struct View {
    explicit View(const Camera& camera);
    /// A flat view of the rectangle of that size around the origin.
    explicit View(Vec2 size);

    /// Whether something on that layer is near enough and, once it is bent, inside the frame.
    bool Sees(const Bounds& bounds, Layer layer) const;
    /// Whether a box, given relative to the eye, is within the four sides of the view at any distance.
    bool Frames(const Bounds& bounds) const;
    float DistanceTo(const Bounds& bounds) const;
    /// The velocity across the view that looks the same as this one does in perspective.
    Vec3 ApparentMotion(Vec3 position, Vec3 velocity) const;

    Vec3 eye;
    Quat rotation;
    Mat4 toClip;  ///< From positions relative to the eye.
    WorldBend bend;
    LayerMask layers = LayerMask::All();
    std::array<float, layerCount> cullDistances{};
    bool orthographic = true;

private:
    void FindPlanes();

    std::array<Vec4, 6> planes;  ///< Relative to the eye, facing inwards.
};
