/*
 * Paints a list of coloured corners as separate triangles, through the same painter and atlas as
 * other graphics.
 */
#include "engine/canvas/MeshGraphic.h"

#include "engine/canvas/CanvasPainter.h"
#include "engine/scene/Schema.h"

void MeshGraphic::Describe(Schema<MeshGraphic>& schema) {
    schema.Base<Graphic>();
}
REGISTER_TYPE(MeshGraphic);

void MeshGraphic::Paint(CanvasPainter& painter, const Area&) {
    const Atlas::Patch solid = painter.GetAtlas().Solid();
    const auto corner = [&](size_t i) {
        return CanvasPainter::Corner{corners[i].position, solid.uv.Centre(), (corners[i].colour * colour).Rgba()};
    };
    // Corners left over after the last full three are not drawn. Adding to i, not subtracting from
    // the size, keeps an empty list from wrapping round.
    for (size_t i = 0; i + 2 < corners.size(); i += 3) {
        const CanvasPainter::Corner triangle[] = {corner(i), corner(i + 1), corner(i + 2)};
        painter.Polygon(triangle, solid.texture);
    }
}
