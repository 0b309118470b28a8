/*
 * Turns markers and trigger volumes on the track into vehicle events: where a drive ends, a ramp
 * launch, mounting the bike and an enemy's charge. The player triggers act from `OnPlayerEnter` on
 * the shared player instance, while end markers are only looked up, through a registry that holds
 * the enabled ones.
 */
#include "hazards/vehicles/VehicleTriggers.h"

#include <limits>

#include "engine/Engine.h"
#include "foundation/core/SavedAnimCurve.h"
#include "hazards/obstacles/Obstacle.h"
#include "hazards/obstacles/ObstacleAnimator.h"
#include "hazards/obstacles/ObstacleArtLinks.h"
#include "runner/character/Character.h"
#include "runner/run/GameLogic.h"

REGISTER_TYPE(VehicleEndTrigger);

float VehicleEndTrigger::GetClosestEndTriggerPos() {
    const float runnerZ = Character::playerInstance->Owner()->Position().z;
    float closest = std::numeric_limits<float>::infinity();
    for (const Ref<VehicleEndTrigger> marker : instances) {
        // With the runner at 50 and markers at 40, 90 and 70, the first is skipped and the answer
        // is 70.
        if (const float z = marker->Owner()->Position().z; z >= runnerZ) {
            closest = std::min(closest, z);
        }
    }
    return closest;
}

void VehicleJumpPad::Describe(Schema<VehicleJumpPad>& schema) {
    schema.Field("additionalJumpHeight", &VehicleJumpPad::additionalJumpHeight)
        .Field("rollRotation", &VehicleJumpPad::rollRotation)
        .Field("pitchRotation", &VehicleJumpPad::pitchRotation);
}

REGISTER_TYPE(VehicleJumpPad);

void VehicleJumpPad::OnPlayerEnter() {
    constexpr float groundedSpeed = 0.01f;
    Character& runner = *Character::playerInstance;
    // The order of the tests matters: a runner on foot leaves the pad unused, but a vehicle that
    // arrives while rising or falling uses it up without a launch.
    if (runner.isInPowerup && !std::exchange(hasBeenUsed, true) && std::abs(runner.yVelocity) < groundedSpeed) {
        runner.VehicleJumpRamp(additionalJumpHeight, rollRotation, pitchRotation);
    }
}

REGISTER_TYPE(MotorbikeStartTrigger);

void MotorbikeStartTrigger::OnPlayerEnter() {
    if (std::exchange(triggered, true)) {
        return;
    }
    Character::playerInstance->GetOnBike(false);
    if (GameLogic::instance->currentLevelType == ChallengeType::TimeTrial) {
        GameLogic::instance->timeTrialStarted = true;
    }
}

REGISTER_TYPE(MotorbikeChargeTrigger);

void MotorbikeChargeTrigger::FindEnemy() {
    const Ref<ArtContainerObsLink> link = Owner()->GetInParents<ArtContainerObsLink>();
    // `OnStart` and `OnPlayerEnter` both come here, so a link still empty at the start gets a
    // second chance. Once `obs` is set, the animator flag is not sent again.
    if (!obs && link && link->obs) {
        obs = link->obs;
        obs->anim->UpdateBool("MotorbikeOnly", true);
    }
}

void MotorbikeChargeTrigger::OnPlayerEnter() {
    FindEnemy();
    if (obs) {
        obs->anim->PreAttack();
    }
}
