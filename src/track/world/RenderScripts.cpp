/*
 * Feeds scene positions, random choices and set-up values into meshes, trails and cameras. Blend
 * shapes and trail points are updated every frame, whereas the crowd tile is chosen once at
 * creation and the depth mode is set on each enable. The components share no state with one
 * another.
 */
#include "track/world/RenderScripts.h"

#include "engine/Engine.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/TrailRenderer.h"

void BlendShapeTranslation::Describe(Schema<BlendShapeTranslation>& schema) {
    schema.Field("referenceObject", &BlendShapeTranslation::referenceObject)
        .Field("axis", &BlendShapeTranslation::axis)
        .Field("meshRenderer", &BlendShapeTranslation::meshRenderer)
        .Field("scaleMultiplier", &BlendShapeTranslation::scaleMultiplier)
        .Field("blendShapeIndex", &BlendShapeTranslation::blendShapeIndex);
}

void BlendShapeFromTranslation::Describe(Schema<BlendShapeFromTranslation>& schema) {
    schema.Field("effectors", &BlendShapeFromTranslation::effectors);
}
REGISTER_TYPE(BlendShapeFromTranslation);

void BlendShapeFromTranslation::OnLateFrame() {
    for (const BlendShapeTranslation& effector : effectors) {
        if (effector.referenceObject) {
            // The axis serves as an index into the vector, so its values must stay in the order x,
            // y, z. A local coordinate of 0.5 with a multiplier of 100 gives a weight of 50.
            const float travel = effector.referenceObject->LocalPosition()[ToInt(effector.axis)];
            effector.meshRenderer->SetBlendShapeWeight(effector.blendShapeIndex, travel * effector.scaleMultiplier);
        }
    }
}

void BlendShapeFromTranslation_Auto::Describe(Schema<BlendShapeFromTranslation_Auto>& schema) {
    schema.Base<BlendShapeFromTranslation>();
}
REGISTER_TYPE(BlendShapeFromTranslation_Auto);

void CrowdUVModifier::Describe(Schema<CrowdUVModifier>& schema) {
    schema.Field("horizTiles", &CrowdUVModifier::horizTiles).Field("vertTiles", &CrowdUVModifier::vertTiles);
}
REGISTER_TYPE(CrowdUVModifier);

void CrowdUVModifier::OnCreate() {
    const IVec2 tile{Random::Int(0, horizTiles), Random::Int(0, vertTiles)};
    // Tile (0, 0) would shift nothing, so the mesh is left untouched. On a sheet of 3 by 3, tile
    // (1, 2) moves the coordinates by 1/3 and 2/3, which expects them to start out on the first
    // tile.
    if (tile != IVec2(0)) {
        Mesh& mesh = *Get<MeshRenderer>()->OwnMesh();
        MeshData data = mesh.Data();
        for (Vertex& vertex : data.vertices) {
            vertex.uv += Vec2(tile) / Vec2(horizTiles, vertTiles);
        }
        mesh.SetData(std::move(data));
    }
    DestroyComponent();
}

void AddExtraLineRendererSegments::Describe(Schema<AddExtraLineRendererSegments>& schema) {
    schema.Field("numExtraPositions", &AddExtraLineRendererSegments::numExtraPositions);
}
REGISTER_TYPE(AddExtraLineRendererSegments);

void AddExtraLineRendererSegments::OnStart() {
    trail = Get<TrailRenderer>();
}

void AddExtraLineRendererSegments::OnFrame() {
    const Vec3 position = Owner()->Position();
    for (int i = 1; i <= numExtraPositions; ++i) {
        // Dividing by one more than the count keeps the points strictly between the two ends:
        // three extra points fall at 0.25, 0.5 and 0.75.
        const float share = static_cast<float>(i) / static_cast<float>(numExtraPositions + 1);
        trail->AddPosition(Lerp(previousPosition, position, share));
    }
    // OnEnable also sets this and OnWorldShifted moves it, so neither a new enable nor a world
    // shift strews points across the gap.
    previousPosition = position;
}

void CameraDepthTextureControl::Describe(Schema<CameraDepthTextureControl>& schema) {
    schema.Field("depthTextureMode", &CameraDepthTextureControl::depthTextureMode);
}
REGISTER_TYPE(CameraDepthTextureControl);

void CameraDepthTextureControl::OnEnable() {
    Get<Camera>()->depthTextureMode = depthTextureMode;
}
