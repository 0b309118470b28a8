#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Vertex.h"

class Camera;
class Renderer;

/// Flat, two-sided triangles in world space, painted in the order in which they are added. Neighbours with the same
/// brush share a draw call. Fill it in `Graphics::collecting` and hand it to `Graphics::Submit`.
class DrawList {
public:
    struct Brush {
        bool operator==(const Brush& other) const;

        Ref<Texture> texture;        ///< Absent for plain colour.
        std::optional<Bounds> clip;  ///< In world space; what it covers on screen is kept.
        Blend blend = Blend::Alpha;
        Ref<Material> material;  ///< In place of the plain shader. It gets `texture` as its main texture.
    };

    /// A run of indices, or a renderer.
    struct Command {
        Brush brush;
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
        Ref<Renderer> renderer;
    };

    void Clear();
    /// A vertex's position, uv and colour (not premultiplied) count. `corners` are indices into `newVertices`.
    void Add(const Brush& brush, std::span<const Vertex> newVertices, std::span<const uint32_t> corners);
    /// Every four vertices are the corners of a quad, in order around it.
    void AddQuads(const Brush& brush, std::span<const Vertex> newVertices);
    /// Shows particles, a trail or a mesh at this place in the order. Cameras leave it to the list from then on.
    void AddRenderer(Renderer& renderer, const std::optional<Bounds>& clip = {});

    std::span<const Vertex> Vertices() const { return vertices; }
    std::span<const uint32_t> Indices() const { return indices; }
    std::span<const Command> Commands() const { return commands; }

    /// Painted when this camera has drawn its renderers. Without one it is painted last of all, over the whole screen.
    Ref<Camera> camera;
    /// Without a camera: the part of the world, centred on the origin, that fills the screen.
    Vec2 overlaySize{1};
    int order = 0;  ///< Lower is painted first.

private:
    void Extend(const Brush& brush, size_t indexCount);

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Command> commands;
};
