#pragma once

#include "engine/render/MeshRenderer.h"

/// Draws a mesh bent by its bones, which are the objects of those names below `rig`. The bake puts them into the
/// template, so clips, references and attachments can name them; any that are missing are made at creation.
class SkinnedMeshRenderer final : public MeshRenderer {
public:
    static void Describe(Schema<SkinnedMeshRenderer>& schema);

    /// 1 moves each vertex by its stronger bone alone, which is cheaper; otherwise 2.
    static inline int bonesPerVertex = 2;

    Bounds WorldBounds() const override;
    bool NeverCulled() const override { return updateWhenOffscreen; }
    void Submit(DrawQueue& queue) const override;

    /// From 0 to 100. An index that the mesh does not have is ignored.
    void SetBlendShapeWeight(int index, float weight);
    float BlendShapeWeight(int index) const;
    int FindBlendShape(std::string_view name) const;  ///< -1 when there is none.

    /// Its vertices as they are drawn now, in world space.
    void Deform(std::span<Vertex> vertices) const;

    /// Never culled, for a pose that may leave its usual bounds.
    bool updateWhenOffscreen = false;

private:
    void OnCreate() override;
    std::string_view DefaultMaterial() const override { return "actor"; }
    bool HasBones() const;

    Ref<Object> rig;  ///< Its own object unless given. Several renderers can share one.
    std::vector<float> blendShapeWeights;
    std::vector<Ref<Object>> bones;
    std::vector<Mat4> inverseRestPose;
};
