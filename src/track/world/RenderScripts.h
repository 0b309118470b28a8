#pragma once

#include <vector>

#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

class SkinnedMeshRenderer;
class TrailRenderer;

/// Ties one blend shape to one coordinate of an animated object.
struct BlendShapeTranslation {
    NESTED_ENUM(Axis, X, Y, Z);

    static void Describe(Schema<BlendShapeTranslation>& schema);

    Ref<Object> referenceObject;
    Axis axis = Axis::X;
    Ref<SkinnedMeshRenderer> meshRenderer;
    float scaleMultiplier = 1;
    int blendShapeIndex = 0;
};

/// Lets clips drive blend shapes by moving objects.
class BlendShapeFromTranslation : public Component {
public:
    static void Describe(Schema<BlendShapeFromTranslation>& schema);

private:
    void OnLateFrame() override;

    std::vector<BlendShapeTranslation> effectors;
};

/// The same behaviour, under the name that generated rigs use.
class BlendShapeFromTranslation_Auto final : public BlendShapeFromTranslation {
public:
    static void Describe(Schema<BlendShapeFromTranslation_Auto>& schema);
};

/// Makes a crowd sprite show one random tile of its sheet.
class CrowdUVModifier final : public Component {
public:
    static void Describe(Schema<CrowdUVModifier>& schema);

private:
    void OnCreate() override;

    int horizTiles = 3;
    int vertTiles = 3;
};

/// Smooths the trail of a fast object with points between those of the frames.
class AddExtraLineRendererSegments final : public Component {
public:
    static void Describe(Schema<AddExtraLineRendererSegments>& schema);

private:
    void OnEnable() override { previousPosition = Owner()->Position(); }
    void OnStart() override;
    void OnFrame() override;
    void OnWorldShifted(Vec3 offset) override { previousPosition += offset; }

    int numExtraPositions = 0;
    Ref<TrailRenderer> trail;
    Vec3 previousPosition;
};

/// Sets which depth textures its camera is asked for.
class CameraDepthTextureControl final : public Component {
public:
    static void Describe(Schema<CameraDepthTextureControl>& schema);

private:
    void OnEnable() override;

    DepthTextureMode depthTextureMode = DepthTextureMode::None;
};
