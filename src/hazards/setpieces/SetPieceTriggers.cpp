/*
 * Connects places on the track to the set pieces: when the runner enters a trigger, it passes the
 * event straight to the character or the game logic. Which set piece is meant comes from the
 * schema's minigame type. Two components work by frame instead, one waiting for a set piece to
 * begin and one following a shared angle. The load trigger only carries data.
 */
#include "hazards/setpieces/SetPieceTriggers.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "runner/character/Character.h"
#include "runner/run/GameLogic.h"

void ForceToCenterLaneAndLockInputCollider::Describe(Schema<ForceToCenterLaneAndLockInputCollider>& schema) {
    schema.Field("minigameType", &ForceToCenterLaneAndLockInputCollider::minigameType);
}

REGISTER_TYPE(ForceToCenterLaneAndLockInputCollider);

void ForceToCenterLaneAndLockInputCollider::OnPlayerEnter() {
    Character::playerInstance->OnMinigameTransitionStarted(minigameType);
}

void StartMinigameTrigger::Describe(Schema<StartMinigameTrigger>& schema) {
    schema.Field("minigameType", &StartMinigameTrigger::minigameType);
}

REGISTER_TYPE(StartMinigameTrigger);

void StartMinigameTrigger::OnPlayerEnter() {
    // Entering the trigger while its set piece already runs must not switch the mode a second
    // time.
    if (GameLogic::instance->currentGameMode != minigameType) {
        GameLogic::instance->SwitchGameMode(minigameType);
    }
}

REGISTER_TYPE(FinishMinigameTrigger);

void FinishMinigameTrigger::OnPlayerEnter() {
    GameLogic::instance->ReturnToFrenzyRush();
}

void LoadMinigameTrigger::Describe(Schema<LoadMinigameTrigger>& schema) {
    schema.Field("isPortalKit", &LoadMinigameTrigger::isPortalKit)
        .Field("minigameType", &LoadMinigameTrigger::minigameType);
}

REGISTER_TYPE(LoadMinigameTrigger);

REGISTER_TYPE(FallingTrigger);

void FallingTrigger::OnPlayerEnter() {
    Character::playerInstance->StartFalling(true);
}

REGISTER_TYPE(VineDeathTrigger);

void VineDeathTrigger::OnPlayerEnter() {
    Character::playerInstance->DieFromVineFail();
}

void MinigameAnimTrigger::Describe(Schema<MinigameAnimTrigger>& schema) {
    schema.Field("animators", &MinigameAnimTrigger::animators).Field("animTrigger", &MinigameAnimTrigger::animTrigger);
}

REGISTER_TYPE(MinigameAnimTrigger);

void MinigameAnimTrigger::OnFrame() {
    // FrenzyRush counts as no set piece, so the component polls until the mode is something else.
    if (GameLogic::instance->currentGameMode == MinigameType::FrenzyRush) {
        return;
    }
    for (const Ref<Animator> animator : animators) {
        animator->SetTrigger(animTrigger);
    }
    // Without this the animators would be triggered again on every frame of the set piece.
    SetEnabled(false);
}

void MinigameRotator::Describe(Schema<MinigameRotator>& schema) {
    schema.Field("rotVector", &MinigameRotator::rotVector);
}

REGISTER_TYPE(MinigameRotator);

void MinigameRotator::OnFrame() {
    // The shared angle is compared with the last one applied, so scenery at rest is not written to
    // each frame.
    if (localRotAngle != rotAngle) {
        localRotAngle = rotAngle;
        // The turn is added to the angles stored on enabling, not to the current ones, so it does
        // not accumulate. A rest of (0, 90, 0), a vector of (0, 0, 1) and an angle of 15 give (0,
        // 90, 15).
        Owner()->SetLocalEuler(resetEuler + rotVector * rotAngle);
    }
}
