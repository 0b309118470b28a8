#pragma once

#include "engine/canvas/Area.h"
#include "engine/scene/Component.h"

class CanvasPainter;

/// Something drawn in its object's rectangle.
class Graphic : public Component {
public:
    static void Describe(Schema<Graphic>& schema);

    virtual void Paint(CanvasPainter& painter, const Area& area) = 0;

    Color colour;
    bool blocksPointer = false;  ///< Presses in its rectangle do not reach what lies below.
};
