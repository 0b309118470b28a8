/*
 * Turns the geometry that renderers submit into sorted and merged draw calls for one view. Gather
 * notes the renderer and its distance, then lets it call Add, AddLoose or AddQuads, which read
 * both. Begin must come first, because distances and placements are taken from the view's eye.
 * Flush sorts pointers to the items, joins neighbours into calls, uploads, draws and empties the
 * queue. Nothing may be added between sorting and drawing, since those pointers lead into the
 * items' vector.
 */
#include "engine/render/DrawQueue.h"

#include <tuple>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

void DrawQueue::Gather(const Renderer& renderer, const Bounds& bounds) {
    source = &renderer;
    const Vec3 toCentre = bounds.Centre() - view->eye;
    sourceDistance = view->orthographic ? glm::dot(toCentre, view->rotation * Axis::forward) : glm::length(toCentre);
    Guarded(renderer, "Submit", [&] { renderer.Submit(*this); });
}

void DrawQueue::Add(const Mesh& mesh, int part, const Material& material, const Mat4& matrix, Color tint) {
    // Blended parts share their renderer's distance, so they tie on it and fall back to the later
    // sort keys. Opaque ones use the distance to their own origin.
    const bool ownDistance = material.blend == Blend::Opaque;
    const float distance = ownDistance ? glm::distance(Vec3(matrix[3]), view->eye) : sourceDistance;
    items.push_back({&material, &mesh, mesh.Part(part), material.order + source->order, distance,
                     glm::determinant(glm::mat3(matrix)) < 0,
                     Painter::Placement(matrix, view->eye, tint * source->tint)});
}

std::span<Vertex> DrawQueue::AddLoose(const Material& material, size_t vertexCount, std::span<const uint32_t> corners) {
    const size_t firstIndex = looseIndices.size();
    const auto base = static_cast<uint32_t>(looseVertices.size());
    for (const uint32_t corner : corners) {
        looseIndices.push_back(base + corner);
    }
    return CloseLoose(material, vertexCount, firstIndex);
}

std::span<Vertex> DrawQueue::AddQuads(const Material& material, size_t quadCount) {
    const size_t firstIndex = looseIndices.size();
    AppendQuadIndices(looseIndices, looseVertices.size(), quadCount);
    return CloseLoose(material, quadCount * 4, firstIndex);
}

// The run reaches from `firstIndex` to the end of the loose indices, so these must be appended
// first. The returned span points into `looseVertices`, which a later resize may move.
std::span<Vertex> DrawQueue::CloseLoose(const Material& material, size_t vertexCount, size_t firstIndex) {
    const MeshData::Part run{static_cast<uint32_t>(firstIndex),
                             static_cast<uint32_t>(looseIndices.size() - firstIndex)};
    items.push_back({&material, nullptr, run, material.order + source->order, sourceDistance, false,
                     Painter::Placement(Mat4(1), view->eye, source->tint)});
    looseVertices.resize(looseVertices.size() + vertexCount);
    return std::span(looseVertices).last(vertexCount);
}

// Copies of a mesh carry their own tints, but loose geometry has one placement a call, so there
// the tints must match.
bool DrawQueue::Item::SharesCallWith(const Item& other) const {
    return material == other.material && mesh == other.mesh && order == other.order && mirrored == other.mirrored &&
           (mesh ? run.firstIndex == other.run.firstIndex : placement.tint == other.placement.tint);
}

bool DrawQueue::Call::Takes(const Item& item) const {
    // Once a call has grown to the parts after its own, another copy would draw them too.
    return leader->SharesCallWith(item) && (!item.mesh || run.indexCount == item.run.indexCount);
}

// A run of indices 0 to 35 takes in the part that starts at 36. Only a call with a single copy may
// grow, as every copy draws the whole run.
bool DrawQueue::Call::Continues(const Item& item, const Painter::Placement& placed) const {
    return item.mesh && placementCount == 1 && item.mesh == leader->mesh && item.material == leader->material &&
           item.order == leader->order && item.mirrored == leader->mirrored &&
           item.run.firstIndex == run.firstIndex + run.indexCount && item.placement.rows == placed.rows &&
           item.placement.tint == placed.tint;
}

void DrawQueue::Sort() {
    sorted.clear();
    for (const Item& item : items) {
        sorted.push_back(&item);
    }
    // Handles, unlike addresses, are the same in every run, and so is the picture.
    const auto key = [](const Item* item) {
        const bool blended = item->material->blend != Blend::Opaque;
        // Opaque items sort by material, mesh and part before distance, so that copies become
        // neighbours with the nearest first. Blended ones put the negated distance ahead of these:
        // 9 away comes before 4, as -9 is less than -4. The address settles ties in the order of
        // submission, since all items lie in one vector.
        return std::tuple(blended, item->order, blended ? -item->distance : 0, item->material->Handle().index,
                          item->mesh ? item->mesh->Handle().index : 0, item->mesh ? item->run.firstIndex : 0,
                          item->mirrored, item->distance, item);
    };
    std::ranges::sort(sorted, {}, key);
}

void DrawQueue::FormCalls() {
    calls.clear();
    placements.clear();
    sortedIndices.clear();
    for (const Item* item : sorted) {
        if (!calls.empty() && calls.back().Continues(*item, placements.back())) {
            calls.back().run.indexCount += item->run.indexCount;
            continue;
        }
        if (calls.empty() || !calls.back().Takes(*item)) {
            // A loose run starts empty at the end of `sortedIndices` and grows below as its
            // indices are copied there.
            const MeshData::Part run =
                item->mesh ? item->run : MeshData::Part{static_cast<uint32_t>(sortedIndices.size())};
            calls.push_back({item, run, static_cast<uint32_t>(placements.size()), 0});
        }
        Call& call = calls.back();
        if (item->mesh || call.placementCount == 0) {
            placements.push_back(item->placement);
            ++call.placementCount;
        }
        if (!item->mesh) {
            const auto first = looseIndices.begin() + item->run.firstIndex;
            sortedIndices.insert(sortedIndices.end(), first, first + item->run.indexCount);
            call.run.indexCount += item->run.indexCount;
        }
    }

    const auto isOpaque = [](const Call& call) { return call.leader->material->blend == Blend::Opaque; };
    // Sorting put opaque items first, so their calls end at the partition point. The blended calls
    // behind it must keep their order.
    std::ranges::sort(calls.begin(), std::ranges::partition_point(calls, isOpaque), {}, [](const Call& call) {
        return std::tuple(call.leader->order, call.leader->distance, call.firstPlacement);
    });
}

void DrawQueue::Flush(Painter& painter) {
    if (!items.empty()) {
        Sort();
        FormCalls();
        stream.Upload(looseVertices, sortedIndices, placements);
        for (const Call& call : calls) {
            if (painter.Use(*call.leader->material, call.leader->mirrored)) {
                painter.Draw(stream, call.leader->mesh, call.run, call.firstPlacement, call.placementCount);
            }
        }
    }
    // The pointers in `sorted` and `calls` are stale from here on; the next Flush that has items
    // rebuilds both before reading them.
    items.clear();
    looseVertices.clear();
    looseIndices.clear();
}
