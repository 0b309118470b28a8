/*
 * Builds a band that faces the camera as a row of quads, from knots that a derived class supplies
 * in world space. The sideways direction depends on the current view, so the vertices are worked
 * out anew in each Submit.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/DrawQueue.h"
#include "engine/scene/Schema.h"

void RibbonRenderer::Describe(Schema<RibbonRenderer>& schema) {
    schema.Base<Renderer>()
        .Field("width", &RibbonRenderer::width)
        .Field("widthAlong", &RibbonRenderer::widthAlong)
        .Field("colourAlong", &RibbonRenderer::colourAlong);
}

Bounds RibbonRenderer::WorldBounds() const {
    const Vec3 head = KnotCount() > 0 ? KnotAt(0).position : Owner()->Position();
    Bounds bounds{head, head};
    for (int i = 1; i < KnotCount(); ++i) {
        bounds.Include(KnotAt(i).position);
    }
    // Half the width would cover the plain band; the whole of it leaves room for a `widthAlong` of
    // up to 2.
    return {bounds.min - width, bounds.max + width};
}

void RibbonRenderer::Submit(DrawQueue& queue) const {
    const int count = KnotCount();
    const Ref<Material> used = SharedMaterial();
    if (count < 2 || !used) {
        return;
    }
    const View& view = queue.CurrentView();
    const std::span<Vertex> quads = queue.AddQuads(*used, count - 1);
    for (int i = 0; i < count; ++i) {
        const Knot knot = KnotAt(i);
        // Taken from the knot before to the knot after, so that the quads on both sides of a bend
        // share one edge. The ends use the one neighbour they have.
        const Vec3 heading = KnotAt(std::min(i + 1, count - 1)).position - KnotAt(std::max(i - 1, 0)).position;
        const Vec3 sight = view.orthographic ? view.rotation * Axis::forward : knot.position - view.eye;
        const float halfWidth = width * (widthAlong.keys.empty() ? 1 : widthAlong.Evaluate(knot.along)) / 2;
        const Vec3 side = Normalised(glm::cross(sight, heading)) * halfWidth;
        const PackedColour colour = colourAlong.Evaluate(knot.along);
        const Vertex lower{knot.position - side, Axis::up, {knot.along, 0}, colour};
        const Vertex upper{knot.position + side, Axis::up, {knot.along, 1}, colour};
        // An inner knot ends one quad and starts the next. With three knots, knot 0 fills vertices
        // 0 and 1, knot 1 fills 2 to 5, and knot 2 fills 6 and 7. The closing pair is reversed so
        // that the corners go round the quad.
        if (i > 0) {
            quads[4 * i - 2] = upper;
            quads[4 * i - 1] = lower;
        }
        if (i < count - 1) {
            quads[4 * i] = lower;
            quads[4 * i + 1] = upper;
        }
    }
}

void LineRenderer::Describe(Schema<LineRenderer>& schema) {
    schema.Base<RibbonRenderer>().Field("points", &LineRenderer::points).Field("worldSpace", &LineRenderer::worldSpace);
}
REGISTER_TYPE(LineRenderer);

RibbonRenderer::Knot LineRenderer::KnotAt(int index) const {
    // Spaced by index and not by distance: the second of five points is at 0.25 however far away
    // it lies.
    const float along = InverseLerp(0, static_cast<float>(Count(points) - 1), static_cast<float>(index));
    return {worldSpace ? points[index] : Owner()->ToWorld(points[index]), along};
}
