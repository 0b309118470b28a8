/*
 * Moves the enabled bodies, which it keeps in one registry. In a step, gravity and drag change the
 * velocity, a ray along the move looks for a surface, and a hit alters the move, the velocity and
 * the spin before the body is turned.
 */
#include "engine/physics/RigidBody.h"

#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Schema.h"

namespace {

Registry<RigidBody> flying;

}  // namespace

void RigidBody::Describe(Schema<RigidBody>& schema) {
    schema.Field("velocity", &RigidBody::velocity)
        .Field("angularVelocity", &RigidBody::angularVelocity)
        .Field("gravityScale", &RigidBody::gravityScale)
        .Field("isKinematic", &RigidBody::isKinematic)
        .Field("mass", &RigidBody::mass)
        .Field("drag", &RigidBody::drag)
        .Field("radius", &RigidBody::radius)
        .Field("bounce", &RigidBody::bounce)
        .Field("landsOn", &RigidBody::landsOn);
}
REGISTER_TYPE(RigidBody);

void RigidBody::StepAll(float seconds) {
    for (const Ref<RigidBody> body : flying) {
        if (!body->isKinematic) {
            body->Step(seconds);
        }
    }
}

void RigidBody::AddForce(Vec3 force) {
    AddImpulse(force * Time::FixedStep());
}

void RigidBody::OnEnable() {
    flying.Add(this);
}

void RigidBody::OnDisable() {
    flying.Remove(this);
}

void RigidBody::Step(float seconds) {
    // A drag of 0.5 over 0.02 seconds keeps 0.99 of the velocity. The clamp makes a very large
    // drag stop the body and not throw it backwards.
    velocity = (velocity + Physics::gravity * gravityScale * seconds) * Clamp01(1 - drag * seconds);
    // The move is copied before BouncedMove changes the velocity, so a bounce shows in the next
    // step's move.
    Owner()->Move(BouncedMove(Owner()->Position(), velocity * seconds));
    if (const Vec3 axis = Normalised(angularVelocity); axis != Vec3()) {
        const Quat turn = glm::angleAxis(glm::length(angularVelocity) * seconds, axis);
        Owner()->SetRotation(glm::normalize(turn * Owner()->Rotation()));
    }
}

Vec3 RigidBody::BouncedMove(Vec3 from, Vec3 move) {
    constexpr float keptAlongSurface = 0.7f;
    // The ray goes one radius beyond the move, because the body's surface arrives before its
    // centre does.
    const auto hit = Physics::Raycast(from, move, glm::length(move) + radius, landsOn, Triggers::Ignore);
    if (!hit) {
        return move;
    }
    const Vec3 into = hit->normal * glm::dot(velocity, hit->normal);
    // With a bounce of 0.35, a velocity of (2, -4, 0) on level ground becomes (1.4, 1.4, 0).
    velocity = (velocity - into) * keptAlongSurface - into * bounce;
    angularVelocity *= keptAlongSurface;
    return hit->point + hit->normal * radius - from;
}
