#pragma once

#include <functional>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"
#include "foundation/core/Enums.h"

class Animator;
class Camera;
class SavedAnimCurve;

/// The run's camera rig. The rig follows the runner; an animated child holds the framing, which the camera copies.
class ChaseCam final : public Component {
public:
    NESTED_ENUM(FOVPopType, Ilvanne, Stampede, Vehicle);

    static inline Ref<ChaseCam> instance;

    static void Describe(Schema<ChaseCam>& schema);

    void SetOwner(Ref<Object> newTarget);
    void SetOwner(Ref<Object> newTarget, float delay);
    void ChangeLaneLeft(int lanes);
    void ChangeLaneRight(int lanes) { ChangeLaneLeft(-lanes); }
    /// Freezes the rig's rotation, then blends back.
    void GoNumb(float duration);
    void ToggleNumbIndefinite(bool numb);
    Vec3 CurrentCameraPosition() const;
    Vec3 CurrentEulers() const { return currentEulers; }

    void StartMinigame(MinigameType mode);
    void ForceGameplayCamera();
    void SetVehicleMode();
    void SetRiding(bool riding);
    void SetPerkStarted(CharacterType character);
    void OnPerkAnimCompleted();
    void TriggerEndOfRound();
    Sequence AlignCameraToCharacter(float time, std::function<void()> onComplete);
    void SetDefault();
    void Brake();

    void SetIsIlvanneBoosting(bool boosting);
    void PopFOV(FOVPopType type);
    void PopFOV(Ref<SavedAnimCurve> curve);
    /// A preset from 0 to 7. A stronger shake that is still running wins.
    void Shake(int magnitude);
    void ShakeCam() { Shake(2); }
    void ReduceCullDistance();
    void DisableCamera();

    Ref<Camera> cam;
    Ref<Animator> camAnim;
    Quat currentRot;
    Vec3 currentEulers;
    bool flippedCamera = false;  ///< It looks back at the runner, so left and right are swapped.
    bool isPlayingPerkIntro = false;

    // How the runner moves the point that the rig follows between lanes.
    bool biasCamera = true;
    float middleLaneBias = 1;
    float laneChangingCurveSpeed = 2;
    Curve laneChangeCameraCurve;

private:
    struct ShakePreset {
        float strength, duration, frequency;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnLateFrame() override;
    void OnWorldShifted(Vec3 offset) override;
    void Follow();
    Vec3 WithoutSteps(Vec3 target);
    void AimAlongLane();
    Quat TargetRotation() const;
    void UpdateFieldOfView();
    float SpeedPadWidening();
    void CopyFraming();
    void ClearModeFramings();
    Sequence RampBoostWidening(float target);
    Sequence RunShake(ShakePreset preset);

    Ref<Object> camAnimTrans;
    Ref<Camera> mayaCamera;  ///< Never draws: the framings animate its field of view.
    Ref<Object> focalLengthTrans;
    bool useTransformFOV = false;
    bool forceCustomFOV = false;
    float customFOV = 50;
    std::vector<Curve> boostFOVPops;  ///< By `FOVPopType`.
    Curve currentFOVPop;
    float ilvanneBoostExtraFOV = 10;
    float ilvanneBoostLerpDuration = 0.5f;
    float speedPadExtraFOV = 0;
    float slowPadExtraFOV = 0;
    Ref<Object> speedLinesObject;
    float rotLerpSmoothing = 0.3f;
    Curve laneChangeOffset;
    float slidingYOffset = -1.5f;
    float slidingDipLerp = 0.05f;
    Curve numbBlendCurve;
    float nodePosLerpSpeed = 0.1f;
    float stepSmoothTime = 0;  ///< Seconds over which the rig makes up for a leap of its target.

    Ref<Object> chaseTarget;
    float lastLaneChangeTime = -100;  ///< Real time.
    int laneChangeDir = 1;            ///< Lanes moved to the left.
    float currentSlidingYOffset = 0;
    std::optional<Vec3> lastTarget;
    Vec3 lastMove, stepLag, stepVelocity;
    Vec3 prevNodePos, nextNodePos;
    Quat laneRotation;
    Quat numbRot;
    float numbTime = 0, numbStartTime = 0;
    bool numbIndefinite = false;
    Vec3 shakeOffset;
    int currentShakeNumber = -1;
    SequenceHandle shake;
    float fovPopTime = 100;
    float ilvanneBoostLerpedAmount = 0;
    SequenceHandle boostRamp;
    float speedPadLastFOV = 0;
    bool playingVehicleEOR = false;
};

/// A cinematic shot, set on a scene object.
class ChaseCamTarget final : public Component {
public:
    static void Describe(Schema<ChaseCamTarget>& schema);

    static float CurrentSpeedNormalised() { return 0.5f; }

    Vec3 cinematicCamPos;
    Quat cinematicCamRot;
    float cinematicCamFOV = 0;
};
