/*
 * Renders a model to a raster on the processor. The triangles are turned, lit at their corners and
 * put in drawing order, then scaled to the target and filled one by one into a grid of samples
 * with a depth each. The grid is three times as fine as the picture in both directions, and
 * averaging each block of nine samples smooths the edges. Colours are multiplied by their alpha
 * from the lighting onwards, which the blending in Fill relies on.
 */
#include "bake/canvas/ModelPortrait.h"

#include <limits>

#include "bake/models/Models.h"

namespace {

constexpr int samplesAcross = 3;
// The length is close to 1, so its dot product with a unit normal is about the cosine of the angle
// between them.
constexpr Vec3 towardsLight{-0.35f, 0.55f, 0.76f};
constexpr Vec3 shadeTint{0.8f, 0.76f, 0.88f}, lightTint{1.16f, 1.13f, 1.06f};

/// Its position is as seen by the viewer: x right, y up, z nearer.
struct Corner {
    Vec3 position;
    Vec4 colour;
};
using Triangle = std::array<Corner, 3>;

bool Follows(const MeshData& mesh, uint32_t vertex, const std::string& boneName) {
    // Only the vertex's first bone counts. The walk goes from it up through its parents until a
    // negative index, so a vertex on a hand also follows the arm above it.
    for (int bone = At(mesh.skin, vertex).bones[0]; bone >= 0; bone = mesh.bones[bone].parent) {
        if (mesh.bones[bone].name == boneName) {
            return true;
        }
    }
    return false;
}

/// Solid ones first, so that veils and glass have something to lie over.
std::vector<Triangle> LitTriangles(const MeshData& mesh, Quat rotation, const std::string& bone) {
    // Negating x mirrors the model and thereby reverses the winding of its triangles. The sign
    // that Fill takes as facing the viewer depends on this.
    const Vec3 facingViewer(-1, 1, 1);
    std::vector<Triangle> triangles;
    for (size_t first = 0; first + 2 < mesh.indices.size(); first += 3) {
        const auto corners = std::span(mesh.indices).subspan(first, 3);
        if (!bone.empty() && !std::ranges::all_of(corners, [&](uint32_t i) { return Follows(mesh, i, bone); })) {
            continue;
        }
        std::ranges::transform(corners, triangles.emplace_back().begin(), [&](uint32_t i) {
            const Vertex& vertex = mesh.vertices[i];
            const float lit = glm::dot(rotation * vertex.normal * facingViewer, towardsLight);
            const Color colour = vertex.colour.Unpacked();
            // The light tint is above 1, so bright colours have to be capped.
            const Vec3 shaded = glm::min(colour.Rgb() * Lerp(shadeTint, lightTint, lit), 1.0f);
            return Corner{rotation * vertex.position * facingViewer, Vec4(shaded * colour.a, colour.a)};
        });
    }
    // Only the first corner's alpha is looked at. Within both groups the mesh's order is kept;
    // nothing is sorted by depth.
    std::stable_partition(triangles.begin(), triangles.end(),
                          [](const Triangle& triangle) { return triangle[0].colour.a == 1; });
    return triangles;
}

// There must be at least one triangle. One scale serves all axes, so proportions are kept: in 300
// by 300 with a margin of 30, a model of 2 by 4 has room for factors of 120 and 60, and is drawn
// 120 by 240 around the middle.
void FitInto(std::vector<Triangle>& triangles, Vec2 size, float margin) {
    Bounds bounds{triangles.front()[0].position, triangles.front()[0].position};
    for (const Triangle& triangle : triangles) {
        std::ranges::for_each(triangle, [&](const Corner& corner) { bounds.Include(corner.position); });
    }
    const Vec2 room = (size - 2 * margin) / Vec2(bounds.Size());
    for (Triangle& triangle : triangles) {
        for (Corner& corner : triangle) {
            corner.position = (corner.position - bounds.Centre()) * std::min(room.x, room.y) + Vec3(size * 0.5f, 0);
        }
    }
}

class Samples {
public:
    explicit Samples(IVec2 size) : size(size), samples(static_cast<size_t>(size.x * size.y)) {}

