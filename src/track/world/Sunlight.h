#pragma once

#include "engine/scene/Component.h"

/// Turns the sun with the chase camera, so that the light always falls the same way on screen.
class Sunlight final : public Component {
public:
    static inline Ref<Sunlight> instance;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnLateFrame() override;

    Vec3 currentRot;
    float angleOffset = 0;
};
