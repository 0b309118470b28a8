#pragma once

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"
#include "foundation/core/Enums.h"

class BoxCollider;

/// A stand-in runner for the stampede test scene: it runs straight ahead in one of three lanes, slides, and bobs
/// between two running poses. Left is +x here, so the camera looks back along -z.
class StampedeGameMock final : public Component {
public:
    NESTED_ENUM(MovementPath, MP_Middle, MP_Left, MP_Right);

    static void Describe(Schema<StampedeGameMock>& schema);

    void ChangePath(MovementPath path);
    void StartSlide();

    void OnTriggerEnter(Collider& other) override;

    MovementPath Path() const { return myMovementPath; }
    bool IsSliding() const { return amSliding; }

private:
    void OnStart() override;
    void OnFrame() override;
    void Bob(float dt);
    void RunForward(float dt);
    void FollowLane(float dt);
    void TakeGesture();
    void Slide(float dt);
    void EndSlide();

    Ref<Object> ManHolder, Man_Left, Man_Right, Man_Sliding;
    Ref<Object> CharacterHolder, CameraHolder, cameraCarrier;
    float timeRunAlternate = 0;
    Curve myCurve;
    float curveSpeed = 1;
    float tiltAngle = 0;  ///< Added to the x of the camera's forward direction in the left lane.
    float laneChangeSpeed = 10;
    float forwardMoveSpeed = 10;  ///< Units a second.
    Ref<BoxCollider> normalCol, slideCol;

    Vec3 cameracarrierORigForward = Axis::forward;
    GestureTypes currentGesture = GestureTypes::None;
    float laneChangeX = 0;
    MovementPath myMovementPath = MovementPath::MP_Middle;
    bool amSliding = false;
    float slideLength = 0.75f;  ///< Seconds of the slide still to go.
};

/// Sends the player back to the menu when the runner it is on meets an obstacle.
class StampedeCollider final : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};
