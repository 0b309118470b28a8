/*
 * Estimates how open a point is by casting short rays against the model's own triangles, and
 * against a ground plane at y = 0 if asked, and blends from white to a cool shade by the result.
 */
#include "bake/models/Occlusion.h"

Occlusion::Occlusion(const Pieces& pieces, const Value& settings, bool standsOnGround)
    : tree(TriangleCorners(pieces, &Piece::occludes)) {
    constexpr float usualStrength = 0.7f;
    constexpr float longestReach = 3;
    strength = usualStrength;
    reach = std::min(glm::length(BoundsOf(pieces).Size()) / 4, longestReach);
    ground = standsOnGround;
    // A lone number sets the strength and keeps the default reach and ground.
    if (settings.IsNumber()) {
        strength = settings.Float();
        return;
    }
    settings.AllowOnly({"strength", "reach", "ground"});
    strength = settings.Get("strength", strength);
    reach = settings.Get("reach", reach);
    ground = settings.Get("ground", ground);
}

Vec3 Occlusion::Light(Vec3 point, Vec3 normal) const {
    constexpr int rays = 24;
    constexpr float goldenAngle = 2.39996f;
    constexpr Vec3 coolShade{0.22f, 0.2f, 0.36f};
    if (strength <= 0) {
        return Vec3(1);
    }
    const Quat frame = FromToRotation(Axis::up, normal);
    // Starts slightly off the surface, or rays would hit the face they leave.
    const Vec3 start = point + normal * reach * 0.02f;
    float blocked = 0;
    for (int i = 0; i < rays; ++i) {
        // The square root spreads rays evenly over a disc, so more of them point along the normal
        // and all can count alike.
        const float spread = std::sqrt((static_cast<float>(i) + 0.5f) / rays);
        const float angle = goldenAngle * static_cast<float>(i);
        const Vec3 direction(spread * std::cos(angle), std::sqrt(1 - spread * spread), spread * std::sin(angle));
        blocked += Blocked(start, frame * direction);
    }
    return Lerp(Vec3(1), coolShade, strength * blocked / rays);
}

float Occlusion::Blocked(Vec3 from, Vec3 direction) const {
    const Vec3 to = from + direction * reach;
    const std::optional<TriangleTree::Hit> hit = tree.Cast(from, to);
    float share = hit ? hit->share : 1;
    if (ground && to.y < 0 && direction.y < 0) {
        // From 0.5 down to -0.5 the ground is at share 0.5, which blocks 0.75.
        share = std::min(share, std::max(from.y, 0.0f) / (from.y - to.y));
    }
    return 1 - share * share;
}
