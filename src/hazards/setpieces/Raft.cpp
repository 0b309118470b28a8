/*
 * Keeps the raft beneath the runner's art while the rafting flag is set, then leaves it where it
 * is and destroys it after a delay. The late frame drives everything: it watches the game mode for
 * the end of the ride, places and pitches the raft, and checks the countdown. The countdown can
 * also be started by name through the schema.
 */
#include "hazards/setpieces/Raft.h"

#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "foundation/core/Global.h"
#include "runner/character/Character.h"
#include "runner/character/CharacterAnim.h"
#include "runner/run/GameLogic.h"
#include "track/lanegraph/Waypoint.h"

void Raft::Describe(Schema<Raft>& schema) {
    schema.Field("raftSurfaceOffset", &Raft::raftSurfaceOffset)
        .Field("timeToDisable", &Raft::timeToDisable)
        .Field("rafting", &Raft::rafting);
    schema.Method("DisableCountdown", &Raft::DisableCountdown);
}

REGISTER_TYPE(Raft);
REGISTER_TYPE(RaftParent);
REGISTER_TYPE(GetOffRaft);

void Raft::DisableCountdown() {
    disableTime = Time::Now() + timeToDisable;
}

// Late, so that it lies exactly under the runner's art.
void Raft::OnLateFrame() {
    const bool onTheRiver = GameLogic::instance->currentGameMode == MinigameType::DownhillRafting;
    // The exchange stores this frame's mode and yields the last one, so the branch runs only on
    // the frame when the ride ends.
    if (std::exchange(boarded, onTheRiver) && !onTheRiver) {
        rafting = false;
        DisableCountdown();
    }
    if (rafting) {
        Place();
        Pitch();
    }
    if (disableTime && Time::Now() > *disableTime) {
        Owner()->Destroy();
    }
}

void Raft::Place() {
    constexpr float probeHeight = 3;
    constexpr float reach = 400;
    const Vec3 above = Character::playerInstance->artContainer->Position() + Axis::up * probeHeight;
    // The probe starts above the art so that ground level with the runner's feet is still hit.
    // Ground at height 10 with an offset of 0.2 puts the raft at 10.2.
    const auto ground = Physics::Raycast(above, Axis::down, reach, Global::groundLayerMask);
    Owner()->SetPosition(ground ? ground->point + Axis::up * raftSurfaceOffset : above);
}

void Raft::Pitch() {
    constexpr float steepestPitch = 16;
    const Character& runner = *Character::playerInstance;
    if (runner.isFalling) {
        return;
    }
    const Vec3 lane = Normalised(runner.nextNode->RealPosition() - runner.previousNode->RealPosition());
    // For a unit vector, z is the cosine of the angle to the forward axis. The clamp keeps
    // rounding just past 1 from making acos return NaN. A z of 0.97 gives about 14 degrees and is
    // applied; 0.95 gives about 18, so the raft keeps its last pitch.
    if (const float angle = glm::degrees(std::acos(Clamp(lane.z, -1, 1))); angle <= steepestPitch) {
        Owner()->SetLocalEuler({angle, 0, 0});
    }
}

void Raft::OnPlayerEnter() {
    const Character& runner = *Character::playerInstance;
    if (runner.isFalling) {
        runner.anim->AnimExit();
        runner.anim->ToggleFreeFall(false);
        runner.anim->SetInAir(false);
    }
}
