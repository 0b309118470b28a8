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
