#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"

class Material;
class Renderer;

/// Slides the main texture of its renderer's own material while the renderer is in sight.
class TextureScroller : public Component {
public:
    /// Takes the renderer's material again, after something has replaced it.
    void ReInit();

protected:
    void OnCreate() override;
    /// The offset after another frame.
    virtual Vec2 Advance(Vec2 from) = 0;

    Vec2 offset;

private:
    void OnFrame() override;

    Ref<Renderer> renderer;
    Ref<Material> material;
};

/// Scrolls a texture at a steady speed.
class ScrollingUVs final : public TextureScroller {
public:
    static void Describe(Schema<ScrollingUVs>& schema);

private:
    void OnCreate() override;
    Vec2 Advance(Vec2 from) override;

    Vec2 speed;
    bool randomOffset = false;
};

/// Scrolls a texture along curves.
class ScrollingUVsAnimCurve final : public TextureScroller {
public:
    static void Describe(Schema<ScrollingUVsAnimCurve>& schema);

private:
    Vec2 Advance(Vec2 from) override;

    bool xAxis = false, yAxis = false;
    Curve animCurveX, animCurveY;
    float xOffsetSpeed = 0, yOffsetSpeed = 0;
    float clock = 0;
};

/// Scrolls several textures of one material together, in sight or not.
class ScrollingUVsMulti final : public Component {
public:
    static void Describe(Schema<ScrollingUVsMulti>& schema);

private:
    void OnCreate() override;
    void OnFrame() override;

    std::vector<std::string> uvNames;  ///< None means the main texture.
    Vec2 speed;
    bool useMaterialOffset = false;
    Vec2 offset;
    Ref<Material> material;
};

/// Shifts an eye's texture as its bone moves.
class EyeAnimator final : public Component {
public:
    static void Describe(Schema<EyeAnimator>& schema);

private:
    void OnStart() override;
    void OnLateFrame() override;

    Ref<Object> eyeBoneTransform;
    int materialIndex = 0;
    Ref<Renderer> renderer;
    float movementMultiplier = 95;
    Vec2 baseOffset;
    bool flipYAxis = true;
    Ref<Material> material;
    Vec3 lastPosition;
};

NAMED_ENUM(MaterialParamType, Colour, Float);

/// One property to write to a shared material.
struct MaterialValue {
    static void Describe(Schema<MaterialValue>& schema);

    Ref<Material> material;
    std::string parameter;
    MaterialParamType type = MaterialParamType::Colour;
    Color colorValue;
    float floatValue = 0;
};

/// Writes to shared materials whenever it is switched on.
class SetMaterialValues final : public Component {
public:
    static void Describe(Schema<SetMaterialValues>& schema);

private:
    void OnEnable() override;

    std::vector<MaterialValue> materials;
};
