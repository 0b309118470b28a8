#pragma once

#include "engine/scene/Component.h"

template <class T>
class Schema;

/// Debris: it flies, tumbles and bounces off solid colliders as a ball would. It pushes nothing.
class RigidBody final : public Component {
public:
    static void Describe(Schema<RigidBody>& schema);
    static void StepAll(float seconds);

    /// A force that acts for one fixed step.
    void AddForce(Vec3 force);
    void AddImpulse(Vec3 impulse) { velocity += impulse / mass; }

    Vec3 velocity;
    Vec3 angularVelocity;  ///< Radians a second, about the world's axes.
    float gravityScale = 1;
    bool isKinematic = false;  ///< Holds it still.

private:
    void OnEnable() override;
    void OnDisable() override;
    void Step(float seconds);
    Vec3 BouncedMove(Vec3 from, Vec3 move);

    float mass = 1;
    float drag = 0;  ///< Share of the speed lost in a second.
    float radius = 0.1f;
    float bounce = 0.35f;
    LayerMask landsOn{Layer::Default, Layer::Ground, Layer::Environment};
};
