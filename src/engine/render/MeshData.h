#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/render/Vertex.h"

class Value;

/// A model's geometry. A triangle (a, b, c) faces the way of cross(b - a, c - a): clockwise as seen on screen.
struct MeshData {
    /// A run of indices that is drawn with one of the renderer's materials.
    struct Part {
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
    };

    /// Its rest pose is relative to its parent, which comes earlier in the list.
    struct Bone {
        std::string name;
        int parent = -1;
        Vec3 position;
        Quat rotation;
    };

    /// The two bones that move a vertex, the stronger first.
    struct Skin {
        std::array<uint16_t, 2> bones{};
        float secondWeight = 0;
    };

    struct BlendShape {
        std::string name;
        std::vector<Vec3> offsets;  ///< One for each vertex, at a weight of 100.
    };

    /// The baked document of a `Mesh`, and the way back, which raises an error for an index that leads nowhere.
    Value ToValue() const;
    static MeshData FromValue(const Value& document);

    Bounds Extent() const;
    /// Each bone's rest pose in the model's space.
    std::vector<Mat4> RestPose() const;

    std::vector<Vertex> vertices;  ///< In the model's space, at rest.
    std::vector<uint32_t> indices;
    std::vector<Part> parts;  ///< Empty for a single part.
    std::vector<Bone> bones;
    std::vector<Skin> skin;  ///< One for each vertex, or empty.
    std::vector<BlendShape> blendShapes;
};

/// Adds the two triangles of each quad, whose four vertices follow each other in order around it.
void AppendQuadIndices(std::vector<uint32_t>& indices, size_t firstVertex, size_t quadCount);
