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
    Shader();
    Shader(std::string vertexSource, std::string fragmentSource);

    /// Reads `vertex`, `fragment` and the `defaults` of its properties; `like` names a shader to start from.
    void Load(const Value& document, const Loader& loader) override;

    const PropertySet& Defaults() const { return defaults; }
    /// Makes it the current program. "TEXTURED" is defined when there is a main texture.
    /// `frame` holds the engine's own values. One that does not compile says so once, and answers false.
    bool Use(const PropertySet& material, const PropertySet& frame) const;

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
        bool usable = false;
    };

    void Build(Variant& variant, bool textured) const;

    std::string vertex, fragment;
    PropertySet defaults;
    mutable std::array<Variant, 2> variants;
};

/// Reads a map of names to numbers, vectors, colours and the names of textures.
void LoadProperties(PropertySet& properties, const Value& map, const Loader& loader);
