/*
 * Small, independent components that place, turn, scale, throw or switch objects. The ones that
 * correct a pose work in OnLateFrame, so that they act on the pose the frame's earlier updates
 * have left. The two that hold a position take their reference in OnEnable, so switching one off
 * and on again holds the object from wherever it stands then.
 */
#include "track/world/MotionScripts.h"

#include "engine/Engine.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "runner/run/GameLogic.h"

REGISTER_TYPE(StayAtStartingHeight);

void StayAtStartingHeight::OnEnable() {
    // Each enable lifts an earlier suspension and takes the present height, not the one held
    // before.
    disableUntilNextEnable = false;
    startingHeight = Owner()->Position().y;
}

void StayAtStartingHeight::OnLateFrame() {
    if (!disableUntilNextEnable) {
        const Vec3 position = Owner()->Position();
        Owner()->SetPosition({position.x, startingHeight, position.z});
    }
}

void StayOnStartingAxis::Describe(Schema<StayOnStartingAxis>& schema) {
    schema.Field("manualAxis", &StayOnStartingAxis::manualAxis)
        .Field("startingAxis", &StayOnStartingAxis::startingAxis);
}
REGISTER_TYPE(StayOnStartingAxis);

// Setting manualAxis keeps OnEnable from replacing the axis with the object's forward direction.
// The line still passes through the point that OnEnable notes.
void StayOnStartingAxis::Init(Vec3 axis) {
    startingAxis = axis;
    manualAxis = true;
}

void StayOnStartingAxis::OnEnable() {
    if (!manualAxis) {
        startingAxis = Owner()->Forward();
    }
    startingPosition = Owner()->Position();
}

void StayOnStartingAxis::OnLateFrame() {
    const Vec3 axis = Normalised(startingAxis);
    // Projects the object onto the line. Starting at the origin with axis (0, 0, 1), a position of
    // (2, 1, 5) has a dot product of 5 and becomes (0, 0, 5). The axis must have unit length here:
    // one of length 2 would carry the object four times too far.
    Owner()->SetPosition(startingPosition + axis * glm::dot(Owner()->Position() - startingPosition, axis));
}

void CameraFacingBillboard::Describe(Schema<CameraFacingBillboard>& schema) {
    schema.Field("targets", &CameraFacingBillboard::targets);
}
REGISTER_TYPE(CameraFacingBillboard);

void CameraFacingBillboard::OnLateFrame() {
    // Looked up again each frame until a main camera exists, then kept.
    if (!viewer) {
        viewer = Camera::Main();
    }
    for (const Ref<Object> target : targets) {
        if (viewer && target) {
            target->LookAt(viewer->Owner()->Position(), target->Up());
        }
    }
}

void ScaleIfInGameScene::Describe(Schema<ScaleIfInGameScene>& schema) {
    schema.Field("newScale", &ScaleIfInGameScene::newScale);
}
REGISTER_TYPE(ScaleIfInGameScene);

void ScaleIfInGameScene::OnFrame() {
    // Written on each frame of a run, so another script's change to this scale does not last.
    if (GameLogic::instance) {
        Owner()->SetLocalScale(newScale);
    }
}

void ParentOnSpawn::Describe(Schema<ParentOnSpawn>& schema) {
    schema.Field("newParent", &ParentOnSpawn::newParent);
}
REGISTER_TYPE(ParentOnSpawn);

void Debris::Describe(Schema<Debris>& schema) {
    schema.Field("rb", &Debris::rb).Field("velocity", &Debris::velocity).Field("rotVelocity", &Debris::rotVelocity);
}
REGISTER_TYPE(Debris);

void Debris::OnEnable() {
    if (!rb) {
        return;
    }
    const Vec3 forward = Owner()->Parent() ? Owner()->Parent()->Forward() : Axis::forward;
    // With a velocity of 4 the fragment gets 2 to 12 forwards, 0 to 4 upwards and -4 to 4
    // sideways. Only the forward part follows the parent; the other two lie along the world's
    // axes.
    const float ahead = Random::Float(0.5f * velocity, 3 * velocity);
    const float upwards = Random::Float(0, velocity);
    const float sideways = Random::Float(-velocity, velocity);
    rb->velocity = forward * ahead + Vec3(sideways, upwards, 0);
    const float spin = 2 * rotVelocity;
    rb->angularVelocity = {Random::Float(-spin, spin), Random::Float(-spin, spin), Random::Float(0, spin)};
}

void AnimationActiveCheck::Describe(Schema<AnimationActiveCheck>& schema) {
    schema.Field("visibilityTransform", &AnimationActiveCheck::visibilityTransform)
        .Field("offTargets", &AnimationActiveCheck::offTargets)
        .Field("onTargets", &AnimationActiveCheck::onTargets)
        .Field("inverse", &AnimationActiveCheck::inverse);
}
REGISTER_TYPE(AnimationActiveCheck);

void AnimationActiveCheck::OnFrame() {
    // At a local height of 0 or below, offTargets are active and onTargets are not; above 0 they
    // change places. Setting inverse swaps the two cases.
    const bool off = (visibilityTransform->LocalPosition().y <= 0) != inverse;
    for (const Ref<Object> target : offTargets) {
        target->SetActive(off);
    }
    for (const Ref<Object> target : onTargets) {
        target->SetActive(!off);
    }
}

void Shadow::Describe(Schema<Shadow>& schema) {
    schema.Method("SetAngle", &Shadow::SetAngle);
}
REGISTER_TYPE(Shadow);

void Shadow::SetAngle(float newAngle) {
    const Vec3 eulers = Owner()->Euler();
    Owner()->SetEuler({eulers.x, newAngle, eulers.z});
}
