#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

/// Draws a mesh. All that share a mesh and a material are drawn in one call.
class MeshRenderer : public Renderer {
public:
    static void Describe(Schema<MeshRenderer>& schema);

    Bounds WorldBounds() const override;
    void Submit(DrawQueue& queue) const override;

    /// A copy that only this renderer uses, made at the first call.
    Ref<Mesh> OwnMesh();

    Ref<Mesh> mesh;

protected:
    /// Calls `draw(part, material)` for each part and each further material.
    template <class Draw>
    void ForEachPart(Draw&& draw) const {
        for (int slot = 0; slot < std::max(mesh->PartCount(), MaterialCount()); ++slot) {
            if (const Ref<Material> used = SharedMaterial(std::min(slot, MaterialCount() - 1))) {
                draw(std::min(slot, mesh->PartCount() - 1), *used);
            }
        }
    }

private:
    std::unique_ptr<Mesh> ownedMesh;
};

/// A dome of sky, clouds and skyline that stays around the camera, behind everything else.
class SkyRenderer final : public MeshRenderer {
public:
    static void Describe(Schema<SkyRenderer>& schema);

    bool NeverCulled() const override { return true; }
    /// Only the parts of the mesh that lie in the direction of the view.
    void Submit(DrawQueue& queue) const override;

private:
    std::string_view DefaultMaterial() const override { return "sky"; }
};
