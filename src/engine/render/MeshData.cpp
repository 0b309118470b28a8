/*
 * Turns a model's geometry into a document and back, and works out its bounds and bone matrices.
 * FromValue reads the keys and the cell order that ToValue writes, so the two have to change
 * together. IsConsistent checks what was read before it is returned, and RestPose relies on its
 * rule that parents come first.
 */
#include "engine/render/MeshData.h"

#include "engine/core/Value.h"

namespace {

// Null gives an empty list, so a document may do without parts or skin, while vertices and indices
// are asked for with Require.
template <class T>
std::vector<T> UnpackIfPresent(const Value& value) {
    return value.IsNull() ? std::vector<T>() : value.Unpack<T>();
}

bool IsConsistent(const MeshData& data) {
    const size_t vertexCount = data.vertices.size();
    const auto isVertex = [&](uint32_t index) { return index < vertexCount; };
    // With a 64-bit size_t, a first index of 4294967295 and a count of 2 add up to 4294967297 and
    // are refused; in 32 bits they would wrap to 1.
    const auto isRun = [&](MeshData::Part part) {
        return size_t{part.firstIndex} + part.indexCount <= data.indices.size();
    };
    const auto hasBones = [&](const MeshData::Skin& skin) {
        return std::max(skin.bones[0], skin.bones[1]) < data.bones.size();
    };
    const auto coversMesh = [&](const MeshData::BlendShape& shape) { return shape.offsets.size() == vertexCount; };
    // The bone has to come by reference, as its own index is found from its address. Bone 2 may
    // have parent 0, 1 or a negative one, but not 2 or 3.
    const auto followsParent = [&](const MeshData::Bone& bone) { return bone.parent < &bone - data.bones.data(); };
    return data.indices.size() % 3 == 0 && (data.skin.empty() || data.skin.size() == vertexCount) &&
           std::ranges::all_of(data.indices, isVertex) && std::ranges::all_of(data.parts, isRun) &&
           std::ranges::all_of(data.skin, hasBones) && std::ranges::all_of(data.blendShapes, coversMesh) &&
           std::ranges::all_of(data.bones, followsParent);
}

}  // namespace

Value MeshData::ToValue() const {
    Value document = Value::Map();
    document.Set("vertices", Value::Pack(vertices));
    document.Set("indices", Value::Pack(indices));
    document.Set("parts", Value::Pack(parts));
    document.Set("skin", Value::Pack(skin));
    Value::List boneList;
    for (const Bone& bone : bones) {
        const Vec4 rotation(bone.rotation.x, bone.rotation.y, bone.rotation.z, bone.rotation.w);
        boneList.emplace_back(Value::List{bone.name, bone.parent, bone.position, rotation});
    }
    document.Set("bones", std::move(boneList));
    Value::List shapeList;
    for (const BlendShape& shape : blendShapes) {
        shapeList.emplace_back(Value::List{shape.name, Value::Pack(shape.offsets)});
    }
    document.Set("blendShapes", std::move(shapeList));
    return document;
}

MeshData MeshData::FromValue(const Value& document) {
    MeshData data;
    data.vertices = document.Require("vertices").Unpack<Vertex>();
    data.indices = document.Require("indices").Unpack<uint32_t>();
    data.parts = UnpackIfPresent<Part>(document["parts"]);
    data.skin = UnpackIfPresent<Skin>(document["skin"]);
    for (const Value& bone : document["bones"].Items()) {
        const Value::List& cells = bone.Items();
        const Vec4 rotation = At(cells, 3).As<Vec4>();
        // Quat takes w first, though the cells hold x, y, z, w.
        data.bones.push_back({cells[0].Text(), cells[1].Int(), cells[2].As<Vec3>(), Quat(rotation.w, Vec3(rotation))});
    }
    for (const Value& shape : document["blendShapes"].Items()) {
        data.blendShapes.push_back({At(shape.Items(), 0).Text(), At(shape.Items(), 1).Unpack<Vec3>()});
    }
    if (!IsConsistent(data)) {
        document.Fail("a mesh refers to a vertex, an index or a bone that it does not have");
    }
    return data;
}

Bounds MeshData::Extent() const {
    if (vertices.empty()) {
        return {};
    }
    // Starting at the first vertex keeps the origin out: x positions 5 and 7 give 5 to 7.
    Bounds extent{vertices.front().position, vertices.front().position};
    for (const Vertex& vertex : vertices) {
        extent.Include(vertex.position);
    }
    return extent;
}

std::vector<Mat4> MeshData::RestPose() const {
    std::vector<Mat4> pose;
    for (const Bone& bone : bones) {
        const Mat4 local = ComposeMatrix(bone.position, bone.rotation, Vec3(1));
        // A negative parent marks a root. Without rotation, a bone 2 above a parent at height 1
        // ends up at height 3.
        pose.push_back(bone.parent < 0 ? local : pose[bone.parent] * local);
    }
    return pose;
}

void AppendQuadIndices(std::vector<uint32_t>& indices, size_t firstVertex, size_t quadCount) {
    for (size_t quad = 0; quad < quadCount; ++quad) {
        // Vertices 8 to 11 give the triangles 8, 9, 10 and 8, 10, 11, both wound the same way.
        const auto first = static_cast<uint32_t>(firstVertex + 4 * quad);
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
}
