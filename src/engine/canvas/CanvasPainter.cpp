/*
 * Paints the running canvases into one draw list each whenever the graphics collect a frame, and
 * submits the lists lowest first. For each object, `Enter` sets the transform and opacity, its
 * components paint through `Quad` and `Polygon`, and its children follow on top. That state is
 * shared and not restored after a child, so an object must finish its own painting before its
 * children start. `edges` holds the masks around the current object, and `Polygon` cuts by them.
 */
#include "engine/canvas/CanvasPainter.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/Mask.h"
#include "engine/canvas/Rect.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"

namespace {

constexpr float faintest = 1.0f / 255;
constexpr int stepsPerCorner = 6;
constexpr size_t mostMaskCorners = 4 * (stepsPerCorner + 1);

// Goes anticlockwise from the top right corner, as `Clipped` needs. Without a radius each corner
// is one point, 4 in all, otherwise 28. The radius is capped at half the shorter side: 20 on an
// area of 100 x 30 becomes 15. The result points into `points`, which must outlive it.
std::span<const Vec2> Outline(const Area& area, float radius, std::array<Vec2, mostMaskCorners>& points) {
    radius = std::min({radius, area.Size().x * 0.5f, area.Size().y * 0.5f});
    const Area centres{area.min + radius, area.max - radius};
    const Vec2 corners[] = {{1, 1}, {0, 1}, {0, 0}, {1, 0}};
    const int steps = radius > 0 ? stepsPerCorner : 0;
    size_t count = 0;
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= steps; ++step) {
            const float angle = (static_cast<float>(corner) + static_cast<float>(step) / stepsPerCorner) * pi / 2;
            points[count++] = centres.At(corners[corner]) + Vec2(std::cos(angle), std::sin(angle)) * radius;
        }
    }
    return std::span(points).first(count);
}

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

}  // namespace

void CanvasPainter::Install() {
    static CanvasPainter painter;
    // Every canvas calls this when it is enabled; unsubscribing first leaves a single
    // subscription, so a frame is not submitted twice.
    Graphics::collecting.Unsubscribe(&painter);
    Graphics::collecting.Subscribe(&painter, [] { painter.SubmitAll(); });
}

void CanvasPainter::SubmitAll() {
    const std::vector<Ref<Canvas>>& canvases = Canvas::All();
    // Never shrinks, so spare lists stay for later canvases; only the first `canvases.size()` are
    // submitted.
    lists.resize(std::max(lists.size(), canvases.size()));
    atlas.BeginFrame();
    const auto paintAll = [&] {
        for (size_t i = 0; i < canvases.size(); ++i) {
            Paint(*canvases[i], lists[i]);
        }
    };
    paintAll();
    // What earlier frames left on the atlas is dropped when it is full, and its page grows only when this frame alone
    // needs more. Beyond the largest page, a second one holds the rest.
    for (int pass = 0; pass < 2 && atlas.Overflowed(); ++pass) {
        atlas.StartAfresh();
        paintAll();
    }
    // Waits until the atlas has settled, since a repaint clears and refills the lists.
    for (size_t i = 0; i < canvases.size(); ++i) {
        Graphics::Submit(lists[i]);
    }
}

void CanvasPainter::Paint(const Canvas& canvas, DrawList& into) {
    list = &into;
    list->Clear();
    list->camera = canvas.camera;
    list->overlaySize = canvas.Size();
    list->order = canvas.sortOrder;
    canvasPosition = canvas.Owner()->Position();
    // Positions are worked out relative to the canvas. For a camera this puts them back into the
    // world; an overlay keeps them as they are.
    outputOffset = canvas.camera ? canvasPosition : Vec3();
    canvasPixelsPerUnit = canvas.PixelsPerUnit();
    PaintTree(*canvas.Owner(), Rect::AreaOf(*canvas.Owner()), {});
}

void CanvasPainter::PaintTree(Object& object, Area area, CanvasGroup::State outer) {
    const CanvasGroup::State state = outer.Within(object);
    if (const Rect* rect = object.TryGet<Rect>()) {
        area = rect->LocalArea();
    }
    Enter(object, state.alpha);
    // Scaled to nothing or seen edge on, the object has no area, and all below it is skipped too.
    if (pixelsPerUnit == 0) {
        return;
    }
    // The children are visited even when this object is too faint to paint, as a group below may
    // ignore its parents and be opaque again.
    if (opacity >= faintest) {
        PaintComponents(object, area);
    }
    const Mask* mask = object.TryGet<Mask>();
    if (mask && mask->Enabled()) {
        std::array<Vec2, mostMaskCorners> points;
        // The mask cuts only the children; the object's own components are already painted. The
        // outline becomes edges before any child replaces the transform it is given in.
        Clipped(Outline(area, mask->radius, points), [&] { PaintChildren(object, area, state); });
    } else {
        PaintChildren(object, area, state);
    }
}

