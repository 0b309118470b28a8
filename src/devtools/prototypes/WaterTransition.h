#pragma once

#include "engine/scene/Component.h"

/// Marks a volume on the river where the raft changes how it rides: downhill, over a waterfall, or else on the flat.
class WaterTransition final : public Component {
public:
    static void Describe(Schema<WaterTransition>& schema);

    Ref<Object> myraft;  ///< A raft waiting in the water, which the rider takes on the way downhill.
    bool downward = false;
    bool waterfalljump = false;
};
