/*
 * Bakes an authored sky into one mesh of coloured vertices around a viewer at the origin.
 * SkyPainter does its work in its constructor: the dome goes in first, then the glows, then the
 * rings of models, so that later triangles paint over earlier ones. The helpers append to the
 * shared mesh and close a part of it with EndPart. Light and haze are worked into the vertex
 * colours, and BakeSky emits the result under the source's name.
 */
#include <meshoptimizer.h>

#include "bake/dressing/Dressing.h"
#include "bake/models/Models.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/render/Gradient.h"

namespace {

// Distance of the dome, the glows and the feet of ring models from the middle. AddRing scales its
// models by it too, so a change here leaves the angles that the viewer sees as they were.
constexpr float radius = 1000;
constexpr int domeSides = 24;

Vec3 Towards(float azimuth, float elevation) {
    return FromEuler({-elevation, azimuth, 0}) * Axis::forward;
}

float ElevationOf(Vec3 point) {
    return glm::degrees(std::atan2(point.y, glm::length(Vec2(point.x, point.z))));
}

/// Paints a sky as one mesh whose triangles come in the order in which they cover each other.
class SkyPainter {
public:
    // The order of these loops is the order of painting. Vertices are renumbered last, which
    // rewrites the indices in place but neither moves nor drops one, so the ranges of the parts
    // stay valid.
    SkyPainter(const Value& body, BakeContext& context) : context(context), air(body.Require("air").As<Gradient>()) {
        AddDome();
        for (const Value& glow : body["glows"].Items()) {
            AddGlow(glow);
        }
        for (const Value& ring : body["rings"].Items()) {
            AddRing(ring);
        }
        // Drops the vertices of whatever faces away.
        mesh.vertices.resize(meshopt_optimizeVertexFetch(mesh.vertices.data(), mesh.indices.data(), mesh.indices.size(),
                                                         mesh.vertices.data(), mesh.vertices.size(), sizeof(Vertex)));
    }

    MeshData mesh;

private:
    /// Joins each row of `across` vertices, from `first` on, to the next.
    void Stitch(uint32_t first, uint32_t across) {
        // Runs to the end of the mesh, so the rows must be the last vertices added. The top row
        // starts no quads, as nothing follows it.
        for (uint32_t a = first; a + across < mesh.vertices.size(); ++a) {
            // The last vertex of a row joins back to its first: with 24 across and `first` 0, a =
            // 23 gives b = 0.
            const uint32_t b = (a - first + 1) % across == 0 ? a + 1 - across : a + 1;
            mesh.indices.insert(mesh.indices.end(), {a, b, b + across, a, b + across, a + across});
        }
        EndPart();
    }

    /// Makes a part of the triangles since the last one, so that it can be culled by itself.
    void EndPart() {
        // Parts lie end to end, so a new one starts where the last one stopped.
        const uint32_t first = mesh.parts.empty() ? 0 : mesh.parts.back().firstIndex + mesh.parts.back().indexCount;
        mesh.parts.push_back({first, static_cast<uint32_t>(mesh.indices.size()) - first});
    }

    // One row of vertices at each key of the air, and one at either pole, so the colours between
    // two rows blend just as between two keys. The 24 vertices of a pole's row share one point.
    void AddDome() {
        std::vector<float> elevations{-90};
        std::ranges::transform(air.keys, std::back_inserter(elevations), &Gradient::Key::time);
        elevations.push_back(90);
        for (const float elevation : elevations) {
            for (int side = 0; side < domeSides; ++side) {
                mesh.vertices.push_back({.position = Towards(360.0f * side / domeSides, elevation) * radius,
                                         .colour = air.Evaluate(elevation)});
            }
        }
        Stitch(0, domeSides);
    }

    /// A sun or a halo: `at` an azimuth and an elevation, with `colours` by degrees from its middle.
    void AddGlow(const Value& glow) {
        glow.AllowOnly({"at", "colours"});
        const Vec2 at = glow.Require("at").As<Vec2>();
        const Quat facing = LookRotation(Towards(at.x, at.y));
        const auto first = static_cast<uint32_t>(mesh.vertices.size());
        const auto colours = glow.Require("colours").As<Gradient>();
        for (const auto& [degrees, colour] : colours.keys) {
            for (int side = 0; side < domeSides; ++side) {
                // Tilts a point off the forward axis by the key's degrees, spins it round that
                // axis, then turns the axis towards `at`. Nothing is drawn inside the first key,
                // so a filled disc needs one at 0.
                const Quat around = facing * AngleAxis(360.0f * side / domeSides, Axis::forward);
                mesh.vertices.push_back({.position = around * Towards(0, degrees) * radius, .colour = colour});
            }
        }
        Stitch(first, domeSides);
    }

