/*
 * Declares the handlers that animation events reach by their registered names, which is why they
 * can all be private. Left and right dust events, and the three kicks, are thin wrappers that feed
 * one shared helper each.
 */
#pragma once

#include "engine/scene/Component.h"

/// Sits beside the runner's animator and passes the events of its clips on to the game.
class CharacterAnimEventReceiver final : public Component {
public:
    static void Describe(Schema<CharacterAnimEventReceiver>& schema);

private:
    void StartRunning();
    void StartChallengeVehicle();
    void StopListeningForInput();
    void ReadyToShowDeathScreen();
    void TransitionAnimComplete();
    void DoubleSwitch();
    void Screenshake(int amount);
    // One method per limb, since the event itself carries no argument to say which bone it means.
    void EmitDustLeftHand() { EmitDust(leftHand); }
    void EmitDustRightHand() { EmitDust(rightHand); }
    void EmitDustLeftFoot() { EmitDust(leftFoot); }
    void EmitDustRightFoot() { EmitDust(rightFoot); }
    void EmitCliffEntryDust();
    void ZennaPerkAttack();
    void ZennaFlipVariation();
    void PerkKick_01() { PerkKick(0); }
    void PerkKick_02() { PerkKick(1); }
    void PerkKick_03() { PerkKick(2); }
    void ResetClimbingFidget();
    void ResetStampedeFidget();
    void SetDropShadowAnimationTracking(int state);
    void UpdateArtLocks();

    static void EmitDust(Ref<Object> bone);
    static void PerkKick(int index);

    // Exposed through Describe under these names; a limb left empty emits no dust.
    Ref<Object> leftHand, rightHand, leftFoot, rightFoot;
};
