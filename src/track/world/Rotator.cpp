/*
 * Turns objects frame by frame, either each by its own angle or, with useGlobalRot and a renderer
 * set, by one rotation shared across the class. Rotator keeps its angles in a field and writes
 * them out, while LateRotator turns the object on from its present rotation. Both apply the
 * starting yaw and the random offset before the first turn.
 */
#include "track/world/Rotator.h"

#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "track/world/LowEndDevice.h"

namespace {

constexpr int lastSpinningQualityLevel = 1;

/// Keeps the angles small, so that a long spin loses no precision.
Vec3 Wrapped(Vec3 eulers) {
    // The result lies from 0 up to 360 for negative angles too: 370 becomes 10 and -10 becomes
    // 350.
    return glm::mod(eulers, 360.0f);
}

}  // namespace

void RotatorBase::Describe(Schema<RotatorBase>& schema) {
    schema.Field("speed", &RotatorBase::speed)
        .Field("vector", &RotatorBase::vector)
        .Field("randomOffset", &RotatorBase::randomOffset)
        .Field("rotOffset", &RotatorBase::rotOffset)
        .Field("offsetMultiplier", &RotatorBase::offsetMultiplier)
        .Field("useGlobalRot", &RotatorBase::useGlobalRot)
        .Field("renderer", &RotatorBase::renderer);
}

// An empty result tells the caller to leave the rotation alone. At x 10 and z 4, a multiplier of 5
// gives 70 degrees, so objects in a row start out of step.
std::optional<float> RotatorBase::StartingYaw() const {
    if (!rotOffset || Owner()->ChildCount() == 0) {
        return {};
    }
    const Vec3 position = Owner()->Position();
    return (position.x + position.z) * offsetMultiplier;
}

void RotatorBase::ApplyRandomOffset() {
    if (randomOffset && !useGlobalRot) {
        Owner()->Rotate(vector * static_cast<float>(Random::Int(0, 360)));
    }
}

void RotatorBase::Follow(SharedRotation& shared) {
    // The first caller in a frame advances the rotation, with its own speed and vector; later
    // callers only show it. The angle grows every frame, even those on which nothing is written.
    if (shared.currentFrame != Time::Frame()) {
        shared.currentFrame = Time::Frame();
        shared.eulers = Wrapped(shared.eulers + vector * speed * Time::Delta());
        shared.skipsFrame = !shared.skipsFrame;
    }
    if (!shared.skipsFrame && renderer->IsVisible()) {
        Owner()->SetEuler(shared.eulers);
    }
}

void Rotator::Describe(Schema<Rotator>& schema) {
    schema.Base<RotatorBase>()
        .Field("useUnscaledTime", &Rotator::useUnscaledTime)
        .Field("inactiveWhenOffscreen", &Rotator::inactiveWhenOffscreen);
}
REGISTER_TYPE(Rotator);

void Rotator::StopRotation() {
    instances.ForEach([](Rotator& rotator) { rotator.SetEnabled(false); });
}

void Rotator::OnCreate() {
    instances.Add(this);
    if (inactiveWhenOffscreen && renderer && !renderer->IsVisible()) {
        SetEnabled(false);
    }
}

void Rotator::OnEnable() {
    if (const std::optional<float> yaw = StartingYaw()) {
        // Replaces the whole local rotation, whereas LateRotator adds the yaw to what is there.
        Owner()->SetLocalEuler({0, *yaw, 0});
    }
    ApplyRandomOffset();
    // Must follow both offsets, or the first OnFrame would overwrite them.
    currentEulers = Owner()->LocalEuler();
    // Checked last, so that an object which will not spin still gets its starting pose.
    if (LowEndDevice::currentQualityLevel > lastSpinningQualityLevel) {
        DestroyComponent();
    }
}

void Rotator::OnFrame() {
    if (UsesSharedRotation()) {
        Follow(shared);
    } else if (!renderer || renderer->IsVisible()) {
        currentEulers = Wrapped(currentEulers + vector * speed * (useUnscaledTime ? Time::RealDelta() : Time::Delta()));
        Owner()->SetLocalEuler(currentEulers);
    }
}

void LateRotator::Describe(Schema<LateRotator>& schema) {
    schema.Base<RotatorBase>().Field("space", &LateRotator::space);
}
REGISTER_TYPE(LateRotator);

void LateRotator::OnStart() {
    if (const std::optional<float> yaw = StartingYaw()) {
        Owner()->SetLocalEuler(Owner()->LocalEuler() + Vec3(0, *yaw, 0));
    }
    ApplyRandomOffset();
}

void LateRotator::OnLateFrame() {
    const Vec3 turn = vector * speed * Time::Delta();
    if (UsesSharedRotation()) {
        Follow(shared);
    } else if (space == Space::Self) {
        Owner()->Rotate(turn);
    } else {
        // Multiplying from the left turns about the world's axes instead of the object's own.
        // Normalising keeps rounding errors from building up over many frames.
        Owner()->SetRotation(glm::normalize(FromEuler(turn) * Owner()->Rotation()));
    }
}

void RotatorEnabler::Describe(Schema<RotatorEnabler>& schema) {
    schema.Field("rotator", &RotatorEnabler::rotator);
}
REGISTER_TYPE(RotatorEnabler);

void RotatorEnabler::Switch(bool on) {
    // A slow device has removed the rotator.
    if (rotator) {
        rotator->SetEnabled(on);
    }
}
