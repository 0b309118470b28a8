/*
 * Turns animation clip events into calls on the runner, the camera, the input handler, the HUD and
 * the effects. Each handler looks up its target through a static instance when the event arrives,
 * so the component keeps no state beyond its four bone references. Handlers that can fire without
 * a runner or a chase camera check for it first, while the others rely on their target being
 * there. The string names registered with the schema tie the events to these private methods.
 */
#include "runner/character/CharacterAnimEventReceiver.h"

#include "engine/Engine.h"
#include "foundation/core/Global.h"
#include "runner/camera/ChaseCam.h"
#include "runner/character/Character.h"
#include "runner/character/CharacterAnim.h"
#include "runner/character/CharacterFX.h"
#include "runner/input/PointerHandler.h"
#include "runner/run/GameLogic.h"
#include "track/world/ArtLock.h"
#include "track/world/FXMaster.h"
#include "ui/hud/HUDController.h"

namespace {

using Receiver = CharacterAnimEventReceiver;

/// Absent when the costume stands on the menu's stage.
Ref<Character> Runner() {
    // Read anew on each call, so no handler holds on to a runner from an earlier run.
    return Character::playerInstance;
}

}  // namespace

void CharacterAnimEventReceiver::Describe(Schema<CharacterAnimEventReceiver>& schema) {
    schema.Field("leftHand", &Receiver::leftHand)
        .Field("rightHand", &Receiver::rightHand)
        .Field("leftFoot", &Receiver::leftFoot)
        .Field("rightFoot", &Receiver::rightFoot);
    // The names are plain strings, so renaming a method in C++ leaves its event name as it was. A
    // name changed here must also change wherever it is used as text.
    schema.Method("StartRunning", &Receiver::StartRunning)
        .Method("StartChallengeVehicle", &Receiver::StartChallengeVehicle)
        .Method("StopListeningForInput", &Receiver::StopListeningForInput)
        .Method("ReadyToShowDeathScreen", &Receiver::ReadyToShowDeathScreen)
        .Method("TransitionAnimComplete", &Receiver::TransitionAnimComplete)
        .Method("DoubleSwitch", &Receiver::DoubleSwitch)
        .Method("Screenshake", &Receiver::Screenshake)
        .Method("EmitDustLeftHand", &Receiver::EmitDustLeftHand)
        .Method("EmitDustRightHand", &Receiver::EmitDustRightHand)
        .Method("EmitDustLeftFoot", &Receiver::EmitDustLeftFoot)
        .Method("EmitDustRightFoot", &Receiver::EmitDustRightFoot)
        .Method("EmitCliffEntryDust", &Receiver::EmitCliffEntryDust)
        .Method("ZennaPerkAttack", &Receiver::ZennaPerkAttack)
        .Method("ZennaFlipVariation", &Receiver::ZennaFlipVariation)
        .Method("PerkKick_01", &Receiver::PerkKick_01)
        .Method("PerkKick_02", &Receiver::PerkKick_02)
        .Method("PerkKick_03", &Receiver::PerkKick_03)
        .Method("ResetClimbingFidget", &Receiver::ResetClimbingFidget)
        .Method("ResetStampedeFidget", &Receiver::ResetStampedeFidget)
        .Method("SetDropShadowAnimationTracking", &Receiver::SetDropShadowAnimationTracking)
        .Method("UpdateArtLocks", &Receiver::UpdateArtLocks);
}

REGISTER_TYPE(CharacterAnimEventReceiver);

void CharacterAnimEventReceiver::StartRunning() {
    // A revive plays the same clip, and the runner may be attacking, or the run over, by the time it gets here.
    const bool isWaiting = Runner() && Runner()->currentState == CharacterState::Stopped;
    // Any state other than Stopped is left alone, so a late event cannot pull the runner out of an
    // attack. The second test keeps a run that has ended for good from starting to move again.
    if (isWaiting && !GameLogic::instance->gameHasFinishedWithNoContinue) {
        Runner()->SetCurrentState(CharacterState::Running);
    }
}

void CharacterAnimEventReceiver::StartChallengeVehicle() {
    // Acts in time trials alone; in other modes and challenge types the same event does nothing.
    // The trial is marked as started in the same call that lets input through.
    if (Global::ChallengeMode && GameLogic::instance->currentLevelType == ChallengeType::TimeTrial) {
        GameLogic::instance->timeTrialStarted = true;
        Runner()->anim->PlayVehicleIdle();
        ChaseCam::instance->PopFOV(ChaseCam::FOVPopType::Vehicle);
        PointerHandler::instance->StartListeningForInput();
    }
}

void CharacterAnimEventReceiver::StopListeningForInput() {
    PointerHandler::instance->StopListeningForInput();
}

void CharacterAnimEventReceiver::ReadyToShowDeathScreen() {
    HUDController::instance->isReadyToShowDeathScreen = true;
}

void CharacterAnimEventReceiver::TransitionAnimComplete() {
    Runner()->OnMinigameTransitionComplete();
}

void CharacterAnimEventReceiver::DoubleSwitch() {
    // The event can also come from a costume with no runner behind it, and then there is no double
    // switch to stop.
    if (Runner()) {
        Runner()->StopDoubleSwitch();
    }
}

void CharacterAnimEventReceiver::Screenshake(int amount) {
    if (ChaseCam::instance) {
        ChaseCam::instance->Shake(amount);
    }
}

void CharacterAnimEventReceiver::EmitDust(Ref<Object> bone) {
    // An unassigned bone gives no dust. The bone is passed along with its position, so the effect
    // knows the object as well as the spot.
    if (bone) {
        FXMaster::instance->EmitFX(FxTypes::CliffClimbGrab, bone->Position(), bone);
    }
}

void CharacterAnimEventReceiver::EmitCliffEntryDust() {
    FXMaster::instance->EmitFX(FxTypes::CliffClimbEntrance, Owner()->Position());
}

void CharacterAnimEventReceiver::ZennaPerkAttack() {
    Runner()->ActivateZennaPerkKillbox();
}

void CharacterAnimEventReceiver::ZennaFlipVariation() {
    Runner()->anim->ZennaFlipVariation();
}

// The index counts from zero: the event PerkKick_01 arrives here as 0 and PerkKick_03 as 2.
void CharacterAnimEventReceiver::PerkKick(int index) {
    Runner()->fx->PlayZennaPerkFX(index);
}

void CharacterAnimEventReceiver::ResetClimbingFidget() {
    Runner()->anim->ResetClimbingFidget();
}

void CharacterAnimEventReceiver::ResetStampedeFidget() {
    Runner()->anim->ResetStampedeFidget();
}

void CharacterAnimEventReceiver::SetDropShadowAnimationTracking(int state) {
    // The event carries a number in place of a flag: 1 turns tracking on, 0 or a negative number
    // turns it off.
    Runner()->SetDropShadowAnimationTracking(state > 0);
}

void CharacterAnimEventReceiver::UpdateArtLocks() {
    ArtLock::UpdateLocks();
}
