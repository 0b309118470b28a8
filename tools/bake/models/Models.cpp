/*
 * Turns a model description into a mesh. The description is composed into pieces and a skeleton,
 * and each triangle corner is then written as a vertex of its own, with a normal, baked light and
 * skin. Morphs compose the model again with changed parameters and store the difference. Until
 * corners are merged, vertices, skin and blend shapes are parallel lists with one entry a corner,
 * so the merging has to come last.
 */
#include "bake/models/Models.h"

#include <meshoptimizer.h>

#include <numeric>

#include "bake/models/Composer.h"
#include "bake/models/Occlusion.h"
#include "engine/core/Strings.h"

namespace {

struct Composition {
    Pieces pieces;
    Skeleton skeleton;
};

Composition Compose(const Value& body, const Value& with, BakeContext& context) {
    // Parameters go in before the seed is read, so a parameter can choose the seed.
    const Value model = Substitute(body, BindParameters(body, with));
    Composer composer(context, HashText(model["seed"].IsNull() ? "" : model["seed"].ToString()));
    Pieces pieces = composer.Compose(model);
    // The parts of a mesh are runs of corners, so pieces of one slot must be neighbours. Stable,
    // to keep the composed order within a slot, by which the corners of a morph line up with the
    // base.
    std::ranges::stable_sort(pieces, {}, &Piece::materialSlot);
    return {std::move(pieces), std::move(composer.skeleton)};
}

/// One normal a corner, shared with the faces around its point that meet its own face at less than the crease angle.
std::vector<Vec3> CornerNormals(const Piece& piece) {
    struct Wedge {
        Vec3 normal;
        float weight;
    };
    const auto unitNormal = [&](const Piece::Face& face) {
        // A face without area has no direction to normalise, so it gets a fixed one instead of
        // NaN.
        const Vec3 normal = piece.AreaNormal(face);
        return SqrLength(normal) > 0 ? glm::normalize(normal) : Axis::up;
    };
    std::vector<std::vector<Wedge>> wedges(piece.points.size());
    for (const Piece::Face& face : piece.faces) {
        const auto corner = [&](int i) { return piece.points[face.corners[i % 3]].position; };
        for (int i = 0; i < 3; ++i) {
            // Weighting by angle makes the way a side is cut into triangles not matter: two
            // corners of 45 degrees count about as much as one of 90. The small addition keeps the
            // weight of a needle-thin corner above zero.
            const float angle = Angle(Normalised(corner(i + 1) - corner(i)), Normalised(corner(i + 2) - corner(i)));
            wedges[face.corners[i]].push_back({unitNormal(face), angle + 0.01f});
        }
    }

    // Even a flat-shaded piece shares the normals of faces in one plane, so that they share their vertices too.
    const float leastCosine = std::cos(glm::radians(std::max(piece.creaseDegrees, 0.5f)));
    std::vector<Vec3> normals;
    for (const Piece::Face& face : piece.faces) {
        const Vec3 own = unitNormal(face);
        for (const int corner : face.corners) {
            Vec3 sum;
            for (const Wedge& wedge : wedges[corner]) {
                // Compared with this face's own normal, so corners at one point can end up with
                // different normals. At a crease of 30 degrees the limit is about 0.87: a
                // neighbour tilted by 20 degrees (0.94) joins in, one at 90 (0) does not.
                sum += glm::dot(wedge.normal, own) >= leastCosine ? wedge.normal * wedge.weight : Vec3();
            }
            // With a wide crease, opposite normals can cancel out to nothing.
            normals.push_back(SqrLength(sum) > 0 ? glm::normalize(sum) : own);
        }
    }
    return normals;
}

void AddCorners(MeshData& mesh, const Piece& piece, const Occlusion& occlusion) {
    const std::vector<Vec3> normals = CornerNormals(piece);
    // Light casts many rays, so its result is kept for each point and normal. The exact comparison
    // finds matches because corners that share the same wedges add them up in the same order.
    std::vector<std::vector<std::pair<Vec3, Vec3>>> lightByNormal(piece.points.size());
    const auto light = [&](int point, Vec3 normal) {
        auto& known = lightByNormal[point];
        const auto found = std::ranges::find(known, normal, &std::pair<Vec3, Vec3>::first);
        return found != known.end()
                   ? found->second
                   : known.emplace_back(normal, occlusion.Light(piece.points[point].position, normal)).second;
    };

    auto normal = normals.begin();
    for (const Piece::Face& face : piece.faces) {
        for (const int corner : face.corners) {
            const Piece::Point& point = piece.points[corner];
            const Color colour = face.colour.value_or(point.colour);
            // A glow of 1 replaces the baked light by plain white, so the piece keeps its flat
            // colour.
            const Vec3 lit = colour.Rgb() * face.brightness * Lerp(light(corner, *normal), Vec3(1), piece.glow);
            mesh.vertices.push_back({point.position, *normal++, point.uv, Color::From({lit, colour.a}),
                                     PackedColour::Pack(piece.glow),
                                     PackedColour::Pack(Lerp(piece.sway.x, piece.sway.y, point.uv.y))});
        }
    }
}

void AddSkin(MeshData& mesh, const Piece& piece, const Skeleton& skeleton, const Value& body) {
    std::vector<int> chain;
    for (const std::string& name : piece.bones) {
        // Names are checked even if the model has no bones at all, so a misspelt bone can't pass
        // silently.
        if (chain.emplace_back(skeleton.IndexOf(name)) < 0) {
            body.Fail("unknown bone '{}'", name);
        }
    }
    if (skeleton.bones.empty()) {
        return;
    }
    // A piece that names no bones gets bone 0.
    chain.resize(std::max<size_t>(chain.size(), 1));
    // Carries on from where the last piece ended, so this must run after the corners of the same
    // piece were added, and before those of the next.
    while (mesh.skin.size() < mesh.vertices.size()) {
        auto influences = skeleton.Weigh(mesh.vertices[mesh.skin.size()].position, chain, piece.jointWidth);
        // Makes sure that there is a second influence to read. A lone influence of weight 1 gives
        // a share of 0 / (1 + 0) = 0 for the second bone; weights of 0.75 and 0.25 give 0.25.
        influences.push_back({influences.front().bone, 0});
        const auto [first, second] = std::pair(influences[0], influences[1]);
        mesh.skin.push_back({{static_cast<uint16_t>(first.bone), static_cast<uint16_t>(second.bone)},
                             second.weight / (first.weight + second.weight)});
    }
}

void AddBlendShapes(MeshData& mesh, const Value& body, const Value& with, BakeContext& context) {
    for (const auto& [name, changes] : body["morphs"].Entries()) {
        // The changes of a morph are laid over the caller's parameters, and need a map to go into.
        Value changed = with.IsNull() ? Value(Value::Map()) : with;
        Merge(changed, changes);
        // Walks pieces, faces and corners in the order in which the vertices were added, so entry
        // i belongs to vertex i.
        std::vector<Vec3> offsets = TriangleCorners(Compose(body, changed, context).pieces);
        if (offsets.size() != mesh.vertices.size()) {
            changes.Fail("a morph may move points, but not add or remove any");
        }
        for (size_t i = 0; i < offsets.size(); ++i) {
            offsets[i] -= mesh.vertices[i].position;
        }
        mesh.blendShapes.push_back({name, std::move(offsets)});
    }
}

/// Turns a list of separate corners into shared vertices and indices.
void ShareVertices(MeshData& mesh) {
    const auto forEachStream = [&](auto action) {
        action(mesh.vertices);
        if (!mesh.skin.empty()) {
            action(mesh.skin);
        }
        for (MeshData::BlendShape& shape : mesh.blendShapes) {
            action(shape.offsets);
        }
    };
    std::vector<meshopt_Stream> streams;
    forEachStream([&](auto& list) { streams.push_back({list.data(), sizeof(list[0]), sizeof(list[0])}); });

    const size_t corners = mesh.vertices.size();
    mesh.indices.resize(corners);
    // Corners merge only if they are equal byte for byte in all streams, so two that look alike
    // but move apart in a morph stay separate. As no indices go in, the remap table has one entry
    // a corner and is itself the index buffer: a flat quad of 6 corners may keep 4 vertices, but
    // has 6 indices.
    const size_t distinct = meshopt_generateVertexRemapMulti(mesh.indices.data(), nullptr, corners, corners,
                                                             streams.data(), streams.size());
    forEachStream([&](auto& list) {
        meshopt_remapVertexBuffer(list.data(), list.data(), corners, sizeof(list[0]), mesh.indices.data());
        list.resize(distinct);
    });
}

void BakeModel(const Source& source, BakeContext& context) {
    context.Emit("Mesh", source.name, BuildModelFrom(source.body, context).ToValue());
}

}  // namespace

