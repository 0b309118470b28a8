#pragma once

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"

class Animator;
class HyenaSpawner;

/// One hyena of the stampede test scene. It waits at its spawner, bobbing, until its pack sends it: then it wiggles
/// under a warning sign, and charges along the lane, or leaps up along `jumpArc` on the way.
class Hyena final : public Component {
public:
    static void Describe(Schema<Hyena>& schema);

    void StartCharge();
    void StartJump();
    void ExecuteRun();
    void ExecuteJump();
    void Jump_Upward();
    void MoveForward();
    void DeleteMe() { Owner()->Destroy(); }

    bool IsCharging() const { return amCharging; }
    bool IsMovingForward() const { return movingForward; }
    bool IsJumping() const { return amJumping; }

    Ref<HyenaSpawner> mySpawner;

private:
    void OnStart() override { Chargeup_Timer = Chargeup_Time; }
    void OnFrame() override;
    void EndCharge(Ref<Object> sign);

    Ref<Object> ManHolder, shadow, warningSign, warningSign_Jump, chargeWiggleHolder;
    Curve myCurve, charge_myCurve;
    float curveSpeed = 1;
    float charge_curveSpeed = 1;
    float Chargeup_Time = 1;  ///< Seconds of wiggling before it runs.
    float Chargeup_Timer = 1;
    float moveSpeed = 10;     ///< Units a second.
    float timeTilDeath = 3;   ///< Seconds of running left.
    float timeUntilJump = 0;  ///< Seconds of running before a leap turns upwards.
    bool amCharging = false;
    bool movingForward = false;
    bool amJumping = false;
    Ref<Object> jumpArc;
};

/// Puts a hyena's gait out of step with its neighbours'.
class HyenaAnimOffset final : public Component {
public:
    static void Describe(Schema<HyenaAnimOffset>& schema);

private:
    void OnStart() override;

    Ref<Animator> myAnimator;
    float SetToSpeed = 1;
};
