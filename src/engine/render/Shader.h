#pragma once

#include <array>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/render/GlName.h"
#include "engine/render/PropertySet.h"

/// How a surface is coloured: GLSL for the two stages, on top of what ShaderPrelude.h declares.
/// Each uniform takes the material's value of its name, else the global one, else the shader's default.
class Shader final : public Asset {
public:
    Shader() = default;
    Shader(std::string vertexSource, std::string fragmentSource);

    /// Reads `vertex`, `fragment` and the `defaults` of its properties.
    void Load(const Value& document, const Loader& loader) override;

    const PropertySet& Defaults() const { return defaults; }
    /// Makes it the current program. "TEXTURED" is defined when there is a main texture.
    /// `frame` holds the engine's own values. Raises an error when it does not compile.
    void Use(const PropertySet& material, const PropertySet& frame) const;

private:
    struct Uniform {
        PropertyId id;
        int location = -1;
        uint32_t type = 0;
        Vec4 lastSent{NAN};
    };

    struct Variant {
        GlName program{GlName::Kind::Program};
        std::vector<Uniform> uniforms;
    };

    void Build(Variant& variant, bool textured) const;

    std::string vertex, fragment;
    PropertySet defaults;
    mutable std::array<Variant, 2> variants;
};

/// Reads a map of names to numbers, vectors, colours and the names of textures.
void LoadProperties(PropertySet& properties, const Value& map, const Loader& loader);
