/*
 * Takes a hyena from waiting to running by means of flags and countdowns. StartCharge or StartJump
 * sets amCharging, OnFrame counts Chargeup_Timer down to ExecuteRun, and EndCharge then tells the
 * spawner and sets movingForward. From there MoveForward uses up timeTilDeath and, for a leap,
 * timeUntilJump. The countdowns use StampedeScalar::Delta, as those of the pack and the spawner
 * do.
 */
#include "devtools/prototypes/Hyena.h"

#include "devtools/prototypes/HyenaSpawner.h"
#include "devtools/prototypes/StampedeScalar.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"

namespace {

// Reads the whole position and writes it back with one component replaced, so the other two axes
// keep their values. Axis 0 is x, 1 is y.
void SetLocalAxis(Object& object, int axis, float value) {
    Vec3 position = object.LocalPosition();
    position[axis] = value;
    object.SetLocalPosition(position);
}

/// Only looks: it keeps the game's own stream untouched.
RandomStream gaits;

}  // namespace

void Hyena::Describe(Schema<Hyena>& schema) {
    schema.Field("mySpawner", &Hyena::mySpawner)
        .Field("ManHolder", &Hyena::ManHolder)
        .Field("shadow", &Hyena::shadow)
        .Field("warningSign", &Hyena::warningSign)
        .Field("warningSign_Jump", &Hyena::warningSign_Jump)
        .Field("chargeWiggleHolder", &Hyena::chargeWiggleHolder)
        .Field("myCurve", &Hyena::myCurve)
        .Field("charge_myCurve", &Hyena::charge_myCurve)
        .Field("curveSpeed", &Hyena::curveSpeed)
        .Field("charge_curveSpeed", &Hyena::charge_curveSpeed)
        .Field("Chargeup_Time", &Hyena::Chargeup_Time)
        .Field("Chargeup_Timer", &Hyena::Chargeup_Timer)
        .Field("moveSpeed", &Hyena::moveSpeed)
        .Field("timeTilDeath", &Hyena::timeTilDeath)
        .Field("timeUntilJump", &Hyena::timeUntilJump)
        .Field("amCharging", &Hyena::amCharging)
        .Field("movingForward", &Hyena::movingForward)
        .Field("amJumping", &Hyena::amJumping)
        .Field("jumpArc", &Hyena::jumpArc)
        .Method("StartCharge", &Hyena::StartCharge)
        .Method("StartJump", &Hyena::StartJump)
        .Method("ExecuteRun", &Hyena::ExecuteRun)
        .Method("ExecuteJump", &Hyena::ExecuteJump)
        .Method("Jump_Upward", &Hyena::Jump_Upward)
        .Method("MoveForward", &Hyena::MoveForward)
        .Method("DeleteMe", &Hyena::DeleteMe);
}
REGISTER_TYPE(Hyena);

void Hyena::OnFrame() {
    // Only MoveForward lowers this timer, so a hyena that still waits or wiggles does not age.
    if (timeTilDeath < 0) {
        Owner()->Destroy();
    }
    if (amCharging) {
        SetLocalAxis(*chargeWiggleHolder, 0, StampedeScalar::Wobble(charge_myCurve, charge_curveSpeed));
        Chargeup_Timer -= StampedeScalar::Delta();
        // A leap starts as a run too; it turns upwards later, on the way.
        if (Chargeup_Timer < 0) {
            ExecuteRun();
        }
    } else {
        SetLocalAxis(*ManHolder, 1, StampedeScalar::Wobble(myCurve, curveSpeed));
    }
    // Tested after the charge, so a hyena whose wiggle has just run out takes its first step in
    // the same frame.
    if (movingForward) {
        MoveForward();
    }
}

void Hyena::MoveForward() {
    const float dt = StampedeScalar::Delta();
    Owner()->Move(Owner()->Forward() * moveSpeed * dt);
    timeTilDeath -= dt;
    if (amJumping) {
        timeUntilJump -= dt;
        // With the default timeUntilJump of 0, the turn comes in the first frame of running.
        if (timeUntilJump <= 0) {
            Jump_Upward();
        }
    }
}

void Hyena::Jump_Upward() {
    // MoveForward follows the owner's forward axis, so turning the owner is enough to send it up
    // along the arc.
    Owner()->SetRotation(LookRotation(jumpArc->Forward()));
    // Cleared so that the turn happens once; the run itself goes on through movingForward.
    amJumping = false;
    shadow->SetActive(false);
}

void Hyena::StartCharge() {
    amCharging = true;
    warningSign->SetActive(true);
    Chargeup_Timer = Chargeup_Time;
}

void Hyena::StartJump() {
    amCharging = true;
    amJumping = true;
    warningSign_Jump->SetActive(true);
    Chargeup_Timer = Chargeup_Time;
    // A leap runs at double speed from its first step, 20 units a second for the default 10.
    moveSpeed *= 2;
}

void Hyena::ExecuteRun() {
    EndCharge(warningSign);
}

void Hyena::ExecuteJump() {
    EndCharge(warningSign_Jump);
}

void Hyena::EndCharge(Ref<Object> sign) {
    // Clearing Loaded starts the spawner's countdown to the next hyena. One with no spawner can
    // still charge.
    if (mySpawner) {
        mySpawner->Loaded = false;
    }
    amCharging = false;
    sign->SetActive(false);
    movingForward = true;
    Chargeup_Timer = Chargeup_Time;
}

void HyenaAnimOffset::Describe(Schema<HyenaAnimOffset>& schema) {
    schema.Field("myAnimator", &HyenaAnimOffset::myAnimator).Field("SetToSpeed", &HyenaAnimOffset::SetToSpeed);
}
REGISTER_TYPE(HyenaAnimOffset);

void HyenaAnimOffset::OnStart() {
    constexpr float slowest = 0.85f, fastest = 1.15f;
    // Overwrites whatever the schema filled in; the field then shows the speed that was drawn.
    SetToSpeed = gaits.Float(slowest, fastest);
    myAnimator->speed = SetToSpeed;
}
