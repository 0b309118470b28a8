#pragma once

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"
#include "foundation/core/Enums.h"

class Camera;
class CharacterTilt;

/// The rider of the raft test scene: steers between three lanes, slides downhill, rides the flat and drops over the
/// waterfall, with the camera, field of view, bobbing and splashes that go with each.
class RaftBob final : public Component {
public:
    NESTED_ENUM(GameplayType, GT_Down, GT_Forward, GT_ForwardWaterFallJump);
    NESTED_ENUM(MovementPath, MP_Middle, MP_Left, MP_Right);

    static void Describe(Schema<RaftBob>& schema);

    void OnTriggerEnter(Collider& other) override;

    void ChangePath(MovementPath movementPath);
    void StartSlide();
    void EndSlide();
    /// Hops the raft, unless it is hopping already.
    void Trigger_RaftWaterfallJump();

    GameplayType Mode() const { return myGameplyType; }
    Vec3 RaftPosition() const;

private:
    void OnStart() override;
    void OnFrame() override;

    void Controls();
    void MoveLeft();
    void MoveRight();
    void UpdatePath();
    void ForwardMove();
    void UpdateForwardNature();
    void UpdateCameraPos();
    void UpdateFOV();
    void ShootOutWateR();
    bool CheckForSolidGroundAndReturn();
    void MoveTowardGRounded();
    void boosterDecreas();
    void RotationBlend();
    void EaseTimeScale();
    void UpdateSlide();
    void UpdatE_RaftWaterfallJump();
    void UpdateWaterDrop();
    void Bob();

    void EnterWaterfallDrop();
    void EnterForwardRide();
    void EnterDownhill(Ref<Object> pickedUpRaft);
    void BigSplash();

    // Camera.
    Ref<Camera> theCamera;
    Ref<Object> cameraHolder;
    Ref<Object> forwardCamPos, downwardCamPos, waterJumpCamPos;
    float cameraRotChangespeed = 2;
    bool doesCameraFallow = true;
    bool inverted = false;  ///< Mirrors the controls and the camera's following.

    // Field of view, in degrees.
    int forwardFOV = 66, downwardFOV = 66, midairFOV = 72, overWaterFOV = 70;
    int fovChangespeed = 2;
    int gotoFOV = 66;

    // Splashes.
    Ref<Object> bigSplash, lightSplash;
    float forwardsplashtime = 0.3f, downwardsplashtime = 0.3f;  ///< Seconds between light splashes.
    float timeUntillightSplash = 0;

    // Motion.
    Ref<Object> Main;
    float forwardSpeed = 12, downwardSpeed = 16, changeSpeed = 3;
    Ref<Object> worldForward, worldDownward, worldWaterJumping;
    float movementSpeed = 16;
    float movementboostscaler = 1;  ///< 1.5 after a booster, easing back to 1.
    Vec3 myCurrentforward = Axis::forward;

    // Lanes.
    Ref<Object> theRaft;
    float laneChangeSpeed = 10;
    float laneChangeX = 0;
    MovementPath myMovementPath = MovementPath::MP_Middle;

    // Raft and rider.
    Ref<Object> theRaftHolder, theRaftRigger, theActualRaft;
    Curve myCurve;
    float fowardcurveSpeed = 1, downwardcurveSpeed = 1;
    float curveSpeed = 0;
    Ref<Object> RotBlendholder, DownGuy, StraightGuy, SlideGuy;
    float RotBlendSpeed = 4;
    Ref<Object> guyRafting, guyFlying, OverJumping1, OverJumping2, Falling1, Falling2;
    float ticker = 0.5f;
    bool tickerbool = false;
    bool useTickerThing = true;

    // Waterfall.
    float HowLongWaterDrop = 1;  ///< The drop lasts twice this, in game seconds.
    float WaterDropSlowTime = 0.5f;
    Curve waterfalljumpCurve;
    Ref<Object> waterFallJumper;
    float waterfallAnimCurveLength = 1;
    bool splashImmediately = true;
    float WaterDropTimer = 0;
    bool waterFallJumping = false;
    float waterfallJumpTimer = 0;
    Vec3 jumperStart;
    bool canSplash = false;

    // Slide.
    bool amSliding = false;
    float slideLength = 0.45f;

    // Ground.
    Ref<Object> GroundDetector;
    float distanceToCheck = 4;
    LayerMask LayerToCheckAgainst = Layer::Ground;
    float GroundedMoveSpeed = 8;
    Ref<CharacterTilt> myTilt;
    bool IsOnGround = true;
    Vec3 groundHitPoint;

    GestureTypes currentGesture = GestureTypes::None;
    GameplayType myGameplyType = GameplayType::GT_Down;
};

/// Hands the contacts of the raft's volume, which changes lane, to the rider.
class RaftColliderRelay final : public Component {
public:
    static void Describe(Schema<RaftColliderRelay>& schema);

private:
    void OnTriggerEnter(Collider& other) override;

    Ref<RaftBob> rider;
};
