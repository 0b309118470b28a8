#pragma once

#include "engine/scene/Component.h"

/// Drifts along its own forward axis, as what floats down the river does.
class RapidsObstacle final : public Component {
public:
    static void Describe(Schema<RapidsObstacle>& schema);

private:
    void OnFrame() override;

    float speed = 4;      ///< Units a second.
    bool invert = false;  ///< Drifts backwards.
};

/// A sheet of water whose width swells and shrinks.
class WaterExpand final : public Component {
public:
    static void Describe(Schema<WaterExpand>& schema);

private:
    void OnStart() override { origScale = Owner()->LocalScale(); }
    void OnFrame() override;

    float speed = 2;  ///< Radians a second.
    Vec3 origScale{1};
};
