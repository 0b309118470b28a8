#pragma once

#include <memory>

#include "engine/assets/Asset.h"
#include "engine/core/NamedEnum.h"
#include "engine/render/PropertySet.h"

class Shader;

NAMED_ENUM(Blend, Opaque, Alpha, Additive);

/// A shader with its values: `Material jade: {shader: surface, _Color: "#40c080", _MainTex: veins}`.
/// `like: other` starts from another material.
class Material final : public Asset {
public:
    static constexpr PropertyId mainColour = "_Color";
    static constexpr PropertyId mainTexture = "_MainTex";

    void Load(const Value& document, const Loader& loader) override;
    void Check() const override;

    std::unique_ptr<Material> Copy() const { return std::make_unique<Material>(*this); }

    // A property that was never set reads as the shader's default, or as zero.
    bool Has(PropertyId id) const { return Find(id) != nullptr; }
    float GetFloat(PropertyId id) const { return GetVector(id).x; }
    Color GetColour(PropertyId id = mainColour) const { return Color::From(GetVector(id)); }
    Vec4 GetVector(PropertyId id) const;
    Ref<Texture> GetTexture(PropertyId id = mainTexture) const;
    Vec2 TextureOffset(PropertyId texture = mainTexture) const;

    void SetFloat(PropertyId id, float value) { SetVector(id, Vec4(value)); }
    void SetColour(PropertyId id, Color value) { SetVector(id, value.Rgba()); }
    void SetVector(PropertyId id, Vec4 value) { properties.Edit(id).value = value; }
    void SetTexture(PropertyId id, Ref<Texture> texture) { properties.Edit(id).texture = texture; }
    void SetTextureOffset(Vec2 offset) { SetTextureOffset(mainTexture, offset); }
    void SetTextureOffset(PropertyId texture, Vec2 offset);

    const PropertySet& Properties() const { return properties; }

    Ref<Shader> shader;
    Blend blend = Blend::Opaque;  ///< Only opaque surfaces hide what is drawn later.
    bool twoSided = false;
    bool depthTest = true;
    int order = 0;  ///< Among opaque surfaces, and among blended ones, a higher order is drawn later.

private:
    const PropertySet::Property* Find(PropertyId id) const;

    PropertySet properties;
};