void CanvasPainter::PaintComponents(Object& object, const Area& area) {
    for (Component* component : object.Components()) {
        if (!component->IsRunning()) {
            continue;
        }
        if (auto* graphic = dynamic_cast<Graphic*>(component); graphic && graphic->colour.a >= faintest) {
            Guarded(*graphic, "Paint", [&] { graphic->Paint(*this, area); });
        } else if (auto* renderer = dynamic_cast<Renderer*>(component)) {
            list->AddRenderer(*renderer);
        }
    }
}

void CanvasPainter::PaintChildren(Object& object, const Area& area, CanvasGroup::State state) {
    for (Object* child : object.ChildView()) {
        // A nested canvas is left out here because it is painted into its own list while it runs.
        if (child->Active() && !child->TryGet<Canvas>()) {
            PaintTree(*child, area, state);
        }
    }
}

void CanvasPainter::Enter(const Object& object, float alpha) {
    const Vec3 scale = object.WorldScale();
    origin = object.Position() - canvasPosition;
    right = object.Right() * scale.x;
    up = object.Up() * scale.y;
    // The larger scale counts, so that glyphs are fine enough in both directions: 2 pixels per
    // canvas unit and a scale of (1, 3) give 6.
    pixelsPerUnit = Cross(right, up) == 0 ? 0 : canvasPixelsPerUnit * std::max(std::abs(scale.x), std::abs(scale.y));
    opacity = alpha;
}

void CanvasPainter::Quad(const Area& area, const Atlas::Patch& patch, Color top, Color bottom) {
    if (area.max.x <= area.min.x || area.max.y <= area.min.y) {
        return;
    }
    const auto corner = [&](Vec2 share, Color colour) {
        return Corner{area.At(share), patch.uv.At(share), colour.Rgba()};
    };
    const Corner corners[] = {corner({0, 0}, bottom), corner({1, 0}, bottom), corner({1, 1}, top), corner({0, 1}, top)};
    Polygon(corners, patch.texture);
}

void CanvasPainter::Polygon(std::span<const Corner> corners, Ref<Texture> texture) {
    polygon.assign(corners.begin(), corners.end());
    for (Corner& corner : polygon) {
        corner.position = ToWorld(corner.position);
    }
    // Nested masks add up here, as only what is inside all the edges remains. Cutting a convex
    // polygon by a line leaves it convex, which the fan of triangles below relies on.
    for (const Edge& edge : edges) {
        Cut(edge);
    }
    if (polygon.size() < 3) {
        return;
    }
    vertices.clear();
    indices.clear();
    for (const Corner& corner : polygon) {
        vertices.push_back({.position = Vec3(corner.position, 0) + outputOffset,
                            .uv = corner.uv,
                            .colour = Color::From(corner.colour * Vec4(1, 1, 1, opacity))});
    }
    // Five corners give the triangles 0 1 2, 0 2 3 and 0 3 4.
    for (uint32_t i = 2; i < vertices.size(); ++i) {
        indices.insert(indices.end(), {0, i - 1, i});
    }
    list->Add({.texture = texture}, vertices, indices);
}

void CanvasPainter::AddEdges(std::span<const Vec2> outline) {
    // The inside lies to the left of an anticlockwise edge. A mirrored object turns the outline
    // clockwise, and without this sign the mask would keep what is outside it.
    const float handedness = Cross(right, up) < 0 ? -1.0f : 1.0f;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 from = ToWorld(outline[i]);
        const Vec2 along = Normalised(ToWorld(outline[(i + 1) % outline.size()]) - from);
        const Vec2 inward = Vec2(-along.y, along.x) * handedness;
        edges.push_back({inward, glm::dot(inward, from)});
    }
}

// Walks round the polygon, keeping corners on or inside the edge and adding one where a side
// crosses it. An empty polygon stays empty.
void CanvasPainter::Cut(const Edge& edge) {
    cut.clear();
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Corner& from = polygon[i];
        const Corner& to = polygon[(i + 1) % polygon.size()];
        const float fromDepth = glm::dot(edge.inward, from.position) - edge.offset;
        const float toDepth = glm::dot(edge.inward, to.position) - edge.offset;
        if (fromDepth >= 0) {
            cut.push_back(from);
        }
        if ((fromDepth >= 0) != (toDepth >= 0)) {
            // Depths of 3 and -1 give 0.75, three quarters of the way to `to`. The signs differ,
            // so the divisor is never zero. Texture position and colour are blended alike, so a
            // cut does not shift the picture.
            const float t = fromDepth / (fromDepth - toDepth);
            cut.push_back(
                {Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), Lerp(from.colour, to.colour, t)});
        }
    }
    polygon.swap(cut);
}
