#pragma once

#include <array>
#include <span>

#include "engine/render/GlName.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshData.h"

class Mesh;
struct View;

/// Turns materials and geometry into OpenGL's draw calls, and counts them.
class Painter {
public:
    /// Where one copy of a mesh stands, relative to the eye.
    struct Placement {
        Placement(const Mat4& matrix, Vec3 eye, Color tint);

        std::array<Vec4, 3> rows;
        PackedColour tint;
    };

    /// Geometry and placements that change with every frame.
    struct Stream {
        void Upload(std::span<const Vertex> vertices, std::span<const uint32_t> indices,
                    std::span<const Placement> placements);

        GlName vertexBuffer{GlName::Kind::Buffer};
        GlName indexBuffer{GlName::Kind::Buffer};
        GlName placementBuffer{GlName::Kind::Buffer};
    };

    void BeginFrame();
    void SetView(const View& view);
    void SetLight(Vec3 toSun, const Atmosphere::Look& look);

    /// False when nothing can be drawn with it.
    bool Use(const Material& material, bool mirrored = false);
    /// Draws from the mesh, or from the stream's own geometry when there is none.
    void Draw(Stream& stream, const Mesh* mesh, MeshData::Part run, uint32_t firstPlacement, uint32_t placementCount);

    Graphics::Counters counters;
    /// After this many triangles the device is told to start on what it has been given; none when 0.
    int handOverEvery = 0;

private:
    void Set(PropertyId id, Vec3 value) { frame.Edit(id).value = Vec4(value, 0); }

    PropertySet frame;
    int handedOver = 0;  ///< The triangles counted when the device was last told to start.
};
