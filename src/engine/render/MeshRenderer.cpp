/*
 * Hands meshes to the draw queue part by part; the sky, which is never culled as a whole, tests
 * each part against the view itself.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/DrawQueue.h"
#include "engine/scene/Schema.h"

void MeshRenderer::Describe(Schema<MeshRenderer>& schema) {
    schema.Base<Renderer>().Field("mesh", &MeshRenderer::mesh);
}
REGISTER_TYPE(MeshRenderer);

Bounds MeshRenderer::WorldBounds() const {
    return (mesh ? mesh->Extent() : Bounds()).Transformed(Owner()->WorldMatrix());
}

void MeshRenderer::Submit(DrawQueue& queue) const {
    if (mesh) {
        ForEachPart([&](int part, const Material& used) { queue.Add(*mesh, part, used, Owner()->WorldMatrix()); });
    }
}

// Once copied, mesh refers to the copy and later calls return it. If another mesh is assigned, the
// next call copies that one and frees the earlier copy.
Ref<Mesh> MeshRenderer::OwnMesh() {
    if (mesh && mesh.Get() != ownedMesh.get()) {
        ownedMesh = std::make_unique<Mesh>(mesh->Data());
        mesh = *ownedMesh;
    }
    return mesh;
}

void SkyRenderer::Describe(Schema<SkyRenderer>& schema) {
    schema.Base<MeshRenderer>();
}
REGISTER_TYPE(SkyRenderer);

void SkyRenderer::Submit(DrawQueue& queue) const {
    // Of the dome's radius: room for clouds to drift.
    constexpr float marginShare = 0.15f;
    const Ref<Material> used = SharedMaterial();
    if (!mesh || !used) {
        return;
    }
    const Mat4 toWorld = Owner()->WorldMatrix();
    // Keeps rotation and scale but no translation, so the parts are tested as if the dome stood
    // around the eye.
    const Mat4 fromEye(glm::mat3{toWorld});
    // A top at 100 gives 15 on each side along x and z, and nothing in height.
    const Vec3 margin = Vec3(1, 0, 1) * mesh->Extent().max.y * marginShare;
    for (int part = 0; part < mesh->PartCount(); ++part) {
        const Bounds& extent = mesh->PartExtent(part);
        if (queue.CurrentView().Frames(Bounds{extent.min - margin, extent.max + margin}.Transformed(fromEye))) {
            queue.Add(*mesh, part, *used, toWorld);
        }
    }
}