    void Fill(const Triangle& triangle) {
        const auto& [a, b, c] = triangle;
        const auto cross = [](Vec2 u, Vec2 v) { return u.x * v.y - u.y * v.x; };
        const float area = cross(b.position - a.position, c.position - a.position);
        const IVec2 first = glm::max(IVec2(glm::min(glm::min(a.position, b.position), c.position)), 0);
        const IVec2 last = glm::min(IVec2(glm::max(glm::max(a.position, b.position), c.position)), size - 1);
        // Triangles seen from behind or edge-on are skipped, which also means that the divisions
        // by `area` below are never by zero.
        const bool facesViewer = area < 0;
        for (int y = first.y; facesViewer && y <= last.y; ++y) {
            for (int x = first.x; x <= last.x; ++x) {
                const Vec2 fromA = Vec2(x, y) + 0.5f - Vec2(a.position);
                // These are the weights of the corners at the sample's middle. At b itself, fromA
                // equals b - a, so ofB is 1 and the others are 0; a negative weight means that the
                // sample lies outside.
                const float ofB = cross(fromA, c.position - a.position) / area;
                const float ofC = cross(b.position - a.position, fromA) / area;
                const float ofA = 1 - ofB - ofC;
                const float depth = ofA * a.position.z + ofB * b.position.z + ofC * c.position.z;
                Sample& sample = samples[static_cast<size_t>(y) * size.x + x];
                // A greater z is nearer, and a tie keeps what was drawn first. See-through
                // triangles store their depth too, so whatever is filled later behind them is left
                // out.
                if (std::min({ofA, ofB, ofC}) >= 0 && depth > sample.depth) {
                    const Vec4 colour = ofA * a.colour + ofB * b.colour + ofC * c.colour;
                    sample = {colour + sample.colour * (1 - colour.a), depth};
                }
            }
        }
    }

    Raster Averaged() const {
        Raster raster{size / samplesAcross, {}};
        for (int pixel = 0; pixel < raster.size.x * raster.size.y; ++pixel) {
            const IVec2 corner = IVec2(pixel % raster.size.x, pixel / raster.size.x) * samplesAcross;
            Vec4 sum;
            // i / 3 is the row within the block and i % 3 the column. Samples that nothing covered
            // count as well, which makes edges partly clear.
            for (int i = 0; i < samplesAcross * samplesAcross; ++i) {
                sum += At(samples, (corner.y + i / samplesAcross) * size.x + corner.x + i % samplesAcross).colour;
            }
            const PackedColour mean = Color::From(sum / float{samplesAcross * samplesAcross});
            raster.pixels.insert(raster.pixels.end(), {mean.r, mean.g, mean.b, mean.a});
        }
        return raster;
    }

private:
    struct Sample {
        Vec4 colour;
        float depth = std::numeric_limits<float>::lowest();
    };

    IVec2 size;
    std::vector<Sample> samples;
};

}  // namespace

Raster DrawModel(const Value& request, IVec2 size, float margin, BakeContext& context) {
    request.AllowOnly({"name", "rot", "bone"});
    std::vector<Triangle> triangles = LitTriangles(BuildModel(request.Require("name"), context),
                                                   request.Get("rot", Quat()), request.Get("bone", std::string()));
    // FitInto reads the first triangle, so an empty list has to stop here.
    if (triangles.empty()) {
        request.Fail("nothing of the model is left to draw");
    }
    FitInto(triangles, size * samplesAcross, margin * samplesAcross);
    Samples samples(size * samplesAcross);
    for (const Triangle& triangle : triangles) {
        samples.Fill(triangle);
    }
    return samples.Averaged();
}
