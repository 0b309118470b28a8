#pragma once

#include "engine/core/Math.h"

/// How the drawn world curves away from the eye. Past the near distance a point moves by strength x distance^2 / 1000:
/// down for a positive vertical strength, right for a positive side strength. Past the far distance it runs on
/// straight. Distances are horizontal. `Project` in ShaderPrelude.h is the same curve.
struct WorldBend {
    /// The bend that the shader globals ask for; none while their keyword is off.
    static WorldBend FromGlobals();

    Vec3 OffsetAt(float distance) const;

    Vec3 push;  ///< The offset for each squared unit of distance.
    float start = 0;
    float length = 0;  ///< Of the curved stretch.
};
