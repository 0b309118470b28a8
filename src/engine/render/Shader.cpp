/*
 * Compiles GLSL with the prelude in front, and sends each active uniform its value. Load fills in
 * the sources and defaults. Use picks one of two variants, by whether a main texture is found, and
 * has Build compile and link it when its program does not exist yet. Build also lists the active
 * uniforms, which Use then looks up by hashed name, sending only values that changed. A variant
 * that failed stays marked unusable, so later calls return early without another report.
 */
#include "engine/render/Shader.h"

#include <GLES3/gl3.h>

#include "engine/render/Material.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/render/ShaderPrelude.h"
#include "engine/render/Texture.h"
#include "engine/scene/Schema.h"

REGISTER_TYPE(Shader);

namespace {

constexpr int messageLength = 1024;

/// Attaches the stage, and returns the compiler's complaint if there is one.
std::string AddStage(GLuint program, GLenum stage, const std::string& source, bool textured) {
    // The version must come first, and TEXTURED must be defined before the source that may test
    // it. The line directive makes the compiler count lines from the start of the shader's own
    // text.
    const char* const pieces[] = {
        "#version 300 es\n",   textured ? "#define TEXTURED\n" : "",
        ShaderPrelude::common, stage == GL_VERTEX_SHADER ? ShaderPrelude::vertex : ShaderPrelude::fragment,
        "#line 1\n",           source.c_str()};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, Count(pieces), pieces, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    char message[messageLength] = "";
    if (!compiled) {
        glGetShaderInfoLog(shader, messageLength, nullptr, message);
    }
    glAttachShader(program, shader);
    // This only marks the shader for deletion; it lives on while it is attached to the program.
    glDeleteShader(shader);
    return message;
}

void Send(GLint location, GLenum type, Vec4 value) {
    switch (type) {
        case GL_FLOAT: glUniform1f(location, value.x); break;
        case GL_FLOAT_VEC2: glUniform2fv(location, 1, &value.x); break;
        case GL_FLOAT_VEC3: glUniform3fv(location, 1, &value.x); break;
        case GL_FLOAT_VEC4: glUniform4fv(location, 1, &value.x); break;
        case GL_SAMPLER_2D: glUniform1i(location, static_cast<int>(value.x)); break;
    }
}

// A lone number fills all four components, so 2 gives (2, 2, 2, 2). A list starts from (0, 0, 0,
// 1), so [0.5, 0.2] gives (0.5, 0.2, 0, 1).
Vec4 ReadVector(const Value& value) {
    if (value.IsNumber()) {
        return Vec4(value.Float());
    }
    if (value.IsText()) {
        return value.As<Color>().Rgba();
    }
    if (value.Items().size() > 4) {
        value.Fail("a property has at most four numbers");
    }
    Vec4 vector(0, 0, 0, 1);
    for (int i = 0; i < Count(value.Items()); ++i) {
        vector[i] = value.Items()[i].Float();
    }
    return vector;
}

}  // namespace

void LoadProperties(PropertySet& properties, const Value& map, const Loader& loader) {
    for (const auto& [key, value] : map.Entries()) {
        // Text that starts with '#' is a colour, and other text names a texture. A null leaves the
        // property as it was.
        if (value.IsText() && !value.Text().starts_with('#')) {
            properties.Edit(key).texture = loader.Resolve<Texture>(value);
        } else if (!value.IsNull()) {
            properties.Edit(key).value = ReadVector(value);
        }
    }
}

Shader::Shader() {
    defaults.Edit(Material::mainColour).value = Vec4(1);
    defaults.Edit(Material::mainTexture.Placement()).value = {1, 1, 0, 0};
}

Shader::Shader(std::string vertexSource, std::string fragmentSource) : Shader() {
    vertex = std::move(vertexSource);
    fragment = std::move(fragmentSource);
}

void Shader::Load(const Value& document, const Loader& loader) {
    document.AllowOnly({"like", "vertex", "fragment", "defaults"});
    // The model is copied first, so that the document's own entries replace its values by name and
    // the rest carry over.
    if (const Ref<Shader> model = loader.Resolve<Shader>(document["like"])) {
        vertex = model->vertex;
        fragment = model->fragment;
        defaults = model->defaults;
    }
    vertex = document.Get("vertex", vertex);
    fragment = document.Get("fragment", fragment);
    LoadProperties(defaults, document["defaults"], loader);
}

void Shader::Build(Variant& variant, bool textured) const {
    const GLuint program = variant.program.Get();
    variant.uniforms.clear();
    const std::string complaints = AddStage(program, GL_VERTEX_SHADER, vertex, textured) +
                                   AddStage(program, GL_FRAGMENT_SHADER, fragment, textured);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    variant.usable = linked;
    char text[messageLength] = "";
    if (!linked) {
        glGetProgramInfoLog(program, messageLength, nullptr, text);
        // The linker's message is used only when neither stage gave a complaint.
        ReportRaised(Error("Shader '{}' does not compile: {}", name, complaints.empty() ? text : complaints));
        return;
    }

    GLint uniformCount = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &uniformCount);
    for (int i = 0; i < uniformCount; ++i) {
        GLint arraySize = 0;
        GLenum type = 0;
        glGetActiveUniform(program, i, messageLength, nullptr, &arraySize, &type, text);
        // The last sent value starts as NaN, which equals nothing, so the first Use sends every
        // uniform, even one that is zero.
        variant.uniforms.push_back({PropertyId(text), glGetUniformLocation(program, text), type});
    }
}

bool Shader::Use(const PropertySet& material, const PropertySet& frame) const {
    const auto find = [&](PropertyId id) -> const PropertySet::Property* {
        // The first set that holds the id wins. The frame's values come before the material's, so
        // a material cannot replace them.
        for (const PropertySet* source : {&frame, &material, &ShaderGlobals::Properties(), &defaults}) {
            if (const PropertySet::Property* property = source->Find(id)) {
                return property;
            }
        }
        return nullptr;
    };

    const PropertySet::Property* mainTexture = find(Material::mainTexture);
    const bool textured = mainTexture && mainTexture->texture;
    Variant& variant = variants[textured];
    if (!variant.program.Exists()) {
        Build(variant, textured);
    }
    if (!variant.usable) {
        return false;
    }

    glUseProgram(variant.program.Get());
    int nextUnit = 0;
    for (Uniform& uniform : variant.uniforms) {
        const PropertySet::Property* property = find(uniform.id);
        Vec4 value = property ? property->value : Vec4();
        if (uniform.type == GL_SAMPLER_2D) {
            // Samplers take units in list order, so the number stays the same and is sent once.
            // The texture is bound at each call, because other shaders use the same units.
            value = Vec4(static_cast<float>(nextUnit));
            glActiveTexture(GL_TEXTURE0 + nextUnit++);
            if (property && property->texture) {
                property->texture->Bind();
            } else {
                // Without this, a texture left on the unit by an earlier draw would show here.
                glBindTexture(GL_TEXTURE_2D, 0);
            }
        }
        if (value != uniform.lastSent) {
            Send(uniform.location, uniform.type, value);
            uniform.lastSent = value;
        }
    }
    return true;
}
