#pragma once

#include "engine/canvas/Graphic.h"

/// Coloured triangles drawn flat on the canvas, in the object's own space.
class MeshGraphic final : public Graphic {
public:
    struct Corner {
        Vec2 position;
        Color colour;
    };

    static void Describe(Schema<MeshGraphic>& schema);

    void Paint(CanvasPainter& painter, const Area& area) override;

    std::vector<Corner> corners;  ///< Three a triangle.
};
