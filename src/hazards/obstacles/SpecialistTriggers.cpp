/*
 * Cues enemies as the runner draws near. NarrativeEnemyReEncounter measures the distance on each
 * frame while the specialist is running, whereas the other types wait for a contact and pass it on
 * as a single call.
 */
#include "hazards/obstacles/SpecialistTriggers.h"

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "hazards/obstacles/IntroSpecialist.h"
#include "hazards/obstacles/Obstacle.h"
#include "hazards/obstacles/ObstacleAnimator.h"
#include "runner/character/Character.h"

void NarrativeEnemyReEncounter::Describe(Schema<NarrativeEnemyReEncounter>& schema) {
    schema.Field("spawnDistance", &NarrativeEnemyReEncounter::spawnDistance)
        .Field("runDistance", &NarrativeEnemyReEncounter::runDistance);
}
REGISTER_TYPE(NarrativeEnemyReEncounter);

void NarrativeEnemyReEncounter::OnFrame() {
    const Ref<IntroSpecialist> specialist = IntroSpecialist::instance;
    if (!specialist || !specialist->IsRunning()) {
        return;
    }
    // Distance counts along z alone. It turns negative once the runner is past, which still
    // satisfies both tests below.
    const float ahead = Owner()->Position().z - Character::playerInstance->groundPos.z;
    // The distance is tested first, so the flag is set only in range, and the call then happens
    // just once. With distances of 60 and 30, Setup comes just under 60 and Run just under 30; if
    // both fall due in one frame, Setup goes first.
    if (ahead < static_cast<float>(spawnDistance) && !std::exchange(spawned, true)) {
        specialist->Setup(Owner()->Position(), Get<Obstacle>()->waypoint);
    }
    if (ahead < static_cast<float>(runDistance) && !std::exchange(run, true)) {
        specialist->Run();
    }
}

void ActivateOnNarrativeEnemyContact::Describe(Schema<ActivateOnNarrativeEnemyContact>& schema) {
    schema.Field("target", &ActivateOnNarrativeEnemyContact::target);
}
REGISTER_TYPE(ActivateOnNarrativeEnemyContact);

void ActivateOnNarrativeEnemyContact::OnTriggerEnter(Collider& other) {
    if (other.HasTag("NarrativeEnemy")) {
        target->SetActive(true);
    }
}

void SpecialistScaredTrigger::Describe(Schema<SpecialistScaredTrigger>& schema) {
    schema.Field("enemy", &SpecialistScaredTrigger::enemy);
}
REGISTER_TYPE(SpecialistScaredTrigger);

void SpecialistScaredTrigger::OnPlayerEnter() {
    enemy->anim->PreAttack();
}

void ShootChargeAnimTrigger::Describe(Schema<ShootChargeAnimTrigger>& schema) {
    schema.Field("obstacle", &ShootChargeAnimTrigger::obstacle);
}
REGISTER_TYPE(ShootChargeAnimTrigger);

void ShootChargeAnimTrigger::OnPlayerEnter() {
    obstacle->ChargeRocket();
}
