#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

/// Many placed copies of a few meshes, which never move relative to each other.
class Scenery final : public Asset {
public:
    /// As baked.
    struct Placement {
        Vec3 position;
        Quat rotation;
        Vec3 scale{1};
        PackedColour tint;
    };

    struct Copy {
        Mat4 matrix;
        Bounds bounds;
        PackedColour tint;
    };

    struct Batch {
        Ref<Mesh> mesh;
        Ref<Material> material;  ///< The renderer's unless given.
        float range = 0;         ///< No copy is drawn beyond this distance; 0 for none.
        bool grows = true;       ///< Copies grow out of the ground as they come into range.
        Ref<Mesh> farMesh;       ///< A plainer mesh for copies beyond `farFrom`.
        float farFrom = 0;
        std::vector<Copy> copies;
    };

    void Load(const Value& document, const Loader& loader) override;

    const std::vector<Batch>& Batches() const { return batches; }
    const Bounds& Extent() const { return extent; }

private:
    std::vector<Batch> batches;
    std::vector<std::unique_ptr<Mesh>> inlineMeshes;
    Bounds extent;
};

/// Draws scenery: each copy is culled by itself, and the copies of a mesh are drawn in one call.
class SceneryRenderer final : public Renderer {
public:
    static void Describe(Schema<SceneryRenderer>& schema);

    Bounds WorldBounds() const override;
    void Submit(DrawQueue& queue) const override;

    Ref<Scenery> scenery;
};
