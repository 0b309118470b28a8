/*
 * Paints a top-down picture of the shade on a kit's ground. Cast projects each triangle of a prop
 * into two layers, the shadow thrown by the sun and the footprint of low parts, and Fill
 * rasterises them. ToValue blurs and mixes both with a faint mottle, so it belongs after the last
 * Cast.
 */
#include "bake/dressing/ShadeMap.h"

#include <glm/gtc/noise.hpp>

#include "engine/render/Texture.h"

namespace {

constexpr float width = 32;
constexpr int pixelsPerUnit = 6;
/// What is lower than this darkens the ground around it, wherever the sun is.
constexpr float footprintHeight = 1.2f;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Faint patches, so that open ground is not one flat colour.
float Mottle(Vec2 pixel) {
    // In units; at 6 pixels per unit a patch measures about 10 by 24 pixels.
    constexpr Vec2 patchSize{1.7f, 4};
    constexpr float strength = 0.1f;
    return strength *
           glm::smoothstep(0.1f, 0.4f, glm::simplex(pixel / (patchSize * static_cast<float>(pixelsPerUnit))));
}

}  // namespace

// The slant is the sideways shift per unit of height: a direction of (1, -2, 0) gives 0.5 along x.
// The sun must point downwards, as a y of 0 would divide by zero.
ShadeMap::ShadeMap(const KitLayout& layout, Vec3 sunDirection)
    : layout(layout),
      slant(Vec2(sunDirection.x, sunDirection.z) / -sunDirection.y),
      size(Vec2(width, static_cast<float>(layout.rows) * KitLayout::rowLength) * static_cast<float>(pixelsPerUnit)),
      sunShadow(static_cast<size_t>(size.x) * size.y),
      footprints(sunShadow) {}

// The track's middle maps to u = 0.5, so x from -16 to 16 fills the picture. Places outside are
// not clamped.
Vec2 ShadeMap::UvOf(Vec2 place, const KitLayout& layout) {
    return {place.x / width + 0.5f, place.y / (static_cast<float>(layout.rows) * KitLayout::rowLength)};
}

void ShadeMap::Cast(const MeshData& mesh, const Mat4& shape, Vec2 place) {
    for (size_t first = 0; first < mesh.indices.size(); first += 3) {
        std::array<Vec2, 3> below, thrown;
        float highest = 0;
        for (size_t i = 0; i < 3; ++i) {
            const Vec3 point = shape * Vec4(mesh.vertices[mesh.indices[first + i]].position, 1);
            below[i] = place + Vec2(point.x, point.z);
            // Parts below the foot are treated as lying on the ground, or their shadow would shift
            // towards the sun.
            thrown[i] = below[i] + slant * std::max(point.y, 0.0f);
            highest = std::max(highest, point.y);
        }
        Fill(sunShadow, thrown);
        if (highest < footprintHeight) {
            Fill(footprints, below);
        }
    }
}

void ShadeMap::Fill(Layer& layer, const std::array<Vec2, 3>& places) const {
    const auto pixel = [&](int i) { return UvOf(places[i], layout) * Vec2(size) - 0.5f; };
    const Vec2 a = pixel(0), b = pixel(1), c = pixel(2);
    // Its sign makes the edge tests work for either winding, and a triangle without area is
    // skipped.
    const float turn = Cross(b - a, c - a);
    const IVec2 low = glm::max(IVec2(glm::ceil(glm::min(a, glm::min(b, c)))), 0);
    const IVec2 high = glm::min(IVec2(glm::floor(glm::max(a, glm::max(b, c)))), size - 1);
    for (int y = low.y; turn != 0 && y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            const Vec2 p(x, y);
            if (Cross(b - a, p - a) * turn >= 0 && Cross(c - b, p - b) * turn >= 0 && Cross(a - c, p - c) * turn >= 0) {
                // Sets rather than adds, so overlapping triangles do not darken twice.
                layer[y * size.x + x] = 1;
            }
        }
    }
}

// Averages along x, then along y, repeating edge pixels. Each pass needs a fresh layer, since
// writing in place would feed blurred pixels into their neighbours.
ShadeMap::Layer ShadeMap::Blurred(Layer layer, int radius) const {
    for (const IVec2& step : {IVec2(1, 0), IVec2(0, 1)}) {
        Layer blurred(layer.size());
        for (int i = 0; i < Count(layer); ++i) {
            for (int reach = -radius; reach <= radius; ++reach) {
                const IVec2 from = glm::clamp(IVec2(i % size.x, i / size.x) + step * reach, IVec2(), size - 1);
                blurred[i] += layer[from.y * size.x + from.x] / static_cast<float>(2 * radius + 1);
            }
        }
        layer = std::move(blurred);
    }
    return layer;
}

Value ShadeMap::ToValue() const {
    // Shadows die away at the picture's edges, where the next kit's know nothing of them.
    constexpr float fadePixels = 2 * pixelsPerUnit;
    constexpr int levelStep = 5;
    const Layer sun = Blurred(sunShadow, 1);
    const Layer contact = Blurred(footprints, 3);
    Value::Bytes pixels(sun.size());
    for (int i = 0; i < Count(pixels); ++i) {
        const IVec2 at(i % size.x, i / size.x);
        // A pixel 3 from the edge keeps 3 / 12 of its darkness and the outermost none, which gives
        // GroundBuilder::AddFace its clear corner.
        const int fromEdge = std::min({at.x, at.y, size.x - 1 - at.x, size.y - 1 - at.y});
        const float darkness =
            Clamp01(0.75f * sun[i] + 0.45f * contact[i] + Mottle(at)) * Clamp01(fromEdge / fadePixels);
        // Rounds down to multiples of 5, so 203 becomes 200, leaving fewer distinct levels to
        // compress.
        pixels[i] = PackedColour::Pack(darkness) / levelStep * levelStep;
    }
    return Value::Map{
        {"size", Vec2(size)}, {"pixels", Texture::Compress(pixels)}, {"coverage", true}, {"mipmaps", true}};
}
