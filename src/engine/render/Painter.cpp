/*
 * Sets OpenGL's state and issues instanced draws, either from a mesh or from buffers that are
 * filled anew. BeginFrame resets the counters and enables the attributes. SetView and SetLight
 * store their values in frame, which Use hands to the shader together with the material's own
 * properties, so they belong before Use, and a successful Use before Draw. Draw points the
 * attributes at its buffers again each time, because its placements may start anywhere in the
 * stream.
 */
#include "engine/render/Painter.h"

#include <GLES3/gl3.h>

#include <glm/gtc/matrix_access.hpp>

#include "engine/core/Time.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"
#include "engine/render/View.h"

namespace {

/// The locations in ShaderPrelude.h.
enum Attribute { position, normal, uv, colour, glowAndSway, placementRow, tint = placementRow + 3, attributeCount };

const void* ByteOffset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

template <class T>
void Fill(GLenum target, GlName& buffer, std::span<const T> contents) {
    glBindBuffer(target, buffer.Get());
    glBufferData(target, contents.size_bytes(), contents.data(), GL_STREAM_DRAW);
}

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

void PointAtVertices() {
    constexpr GLsizei stride = sizeof(Vertex);
    glVertexAttribPointer(position, 3, GL_FLOAT, GL_FALSE, stride, ByteOffset(offsetof(Vertex, position)));
    glVertexAttribPointer(normal, 3, GL_FLOAT, GL_FALSE, stride, ByteOffset(offsetof(Vertex, normal)));
    glVertexAttribPointer(uv, 2, GL_FLOAT, GL_FALSE, stride, ByteOffset(offsetof(Vertex, uv)));
    // Normalised: a byte of 255 reaches the shader as 1.
    glVertexAttribPointer(colour, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, ByteOffset(offsetof(Vertex, colour)));
    glVertexAttribPointer(glowAndSway, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, ByteOffset(offsetof(Vertex, glow)));
}

// The first placement is chosen by moving the attribute pointers, as OpenGL ES 3.0 has no draw
// call that takes a first instance. The vertex attributes do not move with it.
void PointAtPlacements(size_t first) {
    constexpr GLsizei stride = sizeof(Painter::Placement);
    const size_t start = first * stride;
    for (int row = 0; row < 3; ++row) {
        glVertexAttribPointer(placementRow + row, 4, GL_FLOAT, GL_FALSE, stride,
                              ByteOffset(start + row * sizeof(Vec4)));
    }
    glVertexAttribPointer(tint, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          ByteOffset(start + offsetof(Painter::Placement, tint)));
}

}  // namespace

// Only the last column changes: a copy at x 1005, seen by an eye at x 1000, is stored at x 5. The
// fourth row is left out, being 0, 0, 0, 1 for a matrix that only moves, turns and scales.
Painter::Placement::Placement(const Mat4& matrix, Vec3 eye, Color tint) : tint(tint) {
    for (int row = 0; row < 3; ++row) {
        rows[row] = glm::row(matrix, row) - Vec4(0, 0, 0, eye[row]);
    }
}

void Painter::Stream::Upload(std::span<const Vertex> vertices, std::span<const uint32_t> indices,
                             std::span<const Placement> placements) {
    Fill(GL_ARRAY_BUFFER, vertexBuffer, vertices);
    Fill(GL_ELEMENT_ARRAY_BUFFER, indexBuffer, indices);
    Fill(GL_ARRAY_BUFFER, placementBuffer, placements);
}

