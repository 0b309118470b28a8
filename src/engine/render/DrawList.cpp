/*
 * Collects triangles in one vertex and one index buffer, with a command for each run of indices
 * that share a brush. Both methods that add triangles call Extend before they append, because a
 * new command starts at the current end of the indices. A renderer gets a command of its own, so
 * triangles added after it never join a run from before it and the painting order holds.
 */
#include "engine/render/DrawList.h"

#include "engine/render/MeshData.h"
#include "engine/render/Renderer.h"

bool DrawList::Brush::operator==(const Brush& other) const {
    const bool sameClip = clip && other.clip ? clip->min == other.clip->min && clip->max == other.clip->max
                                             : clip.has_value() == other.clip.has_value();
    return texture == other.texture && sameClip && blend == other.blend && material == other.material;
}

void DrawList::Clear() {
    vertices.clear();
    indices.clear();
    commands.clear();
}

void DrawList::Add(const Brush& brush, std::span<const Vertex> newVertices, std::span<const uint32_t> corners) {
    Extend(brush, corners.size());
    for (const uint32_t corner : corners) {
        // Vertices already in the list shift the new corners: with 8 present, corner 2 becomes
        // index 10.
        indices.push_back(static_cast<uint32_t>(vertices.size()) + corner);
    }
    vertices.insert(vertices.end(), newVertices.begin(), newVertices.end());
}

void DrawList::AddQuads(const Brush& brush, std::span<const Vertex> newVertices) {
    const size_t quadCount = newVertices.size() / 4;
    Extend(brush, quadCount * 6);
    AppendQuadIndices(indices, vertices.size(), quadCount);
    vertices.insert(vertices.end(), newVertices.begin(), newVertices.end());
}

void DrawList::AddRenderer(Renderer& renderer, const std::optional<Bounds>& clip) {
    renderer.embedded = true;
    commands.push_back({.brush = {.clip = clip}, .renderer = renderer});
}

void DrawList::Extend(const Brush& brush, size_t indexCount) {
    if (commands.empty() || commands.back().renderer || commands.back().brush != brush) {
        commands.push_back({brush, static_cast<uint32_t>(indices.size())});
    }
    commands.back().indexCount += static_cast<uint32_t>(indexCount);
}
