/*
 * Keeps the whole state of the climber in one component, where the mode decides which part of it a
 * frame uses. Collisions and vines change the mode through the public calls, and the private
 * per-frame steps read it. The jump state runs beside the mode, so whatever ends a flight early
 * has to clear it too.
 */
#pragma once

#include <vector>

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"
#include "foundation/core/Enums.h"

class Camera;
class ClimbTransition;
class Vine;

/// The climber of the cliff test scene: climbs a face in one of three columns, jumps off, hangs from vines and flies
/// on. It sits on the climber's own object, whose trigger meets the course's transitions.
class CliffGame final : public Component {
public:
    // The values index the table of column positions, so a new or moved entry needs the same
    // change there.
    NESTED_ENUM(MovementPath, MP_Middle, MP_Left, MP_Right);
    NESTED_ENUM(GameplayType, GT_Climb, GT_Vines, GT_Midair);

    static void Describe(Schema<CliffGame>& schema);

    // The vine must not be empty, as it is told of the grab at once.
    void HaveGrabbedVine(Ref<Vine> theVine);
    void Engage_Midair_VineJump();
    void Engage_Midair_CliffJump();
    void Trigger_CliffJump();
    void Trigger_VineJump();
    void SpeedReturn();
    // Boosts multiply, so two in a row at 1.5 give 2.25 times the speed, less whatever SpeedReturn
    // has taken back between them.
    void SpeedBoost(float scalar) { alteredSpeed *= scalar; }
    void ChangePath(MovementPath path);
    void VINE_TravelToVine();
    // Sets only the vine to travel to; HaveGrabbedVine is what begins a hang.
    void VINE_AttachToVine(Ref<Vine> newVine) { MyCurrentVine = newVine; }

    void OnTriggerEnter(Collider& other) override;

    MovementPath Path() const { return myMovementPath; }
    GameplayType Mode() const { return myGameplyType; }
    float FlyingSpeed() const { return alteredSpeed; }

private:
    void OnStart() override;
    void OnFrame() override;

    void Controls();
    void MoveToColumn(float t);
    void MoveCamera(float t);
    void UpdateJump(float t, float& timer, bool& jumping, const Curve& curve);
    void Fly(float t);
    void Climb(float t);
    void HangOnVine(float t);
    /// Swaps the two poses of a pair every `interval` seconds.
    void Alternate(float t, float interval, Ref<Object> whenLeft, Ref<Object> whenRight);
    void BeginClimbing(const ClimbTransition& transition);
    void StartFlying();

    Ref<Object> CliffSplash;
    Ref<Object> Character;
    Ref<Object> ClimbLeft, ClimbRight;
    Ref<Object> MidairLeft, MidairRight;
    Ref<Object> VineLeft;
    float alternateTimer = 0;
    // Which pose of the pair is showing; the first swap turns it to false and shows the right one.
    bool left = true;

    Ref<Object> lightsplashPrefab;
    float climbSplashTime = 0.3f;
    float timeUntillightSplash = 0;
    std::vector<Ref<Object>> DustGen;

    float laneChangeSpeed = 10;
    // The target for local x. The climber eases towards it, so Path() changes before the climber
    // arrives.
    float laneChangeX = 0;
    float climbMoveSpeed = 4;
    MovementPath myMovementPath = MovementPath::MP_Middle;

    float midairFowardSpeed = 10;
    // The speed in use, which boosts raise and SpeedReturn draws back to midairFowardSpeed.
    float alteredSpeed = 10;
    float speedscalar = 1.5f;
    GameplayType myGameplyType = GameplayType::GT_Climb;
    GestureTypes currentGesture = GestureTypes::None;

    Ref<Camera> theCamera;
    int gotoFOV = 60;
    Ref<Object> forwardCamPos, downwardCamPos;
    float fovChangespeed = 2;
    float cameraSpeedChange = 2;

    Ref<Vine> MyCurrentVine;
    float VineMoveToSpeed = 10;
    // Seconds left on the vine, refilled from HowLongOnVineTime at each change of mode.
    float HowLongOnVineTimer = 0;
    float HowLongOnVineTime = 1.5f;

    Curve CliffVineJump;
    // The jumper's local position before the jump. Both kinds of jump share it.
    Vec3 originalPos;
    float CliffVineJumpTimer = 0;
    bool waterFallJumping = false;
    Ref<Object> waterFallJumper;
    Curve VineToVineJump;
    float VineToVineJumpTimer = 0;
    bool VineToVineJumping = false;
};