void Painter::BeginFrame() {
    // Wraps while a float still resolves a frame; waves whose speed is a multiple of 0.01 carry on without a jump.
    constexpr double clockPeriod = 200 * glm::pi<double>();
    counters = {};
    handedOver = 0;
    // The remainder is taken in double and only then cast, so a long running time costs the clock
    // no precision.
    Set("Clock", Vec3(static_cast<float>(std::fmod(Time::PreciseRealNow(), clockPeriod))));
    glDepthFunc(GL_LEQUAL);
    for (int attribute = 0; attribute < attributeCount; ++attribute) {
        glEnableVertexAttribArray(attribute);
        // Divisor 1 moves the placement rows and the tint on once per copy, where 0 moves the
        // others on with every vertex.
        glVertexAttribDivisor(attribute, attribute >= placementRow ? 1 : 0);
    }
}

void Painter::SetView(const View& view) {
    constexpr PropertyId clipRows[] = {"ClipX", "ClipY", "ClipZ", "ClipW"};
    for (int row = 0; row < Count(clipRows); ++row) {
        frame.Edit(clipRows[row]).value = glm::row(view.toClip, row);
    }
    Set("Eye", view.eye);
    Set("BendPush", view.bend.push);
    Set("BendSpan", {view.bend.start, view.bend.length, 0});
}

void Painter::SetLight(Vec3 toSun, const Atmosphere::Look& look) {
    const float fogDepth = look.fogRange.y - look.fogRange.x;
    Set("ToSun", toSun);
    Set("SunColour", look.sun.Rgb());
    Set("SkyColour", look.sky.Rgb());
    Set("GroundColour", look.ground.Rgb());
    Set("FogColour", look.fog.Rgb());
    // Stores the start and the inverse of the depth: fog from 10 to 60 gives 10 and 0.02. A range
    // without depth gives 0 instead of a division by zero.
    Set("FogSpan", {look.fogRange.x, fogDepth > 0 ? 1 / fogDepth : 0, 0});
}

bool Painter::Use(const Material& material, bool mirrored) {
    // Fails before any of the state below is touched.
    if (!material.shader || !material.shader->Use(material.Properties(), frame)) {
        return false;
    }
    Switch(GL_BLEND, material.blend != Blend::Opaque);
    if (material.blend == Blend::Additive) {
        // Adds the colour but leaves the alpha of the target as it was.
        glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
    } else {
        // The source factor of one means that colours count as already multiplied by their alpha.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
    Switch(GL_CULL_FACE, !material.twoSided);
    Switch(GL_DEPTH_TEST, material.depthTest);
    // Blended surfaces write no depth, so they do not hide what is drawn after them.
    glDepthMask(material.blend == Blend::Opaque);
    // Mirroring reverses the winding of a triangle, so its front becomes the counter-clockwise
    // side.
    glFrontFace(mirrored ? GL_CCW : GL_CW);
    return true;
}

void Painter::Draw(Stream& stream, const Mesh* mesh, MeshData::Part run, uint32_t firstPlacement,
                   uint32_t placementCount) {
    if (run.indexCount == 0) {
        return;
    }
    if (mesh) {
        mesh->Bind();
    } else {
        glBindBuffer(GL_ARRAY_BUFFER, stream.vertexBuffer.Get());
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, stream.indexBuffer.Get());
    }
    // glVertexAttribPointer records the array buffer bound at that moment, so this has to come
    // before the placement buffer is bound.
    PointAtVertices();
    glBindBuffer(GL_ARRAY_BUFFER, stream.placementBuffer.Get());
    PointAtPlacements(firstPlacement);
    glDrawElementsInstanced(GL_TRIANGLES, run.indexCount, GL_UNSIGNED_INT,
                            ByteOffset(run.firstIndex * sizeof(uint32_t)), placementCount);
    ++counters.drawCalls;
    // 36 indices at 10 placements count as 120 triangles.
    counters.triangles += static_cast<int>(run.indexCount / 3 * placementCount);
    // A software renderer prepares triangles on this thread and fills their pixels on others, which start only when
    // they are handed what it has: handing over as it goes lets the two work at once.
    if (handOverEvery > 0 && counters.triangles - handedOver >= handOverEvery) {
        handedOver = counters.triangles;
        glFlush();
    }
}
