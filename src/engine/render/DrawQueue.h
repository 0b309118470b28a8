#pragma once

#include <span>
#include <vector>

#include "engine/render/Painter.h"
#include "engine/render/View.h"

class Renderer;

/// Gathers what one camera sees and draws it in few calls: opaque things front to back with repeats instanced, then
/// blended things back to front.
class DrawQueue {
public:
    void Begin(const View& newView) { view = &newView; }
    const View& CurrentView() const { return *view; }

    /// Lets the renderer submit its geometry, which takes on its tint and order.
    void Gather(const Renderer& renderer, const Bounds& bounds);

    void Add(const Mesh& mesh, int part, const Material& material, const Mat4& matrix, Color tint = {});
    /// Room for vertices in world space, to be filled before the next call. Indices count from the first of them.
    std::span<Vertex> AddLoose(const Material& material, size_t vertexCount, std::span<const uint32_t> corners);
    /// The same for quads of four vertices each, in order around them.
    std::span<Vertex> AddQuads(const Material& material, size_t quadCount);

    void Flush(Painter& painter);

private:
    struct Item {
        bool SharesCallWith(const Item& other) const;

        const Material* material;
        const Mesh* mesh;  ///< Null for loose geometry.
        MeshData::Part run;
        int order;
        float distance;
        bool mirrored;
        Painter::Placement placement;
    };

    /// Items that are neighbours once sorted, and drawn together.
    struct Call {
        /// Another copy of the leader's run.
        bool Takes(const Item& item) const;
        /// One copy of the parts that follow the run in the mesh, placed alike, which it draws as well.
        bool Continues(const Item& item, const Painter::Placement& placed) const;

        const Item* leader;
        MeshData::Part run;
        uint32_t firstPlacement, placementCount;
    };

    std::span<Vertex> CloseLoose(const Material& material, size_t vertexCount, size_t firstIndex);
    void Sort();
    void FormCalls();

    const View* view = nullptr;
    const Renderer* source = nullptr;
    float sourceDistance = 0;
    std::vector<Item> items;
    std::vector<const Item*> sorted;
    std::vector<Call> calls;
    std::vector<Painter::Placement> placements;
    std::vector<Vertex> looseVertices;
    std::vector<uint32_t> looseIndices, sortedIndices;
    Painter::Stream stream;
};
