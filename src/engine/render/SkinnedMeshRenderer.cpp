/*
 * Deforms a mesh on the CPU and hands the queue vertices in world space. OnCreate finds or creates
 * an object for each bone and stores the inverse rest pose, so that the mesh's bones, the objects
 * and the inverse matrices share one index. For each part, Submit has Deform add the blend shapes
 * in the mesh's space and then apply the bones.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/render/DrawQueue.h"
#include "engine/scene/Schema.h"

namespace {

constexpr float fullWeight = 100;

}  // namespace

void SkinnedMeshRenderer::Describe(Schema<SkinnedMeshRenderer>& schema) {
    schema.Base<MeshRenderer>()
        .Field("rig", &SkinnedMeshRenderer::rig)
        .Field("blendShapeWeights", &SkinnedMeshRenderer::blendShapeWeights)
        .Field("updateWhenOffscreen", &SkinnedMeshRenderer::updateWhenOffscreen);
}
REGISTER_TYPE(SkinnedMeshRenderer);

void SkinnedMeshRenderer::OnCreate() {
    if (!mesh) {
        return;
    }
    const Ref<Object> root = rig ? rig : Owner();
    for (const MeshData::Bone& bone : mesh->Data().bones) {
        // A parent must come before its children in the mesh's list, because it is looked up among
        // the bones gathered so far.
        const Ref<Object> parent = bone.parent < 0 ? root : bones[bone.parent];
        // A direct child of the parent bone wins over a namesake elsewhere below the root.
        Ref<Object> object = parent->FindChild(bone.name);
        if (!object) {
            object = root->FindDescendant(bone.name);
        }
        if (!object) {
            object = Object::Create(bone.name, parent);
            object->layer = root->layer;
            object->SetLocalPosition(bone.position);
            object->SetLocalRotation(bone.rotation);
        }
        bones.push_back(object);
    }
    for (const Mat4& rest : mesh->Data().RestPose()) {
        inverseRestPose.push_back(glm::inverse(rest));
    }
}

// The first bone must still exist, because WorldBounds follows it.
bool SkinnedMeshRenderer::HasBones() const {
    return mesh && !mesh->Data().skin.empty() && bones.size() == mesh->Data().bones.size() && bones.front();
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    if (!HasBones()) {
        return MeshRenderer::WorldBounds();
    }
    // The first bone carries the body about, and limbs reach beyond where they rest.
    constexpr float reach = 1.25f;
    const Bounds& rest = mesh->Extent();
    // The diagonal covers the body however it turns: a rest size of (3, 4, 0) gives 5 * 1.25 =
    // 6.25 along each axis.
    const Bounds posed = Bounds::Around(rest.Centre(), Vec3(glm::length(rest.Size()) * reach));
    return posed.Transformed(bones.front()->WorldMatrix() * inverseRestPose.front());
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (mesh && index >= 0 && index < Count(mesh->Data().blendShapes)) {
        blendShapeWeights.resize(mesh->Data().blendShapes.size());
        blendShapeWeights[index] = weight;
    }
}

float SkinnedMeshRenderer::BlendShapeWeight(int index) const {
    return index >= 0 && index < Count(blendShapeWeights) ? blendShapeWeights[index] : 0;
}

int SkinnedMeshRenderer::FindBlendShape(std::string_view name) const {
    for (int i = 0; mesh && i < Count(mesh->Data().blendShapes); ++i) {
        if (mesh->Data().blendShapes[i].name == name) {
            return i;
        }
    }
    return -1;
}

void SkinnedMeshRenderer::Deform(std::span<Vertex> vertices) const {
    const MeshData& data = mesh->Data();
    std::ranges::copy(data.vertices, vertices.begin());
    for (int shape = 0; shape < Count(data.blendShapes); ++shape) {
        // A weight of 50 adds half of each offset, and a shape without a weight counts as 0.
        const float weight = BlendShapeWeight(shape) / fullWeight;
        for (size_t i = 0; weight != 0 && i < vertices.size(); ++i) {
            vertices[i].position += data.blendShapes[shape].offsets[i] * weight;
        }
    }

    // All skinned renderers share this buffer to save allocations, so two calls must not overlap.
    static std::vector<Mat4> pose;
    const bool skinned = HasBones();
    // A bone that is gone keeps the object's own matrix, and a mesh without bones has this single
    // entry.
    pose.assign(skinned ? bones.size() : 1, Owner()->WorldMatrix());
    for (size_t i = 0; skinned && i < bones.size(); ++i) {
        if (bones[i]) {
            pose[i] = bones[i]->WorldMatrix() * inverseRestPose[i];
        }
    }

    for (size_t i = 0; i < vertices.size(); ++i) {
        const MeshData::Skin skin = skinned ? data.skin[i] : MeshData::Skin();
        Mat4 matrix = pose[skin.bones[0]];
        if (skin.secondWeight > 0 && bonesPerVertex > 1) {
            // Blends the two matrices: a second weight of 0.25 leaves three quarters of the first.
            matrix += (pose[skin.bones[1]] - matrix) * skin.secondWeight;
        }
        vertices[i].position = matrix * Vec4(vertices[i].position, 1);
        // The 0 keeps the matrix's translation out of the normal.
        vertices[i].normal = matrix * Vec4(vertices[i].normal, 0);
    }
}

void SkinnedMeshRenderer::Submit(DrawQueue& queue) const {
    if (!mesh) {
        return;
    }
    const MeshData& data = mesh->Data();
    ForEachPart([&](int part, const Material& used) {
        const MeshData::Part run = mesh->Part(part);
        const auto corners = std::span(data.indices).subspan(run.firstIndex, run.indexCount);
        // Each part adds all the mesh's vertices, so its indices need no renumbering.
        Deform(queue.AddLoose(used, data.vertices.size(), corners));
    });
}
