/*
 * Decides what a camera's view takes in, by testing boxes against six planes drawn from its clip
 * matrix. The planes are relative to the eye, so Sees subtracts the eye from a box and Frames
 * expects that done. FindPlanes must run again whenever `toClip` changes.
 */
#include "engine/render/View.h"

#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Camera.h"

namespace {

// Tests only the corner farthest along each plane's normal; if that is behind, the whole box is. A
// box outside near a corner of the view may still pass, so the test errs towards drawing.
bool ReachesInside(const Bounds& box, std::span<const Vec4> planes) {
    return std::ranges::all_of(planes, [&](Vec4 plane) {
        const Vec3 inmost(plane.x > 0 ? box.max.x : box.min.x, plane.y > 0 ? box.max.y : box.min.y,
                          plane.z > 0 ? box.max.z : box.min.z);
        return glm::dot(Vec3(plane), inmost) + plane.w >= 0;
    });
}

}  // namespace

// `toClip` undoes the rotation but not the position, and uses `rotation`, which must therefore
// stay declared before it.
View::View(const Camera& camera)
    : eye(camera.Owner()->Position()),
      rotation(camera.Owner()->Rotation()),
      toClip(camera.ProjectionMatrix() * glm::mat4_cast(glm::conjugate(rotation))),
      bend(camera.overlay || camera.target || camera.orthographic ? WorldBend() : WorldBend::FromGlobals()),
      layers(camera.layers),
      cullDistances(camera.layerCullDistances),
      orthographic(camera.orthographic) {
    FindPlanes();
}

View::View(Vec2 size) {
    constexpr float halfDepth = 10000;
    toClip = glm::ortho(-size.x / 2, size.x / 2, -size.y / 2, size.y / 2, -halfDepth, halfDepth);
    FindPlanes();
}

void View::FindPlanes() {
    // A point is inside when each clip coordinate lies between -w and w, so both w + row and w -
    // row must give at least 0.
    const Vec4 w = glm::row(toClip, 3);
    for (int axis = 0; axis < 3; ++axis) {
        planes[2 * axis] = w + glm::row(toClip, axis);
        planes[2 * axis + 1] = w - glm::row(toClip, axis);
    }
}

float View::DistanceTo(const Bounds& bounds) const {
    // The clamp finds the box's nearest point, which is the eye itself when it is inside, giving
    // 0.
    return glm::distance(eye, glm::clamp(eye, bounds.min, bounds.max));
}

bool View::Sees(const Bounds& bounds, Layer layer) const {
    // Zero or less sets no limit for the layer.
    const float cullDistance = cullDistances[ToInt(layer)];
    if (!layers.Has(layer) || (cullDistance > 0 && DistanceTo(bounds) > cullDistance)) {
        return false;
    }

    // The offset grows with distance, so the nearest and the farthest point bound how the whole box moves.
    Vec3 low = bounds.min - eye;
    Vec3 high = bounds.max - eye;
    const Vec3 nearest = glm::clamp(Vec3(), low, high);
    const Vec3 farthest = glm::max(-low, high);
    const Vec3 leastOffset = bend.OffsetAt(glm::length(Vec2(nearest.x, nearest.z)));
    const Vec3 mostOffset = bend.OffsetAt(glm::length(Vec2(farthest.x, farthest.z)));
    low += glm::min(leastOffset, mostOffset);
    high += glm::max(leastOffset, mostOffset);

    return ReachesInside({low, high}, planes);
}

bool View::Frames(const Bounds& bounds) const {
    // The first four planes are the x and y pairs; near and far are left out.
    return ReachesInside(bounds, std::span(planes).first(4));
}

Vec3 View::ApparentMotion(Vec3 position, Vec3 velocity) const {
    constexpr float leastDepth = 0.1f;
    const Vec3 forward = rotation * Axis::forward;
    const Vec3 sight = orthographic ? forward : position - eye;
    // Takes away as much of the line of sight as cancels the forward motion. For a point 10 ahead
    // and 2 to the right that moves 5 forward, this leaves 1 to the left. The least depth keeps
    // the divisor positive beside or behind the eye.
    return velocity - sight * (glm::dot(velocity, forward) / std::max(glm::dot(sight, forward), leastDepth));
}
