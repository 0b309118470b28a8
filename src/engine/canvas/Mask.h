#pragma once

#include "engine/scene/Component.h"

/// Confines everything below its object to its rectangle, for drawing and for presses.
class Mask final : public Component {
public:
    static void Describe(Schema<Mask>& schema);

    float radius = 0;  ///< Of the corners; half the size makes a circle.
};
