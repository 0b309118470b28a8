#pragma once

#include <span>
#include <vector>

#include "engine/canvas/Atlas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/render/DrawList.h"

class Canvas;

/// Turns a canvas into a draw list. Graphics paint through it in their own space; it places, fades and clips.
/// Clipping cuts the geometry, so masks cost no draw calls.
class CanvasPainter {
public:
    struct Corner {
        Vec2 position, uv;
        Vec4 colour;
    };

    /// Has every canvas painted in each frame that is drawn. Calling it again changes nothing.
    static void Install();

    void Paint(const Canvas& canvas, DrawList& into);

    Atlas& GetAtlas() { return atlas; }
    /// How large a unit of the current object is on screen.
    float PixelsPerUnit() const { return pixelsPerUnit; }

    void Quad(const Area& area, const Atlas::Patch& patch, Color top, Color bottom);
    /// A convex polygon.
    void Polygon(std::span<const Corner> corners, Ref<Texture> texture);

    /// Runs `paint` with everything cut to an anticlockwise convex polygon of the current object's space.
    template <class Action>
    void Clipped(std::span<const Vec2> outline, Action&& paint) {
        const size_t outerEdges = edges.size();
        AddEdges(outline);
        paint();
        edges.resize(outerEdges);
    }

private:
    /// Keeps the points whose dot product with `inward` is at least `offset`.
    struct Edge {
        Vec2 inward;
        float offset;
    };

    void SubmitAll();
    void PaintTree(Object& object, Area area, CanvasGroup::State outer);
    void PaintComponents(Object& object, const Area& area);
    void PaintChildren(Object& object, const Area& area, CanvasGroup::State state);
    void Enter(const Object& object, float alpha);
    Vec2 ToWorld(Vec2 point) const { return origin + right * point.x + up * point.y; }
    void AddEdges(std::span<const Vec2> outline);
    void Cut(const Edge& edge);

    Atlas atlas;
    std::vector<DrawList> lists;
    DrawList* list = nullptr;
    Vec3 canvasPosition, outputOffset;
    float canvasPixelsPerUnit = 1;

    Vec2 origin, right, up;
    float pixelsPerUnit = 1;
    float opacity = 1;
    std::vector<Edge> edges;

    // Scratch space, kept so that a frame allocates nothing.
    std::vector<Corner> polygon, cut;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
};
