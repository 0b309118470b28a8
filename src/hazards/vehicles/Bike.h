#pragma once

#include "engine/scene/Component.h"

/// Leans a two-wheeled model to the ground under it.
class Bike final : public Component {
public:
    static void Describe(Schema<Bike>& schema);

    void Init(Quat rotation, Vec3 position);
    void PlantWheels(Vec3 newPos);

private:
    Ref<Object> backWheel, frontWheel;
    float lerpSpeed = 0.05f;

    float eulerY = 0;
    Vec3 upVector = Axis::up;
};
