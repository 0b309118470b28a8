#pragma once

#include "engine/scene/Component.h"

struct Curve;

/// Slows or speeds everything that moves in the stampede test scene.
class StampedeScalar final : public Component {
public:
    static inline Ref<StampedeScalar> SS;

    static void Describe(Schema<StampedeScalar>& schema);

    /// This frame's game time, as the scene's components see it.
    static float Delta();
    /// A looping wobble: the curve read at game time, wrapped at as many seconds as it has keys, times `speed`.
    static float Wobble(const Curve& curve, float speed);

    float timeScalar = 1;  ///< Multiplies every frame time of the scene's components.

private:
    void OnStart() override { SS = this; }
};
