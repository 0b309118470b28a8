/*
 * Loads a material as changes on top of an optional model, and looks properties up in its own set
 * before the shader's defaults. Whatever a document holds besides the fixed settings has to be a
 * property.
 */
#include "engine/render/Material.h"

#include "engine/render/Shader.h"
#include "engine/scene/Schema.h"

REGISTER_TYPE(Material);

void Material::Load(const Value& document, const Loader& loader) {
    if (const Ref<Material> model = loader.Resolve<Material>(document["like"])) {
        // The assignment below overwrites the name too, so this material's own is put aside.
        std::string ownName = std::move(name);
        *this = *model;
        name = std::move(ownName);
    }
    if (document.Has("shader")) {
        shader = loader.Resolve<Shader>(document["shader"]);
    }
    // The current value is the fallback, so a setting left out keeps what the model gave, or the
    // member's default.
    blend = document.Get("blend", blend);
    twoSided = document.Get("twoSided", twoSided);
    depthTest = document.Get("depthTest", depthTest);
    order = document.Get("order", order);

    Value values = document;
    // A setting that is read above must be listed here too, or the loop below refuses it.
    for (const char* setting : {"like", "shader", "blend", "twoSided", "depthTest", "order"}) {
        values.Erase(setting);
    }
    for (const auto& [key, value] : values.Entries()) {
        if (!key.starts_with('_')) {
            value.Fail("a material has no setting '{}'; the names of properties begin with an underscore", key);
        }
    }
    LoadProperties(properties, values, loader);
}

void Material::Check() const {
    if (!shader) {
        throw Error("material '{}' needs a shader, or another material that it is like", name);
    }
}

const PropertySet::Property* Material::Find(PropertyId id) const {
    const PropertySet::Property* own = properties.Find(id);
    // An own entry hides the shader's whole, value and texture alike. Null means that neither has
    // one.
    return own || !shader ? own : shader->Defaults().Find(id);
}

Vec4 Material::GetVector(PropertyId id) const {
    const PropertySet::Property* property = Find(id);
    return property ? property->value : Vec4();
}

Ref<Texture> Material::GetTexture(PropertyId id) const {
    const PropertySet::Property* property = Find(id);
    return property ? property->texture : Ref<Texture>();
}

Vec2 Material::TextureOffset(PropertyId texture) const {
    const Vec4 placement = GetVector(texture.Placement());
    return {placement.z, placement.w};
}

void Material::SetTextureOffset(PropertyId texture, Vec2 offset) {
    const PropertyId placement = texture.Placement();
    // With no placement anywhere, x and y become 1 and not the zero that GetVector would give. An
    // offset of (0.5, 0) turns (2, 2, 0, 0) into (2, 2, 0.5, 0).
    SetVector(placement, Vec4(Has(placement) ? Vec2(GetVector(placement)) : Vec2(1), offset));
}