MeshData BuildModel(const Value& name, BakeContext& context, const Value& with) {
    return BuildModelFrom(context.Find("model", name).body, context, with);
}

MeshData BuildModelFrom(const Value& body, BakeContext& context, const Value& with) {
    constexpr size_t mostMorphs = 14;
    const auto [pieces, skeleton] = Compose(body, with, context);
    const Bounds bounds = BoundsOf(pieces);
    // Without a face the bounds stay inside out, with min above max.
    if (bounds.min.y > bounds.max.y || body["morphs"].Entries().size() > mostMorphs) {
        body.Fail("a model needs a triangle, and has at most {} morphs", mostMorphs);
    }
    // The lowest point must lie within a fifth of the height from y = 0: a model 2 high may start
    // at -0.3, but not at 0.5.
    const bool standsOnGround = skeleton.bones.empty() && std::abs(bounds.min.y) < bounds.Size().y / 5;
    const Occlusion occlusion(pieces, body["occlusion"], standsOnGround);

    MeshData mesh;
    for (const Piece& piece : pieces) {
        const auto first = static_cast<uint32_t>(mesh.vertices.size());
        AddCorners(mesh, piece, occlusion);
        AddSkin(mesh, piece, skeleton, body);
        // Slots come in rising order, so this never shrinks the list, and a slot that is skipped
        // gets an empty part. The corner count serves as index offset too, since merging keeps one
        // index a corner in the same order.
        mesh.parts.resize(std::max(piece.materialSlot, 0) + 1, {first, 0});
        mesh.parts.back().indexCount += static_cast<uint32_t>(mesh.vertices.size()) - first;
    }
    if (mesh.parts.size() == 1) {
        mesh.parts.clear();
    }
    for (const Skeleton::Bone& bone : skeleton.bones) {
        // Bones are stored relative to their parent: a child at height 1.5 under a parent at 1
        // gets 0.5.
        const Vec3 origin = bone.parent < 0 ? Vec3() : skeleton.bones[bone.parent].position;
        mesh.bones.push_back({bone.name, bone.parent, bone.position - origin, {}});
    }
    AddBlendShapes(mesh, body, with, context);
    ShareVertices(mesh);
    return mesh;
}

void AppendModel(MeshData& merged, const MeshData& model, const Mat4& placement, Color tint) {
    const auto first = static_cast<uint32_t>(merged.vertices.size());
    // The inverse transpose keeps normals at right angles to a surface that is scaled unevenly: at
    // twice the width, (1, 1, 0) turns to (0.5, 1, 0). The placement must be invertible.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(placement)));
    for (Vertex vertex : model.vertices) {
        vertex.position = placement * Vec4(vertex.position, 1);
        vertex.normal = Normalised(forNormals * vertex.normal);
        vertex.colour = vertex.colour.Unpacked() * tint;
        merged.vertices.push_back(vertex);
    }
    const bool mirrored = glm::determinant(forNormals) < 0;
    for (size_t i = 0; i < model.indices.size(); i += 3) {
        // Mirroring turns triangles inside out, so corners 0, 1, 2 are then written as 0, 2, 1.
        for (const size_t corner : {i, i + (mirrored ? 2 : 1), i + (mirrored ? 1 : 2)}) {
            merged.indices.push_back(first + model.indices[corner]);
        }
    }
}

REGISTER_CACHED_BAKER("model", BakeModel, "tools/bake/models", "src/engine/render/MeshData.cpp",
                      "src/engine/render/Vertex.h");
