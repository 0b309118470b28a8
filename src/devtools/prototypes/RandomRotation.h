#pragma once

#include "engine/scene/Component.h"

/// Tumbles its object: about a random rotation, or about the chosen axes at a steady rate.
class RandomRotation final : public Component {
public:
    NESTED_ENUM(Space, Self, World);

    static void Describe(Schema<RandomRotation>& schema);

    /// The axes to turn about, when not all three are chosen; rotation speed scales it into degrees a second.
    Vec3 RandEuler() const { return randEuler; }
    bool TurnsByRandomRotation() const { return quartRotation; }

private:
    void OnStart() override;
    void OnFrame() override;

    bool quartRotation = true;
    Quat randomRotation;
    Vec3 randEuler;
    Space space = Space::Self;
    float rotationSpeed = 10;
    bool x = true, y = true, z = true;
    bool invertedX = false, invertedY = false, invertedZ = false;
    float deltaT = 0;  ///< The last frame's real time.
};
