/*
 * Thickens a shape's coverage by stamping a disc around its edge pixels into a larger, empty
 * bitmap.
 */
#include "engine/canvas/Coverage.h"

namespace {

constexpr float opaque = 255;

/// Covers the disc around an edge pixel. The pixel's own coverage stands in for where in it the edge lies.
void Stamp(Coverage& target, IVec2 centre, float reach) {
    const IVec2 first = glm::max(centre - CeilToInt(reach), 0);
    const IVec2 last = glm::min(centre + CeilToInt(reach), target.size - 1);
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            // Full up to one pixel short of the reach, then fading to 0. With a reach of 3, a
            // distance of 2 gives 1, 2.5 gives 0.5 and 3 gives 0.
            const float covered = Clamp01(reach - glm::length(Vec2(IVec2(x, y) - centre)));
            uint8_t& value = target.values[static_cast<size_t>(y) * target.size.x + x];
            // Keeping the maximum stops overlapping discs from adding up.
            value = std::max(value, static_cast<uint8_t>(covered * opaque));
        }
    }
}

}  // namespace

Coverage Coverage::Grown(float radius, int margin) const {
    Coverage grown{size + 2 * margin, {}};
    grown.values.resize(static_cast<size_t>(grown.size.x) * grown.size.y);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const uint8_t value = At(x, y);
            if (value == 0) {
                continue;
            }
            // A full pixel with four full neighbours needs no disc: a reach of 1 fills just
            // itself. Pixels on the bitmap's border count as edge, since At gives 0 outside.
            const bool inside = std::min({value, At(x - 1, y), At(x + 1, y), At(x, y - 1), At(x, y + 1)}) == opaque;
            Stamp(grown, IVec2(x, y) + margin, inside ? 1 : radius + value / opaque);
        }
    }
    return grown;
}