    /// Models all round the horizon, whose units are degrees as seen from the middle.
    void AddRing(const Value& ring) {
        ring.AllowOnly({"put", "count", "at", "elevation", "scale", "haze", "mist", "drifts", "seed"});
        std::vector<MeshData> models;
        for (const Value& name : ring.Require("put").Items()) {
            models.push_back(BuildModel(name, context));
        }
        RandomStream random(ring.Get("seed", 1));
        std::vector<float> azimuths = ring.Get("at", std::vector<float>());
        for (int i = 0, count = ring.Get("count", 0); i < count; ++i) {
            // Each model strays up to 0.3 of a step from its even place: with a count of 4, the
            // second stands between 63 and 117 degrees, and neighbours stay at least 36 apart.
            azimuths.push_back(360.0f * (static_cast<float>(i) + random.Float(-0.3f, 0.3f)) /
                               static_cast<float>(count));
        }
        const Vec2 elevations = ring.Get("elevation", Vec2());
        const Vec2 scales = ring.Get("scale", Vec2(1));
        for (size_t i = 0; i < azimuths.size(); ++i) {
            const Vec3 position = Towards(azimuths[i], random.Float(elevations.x, elevations.y)) * radius;
            // One degree at distance `radius` is about 17.45 long, which makes a model's unit look
            // one degree wide.
            const Vec3 scale(random.Float(scales.x, scales.y) * glm::radians(radius));
            MeshData placed;
            AppendModel(placed, models[i % models.size()],
                        ComposeMatrix(position, AngleAxis(azimuths[i] + 180, Axis::up), scale));
            AddSilhouette(placed, ring, AngleAxis(azimuths[i], Axis::up));
        }
    }

    // Flattens one placed model into the sky: shades and veils its vertices, then adds the
    // triangles that face the middle, from the farthest to the nearest.
    void AddSilhouette(const MeshData& model, const Value& ring, Quat bearing) {
        // The light turns with the bearing, so a model is lit from the same side of the view
        // wherever it stands on the ring.
        const Vec3 toLight = bearing * glm::normalize(Vec3(-0.75f, 0.55f, -0.35f));
        const float haze = ring.Get("haze", 0.0f);
        const Vec2 mist = ring.Get("mist", Vec2(-90, -89));
        const auto first = static_cast<uint32_t>(mesh.vertices.size());
        for (Vertex vertex : model.vertices) {
            // Unit normals give 0.72 to 1.12; a full glow brings that to 1, the model's own
            // colour.
            const float light = Lerp(0.92f + 0.2f * glm::dot(vertex.normal, toLight), 1, vertex.glow / 255.0f);
            const float elevation = ElevationOf(vertex.position);
            const Color lit = Brightened(vertex.colour.Unpacked(), light);
            // At mist.x and below the air hides the model's colour wholly, and from mist.y up
            // `haze` of the air remains. With a haze of 0.4 and mist from 0 to 10, an elevation of
            // 5 gives 0.7.
            const float veil = Lerp(1, haze, InverseLerp(mist.x, mist.y, elevation));
            vertex.colour = Lerp(lit, air.Evaluate(elevation).WithAlpha(lit.a), veil);
            vertex.normal = Axis::up;
            vertex.uv = {};
            vertex.sway = PackedColour::Pack(ring.Get("drifts", 0.0f));
            mesh.vertices.push_back(vertex);
        }

        // Keyed by three times the distance of a triangle's middle along the bearing; the factor
        // does not change the order. A multimap keeps triangles of equal distance.
        std::multimap<float, size_t, std::greater<>> farthestFirst;
        for (size_t i = 0; i < model.indices.size(); i += 3) {
            const auto corner = [&](size_t k) { return model.vertices[model.indices[i + k]].position; };
            // Keeps a triangle if its front is turned to the origin. Those seen edge-on go too.
            if (glm::dot(glm::cross(corner(1) - corner(0), corner(2) - corner(0)), corner(0)) < 0) {
                farthestFirst.emplace(glm::dot(corner(0) + corner(1) + corner(2), bearing * Axis::forward), i);
            }
        }
        for (const auto& [distance, i] : farthestFirst) {
            for (size_t k = 0; k < 3; ++k) {
                mesh.indices.push_back(first + model.indices[i + k]);
            }
        }
        EndPart();
    }

    BakeContext& context;
    Gradient air;  ///< By degrees of elevation.
};

void BakeSky(const Source& source, BakeContext& context) {
    source.body.AllowOnly({"air", "glows", "rings"});
    context.Emit("Mesh", source.name, SkyPainter(source.body, context).mesh.ToValue());
}

}  // namespace

REGISTER_CACHED_BAKER("sky", BakeSky, "tools/bake/dressing/SkyBaker.cpp", "tools/bake/models",
                      "src/engine/render/MeshData.cpp", "src/engine/render/Vertex.h");
