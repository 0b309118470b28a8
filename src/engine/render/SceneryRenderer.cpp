/*
 * Loads placed copies of meshes in batches, and submits those that a view sees. Load works out
 * each copy's matrix and bounds once, in the scenery's own space, and widens the overall extent to
 * hold them. Submit carries them into the world with the object's matrix, then settles growth,
 * visibility and mesh for each copy.
 */
#include "engine/render/SceneryRenderer.h"

#include "engine/render/DrawQueue.h"
#include "engine/scene/Schema.h"

REGISTER_TYPE(Scenery);

void Scenery::Load(const Value& document, const Loader& loader) {
    for (const Value& entry : document.Require("batches").Items()) {
        Batch& batch = batches.emplace_back();
        const Value& mesh = entry.Require("mesh");
        if (mesh.IsMap()) {
            // The scenery owns a mesh written out in its document, and the batch only refers to
            // it. Holding it by pointer keeps its address steady as more are added.
            batch.mesh = *inlineMeshes.emplace_back(std::make_unique<Mesh>(MeshData::FromValue(mesh)));
        } else {
            batch.mesh = loader.Resolve<Mesh>(mesh);
        }
        batch.material = loader.Resolve<Material>(entry["material"]);
        batch.range = entry.Get("range", 0.0f);
        batch.grows = entry.Get("grows", true);
        batch.farMesh = loader.Resolve<Mesh>(entry["farMesh"]);
        batch.farFrom = entry.Get("farFrom", 0.0f);
        for (const Placement& placement : entry.Require("placements").Unpack<Placement>()) {
            const Mat4 matrix = ComposeMatrix(placement.position, placement.rotation, placement.scale);
            const Bounds bounds = batch.mesh->Extent().Transformed(matrix);
            batch.copies.push_back({matrix, bounds, placement.tint});
            extent.Include(bounds.min);
            extent.Include(bounds.max);
        }
    }
}

void SceneryRenderer::Describe(Schema<SceneryRenderer>& schema) {
    schema.Base<Renderer>().Field("scenery", &SceneryRenderer::scenery);
}
REGISTER_TYPE(SceneryRenderer);

Bounds SceneryRenderer::WorldBounds() const {
    return (scenery ? scenery->Extent() : Bounds()).Transformed(Owner()->WorldMatrix());
}

void SceneryRenderer::Submit(DrawQueue& queue) const {
    // The share of its range over which a copy grows out of the ground, so that it never pops in.
    constexpr float growingShare = 0.25f;
    if (!scenery) {
        return;
    }
    const View& view = queue.CurrentView();
    const Mat4 toWorld = Owner()->WorldMatrix();
    const Layer layer = Owner()->layer;
    for (const Scenery::Batch& batch : scenery->Batches()) {
        const Ref<Material> used = batch.material ? batch.material : SharedMaterial();
        if (!used || !batch.mesh) {
            continue;
        }
        for (const Scenery::Copy& copy : batch.copies) {
            const Bounds bounds = copy.bounds.Transformed(toWorld);
            // In an orthographic view the distance counts as 0, so range hides nothing there and
            // copies are full grown.
            const float distance = view.orthographic ? 0 : view.DistanceTo(bounds);
            // With a range of 100, a copy at 75 or nearer has growth 1, one at 90 has 0.1 / 0.25 =
            // 0.4, and one at 100 or beyond has 0 and is skipped.
            const float growth = batch.range > 0 ? Clamp01((1 - distance / batch.range) / growingShare) : 1;
            if (growth > 0 && view.Sees(bounds, layer)) {
                const Mesh& mesh = batch.farMesh && distance > batch.farFrom ? *batch.farMesh : *batch.mesh;
                // Growth slows towards the end: 0.4 gives a scale of 0.4 * 1.6 = 0.64, and 1 gives
                // 1.
                const float scale = batch.grows ? growth * (2 - growth) : 1;
                // The scale acts first, about the mesh's own origin, so that point stays in place
                // while the copy grows.
                const Mat4 matrix = toWorld * copy.matrix * Mat4(glm::mat3(scale));
                queue.Add(mesh, 0, *used, matrix, copy.tint.Unpacked());
            }
        }
    }
}
