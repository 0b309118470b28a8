/*
 * Drives the run's camera in the late frame: it moves the rig after the runner, works out the
 * field of view, then copies an animated child's pose to the real camera. The rig turns along the
 * lane nodes and eases over leaps of its target, with sway, dip and shake added as offsets. Game
 * events pick framings through animator parameters. Shakes and boost widening run as sequences
 * whose values the late frame reads. The rig stays put until SetOwner has given it a target.
 */
#include "runner/camera/ChaseCam.h"

#include "engine/Engine.h"
#include "engine/animation/AnimId.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "foundation/core/Global.h"
#include "foundation/core/Helpers.h"
#include "foundation/core/SavedAnimCurve.h"
#include "hazards/vehicles/VehicleManager.h"
#include "runner/character/Character.h"
#include "runner/run/GameLogic.h"
#include "track/kits/PathKit.h"
#include "track/lanegraph/Waypoint.h"
#include "track/world/LowEndDevice.h"
#include "track/world/SkyboxCamera.h"

namespace {

constexpr float maxFieldOfView = 140;
constexpr float lowPerformanceCullDepthMultiplier = 0.75f;
constexpr float widePictureAspect = 0.7f;

// By `CharacterType`.
constexpr std::array<AnimId, 4> perkTriggers{"DravikPerk", "ZennaPerk", "TobbelPerk", "IlvannePerk"};
constexpr std::array<AnimId, 4> endOfRoundTriggers{"DravikEOR", "ZennaEOR", "TobbelEOR", "IlvaneEOR"};

/// A critically damped spring.
Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float seconds) {
    // The step is solved exactly instead of being added up, so long frames do not make it
    // overshoot wildly. smoothTime must not be zero. With a gap of 1, no velocity and a smoothTime
    // of 0.1, omega is 20; after 0.1 seconds push is 2, decay about 0.135, and about 0.41 of the
    // gap is left.
    const float omega = 2 / smoothTime;
    const Vec3 gap = from - to;
    const Vec3 push = (velocity + omega * gap) * seconds;
    const float decay = std::exp(-omega * seconds);
    // push already holds the old velocity, so overwriting it here does not disturb the returned
    // position.
    velocity = (velocity - omega * push) * decay;
    return to + (gap + push) * decay;
}

}  // namespace

void ChaseCam::Describe(Schema<ChaseCam>& schema) {
    schema.Field("cam", &ChaseCam::cam)
        .Field("camAnimTrans", &ChaseCam::camAnimTrans)
        .Field("mayaCamera", &ChaseCam::mayaCamera)
        .Field("focalLengthTrans", &ChaseCam::focalLengthTrans)
        .Field("useTransformFOV", &ChaseCam::useTransformFOV)
        .Field("forceCustomFOV", &ChaseCam::forceCustomFOV)
        .Field("customFOV", &ChaseCam::customFOV)
        .Field("boostFOVPops", &ChaseCam::boostFOVPops)
        .Field("currentFOVPop", &ChaseCam::currentFOVPop)
        .Field("ilvanneBoostExtraFOV", &ChaseCam::ilvanneBoostExtraFOV)
        .Field("ilvanneBoostLerpDuration", &ChaseCam::ilvanneBoostLerpDuration)
        .Field("speedPadExtraFOV", &ChaseCam::speedPadExtraFOV)
        .Field("slowPadExtraFOV", &ChaseCam::slowPadExtraFOV)
        .Field("speedLinesObject", &ChaseCam::speedLinesObject)
        .Field("rotLerpSmoothing", &ChaseCam::rotLerpSmoothing)
        .Field("laneChangeOffset", &ChaseCam::laneChangeOffset)
        .Field("slidingYOffset", &ChaseCam::slidingYOffset)
        .Field("slidingDipLerp", &ChaseCam::slidingDipLerp)
        .Field("numbBlendCurve", &ChaseCam::numbBlendCurve)
        .Field("nodePosLerpSpeed", &ChaseCam::nodePosLerpSpeed)
        .Field("biasCamera", &ChaseCam::biasCamera)
        .Field("middleLaneBias", &ChaseCam::middleLaneBias)
        .Field("laneChangingCurveSpeed", &ChaseCam::laneChangingCurveSpeed)
        .Field("laneChangeCameraCurve", &ChaseCam::laneChangeCameraCurve)
        .Field("stepSmoothTime", &ChaseCam::stepSmoothTime);
    schema.Method("OnPerkAnimCompleted", &ChaseCam::OnPerkAnimCompleted)
        .Method("Shake", &ChaseCam::Shake)
        .Method("ShakeCam", &ChaseCam::ShakeCam)
        .Method("GoNumb", &ChaseCam::GoNumb)
        .Method("ToggleNumbIndefinite", &ChaseCam::ToggleNumbIndefinite)
        .Method("SetDefault", &ChaseCam::SetDefault)
        .Method("Brake", &ChaseCam::Brake)
        .Method("DisableCamera", &ChaseCam::DisableCamera);
}

REGISTER_TYPE(ChaseCam);

void ChaseCamTarget::Describe(Schema<ChaseCamTarget>& schema) {
    schema.Field("cinematicCamPos", &ChaseCamTarget::cinematicCamPos)
        .Field("cinematicCamRot", &ChaseCamTarget::cinematicCamRot)
        .Field("cinematicCamFOV", &ChaseCamTarget::cinematicCamFOV);
}

REGISTER_TYPE(ChaseCamTarget);

void ChaseCam::OnCreate() {
    instance = this;
    camAnim = Get<Animator>();
    if (speedLinesObject) {
        speedLinesObject->SetActive(false);
    }
}

void ChaseCam::OnEnable() {
    // An aspect of 0.75 selects 1 and 0.56 selects 0. It is read on enabling, so a later change of
    // aspect does not reach the animator until the next enable.
    camAnim->SetFloat("Position", cam->Aspect() > widePictureAspect ? 1 : 0);
}

void ChaseCam::OnStart() {
    if (LowEndDevice::currentQualityLevel > 0) {
        ReduceCullDistance();
    }
}

void ChaseCam::SetOwner(Ref<Object> newTarget) {
    chaseTarget = newTarget;
    if (SkyboxCamera::instance) {
        SkyboxCamera::instance->SetTargetCam(cam);
    }
}

void ChaseCam::SetOwner(Ref<Object> newTarget, float delay) {
    // The target is captured now and applied later, so it replaces one that is set directly in the
    // meantime.
    After(Seconds(delay), [this, newTarget] { SetOwner(newTarget); });
}

void ChaseCam::ReduceCullDistance() {
    for (const Layer layer : {Layer::Pickup, Layer::Shadow, Layer::Coins, Layer::PFX}) {
        float& distance = At(cam->layerCullDistances, layer);
        // A layer without a distance of its own starts from the far clip plane: 200 becomes 150.
        // Calls add up, so a second one would take 150 to 112.5.
        distance = (distance > 0 ? distance : cam->farClip) * lowPerformanceCullDepthMultiplier;
    }
}

void ChaseCam::DisableCamera() {
    cam->SetEnabled(false);
}

Vec3 ChaseCam::CurrentCameraPosition() const {
    return cam->Owner()->Position();
}

// ---- Following ----

void ChaseCam::OnWorldShifted(Vec3 offset) {
    // Stored world positions must shift with the world, or the next frame would take the shift for
    // a leap of the target and swing the aim. The lag and shake are relative offsets and need no
    // change.
    if (lastTarget) {
        *lastTarget += offset;
    }
    prevNodePos += offset;
    nextNodePos += offset;
}

void ChaseCam::OnLateFrame() {
    // Following comes before the framing is copied, because the framing moves with the rig. On a
    // bike at the end of the round the rig stands still, while the field of view and framing go on
    // updating.
    if (chaseTarget && GameLogic::instance->IsReady() && !playingVehicleEOR) {
        Follow();
    }
    UpdateFieldOfView();
    CopyFraming();
}

void ChaseCam::Follow() {
    Character& runner = *Character::playerInstance;
    if (isPlayingPerkIntro) {
        runner.UpdateCamTarget(runner.groundPos);  // The run is frozen, so no fixed step does it.
    }
    AimAlongLane();
    currentRot = Helpers::ExponentialDecayLerp(Owner()->Rotation(), TargetRotation(), Time::Delta(), rotLerpSmoothing);
    currentEulers = ToEuler(currentRot);

    const float dip = runner.isSliding && runner.isOnGround ? slidingYOffset : 0;
    // This closes a fixed share of the gap per frame. With the defaults, a slide takes the offset
    // from 0 to -0.075, then to about -0.146.
    currentSlidingYOffset = Lerp(currentSlidingYOffset, dip, slidingDipLerp);
    const float sway =
        laneChangeOffset.Evaluate(Time::RealNow() - lastLaneChangeTime) * static_cast<float>(laneChangeDir);

    Owner()->SetRotation(currentRot);
    // Sway, dip and shake are added after the smoothing, so WithoutSteps does not mistake them for
    // leaps of the target.
    Owner()->SetPosition(WithoutSteps(runner.camPosition + runner.SinceLastStep()) + chaseTarget->Right() * sway +
                         Axis::up * currentSlidingYOffset + shakeOffset);
}

// The target leaps when the runner gets over a platform, takes a perk in mid-air or is put back on the track.
// It turns a sharp corner at the foot and the top of a cliff.
Vec3 ChaseCam::WithoutSteps(Vec3 target) {
    constexpr float steepestSlope = 0.6f;
    constexpr float sharpTurn = 25;
    constexpr float longestStride = 3;

    // On the first call there is no earlier target, so the move is zero and the rig starts right
    // on it.
    const Vec3 moved = target - lastTarget.value_or(target);
    lastTarget = target;
    const auto upright = [](Vec3 v) { return Vec3(0, v.y, v.z); };
    const bool isRunning = GameLogic::instance->currentGameMode == MinigameType::FrenzyRush;
    // The limit grows with the frame: at a fixed step of 0.02 seconds, a frame of 0.04 allows 6
    // units forward. Any move made while time stands still counts as a leap.
    if (moved.z > longestStride * std::max(1.0f, Time::Delta() / Time::FixedStep()) || Time::Scale() == 0) {
        // Taking the move off the lag cancels it in the returned position. After a leap of 5
        // forward the lag is 5 further back, so the rig starts from where it was and then catches
        // up.
        stepLag -= moved;
    } else if (isRunning && std::abs(moved.y) > std::abs(moved.z) * steepestSlope) {
        // Only the height is held back here, so the rig keeps pace along the track. A move of 1 up
        // and 1 forward qualifies; 0.5 up and 1 forward does not.
        stepLag.y -= moved.y;
    } else if (!isRunning && moved != Vec3() && lastMove != Vec3() &&
               Angle(upright(moved), upright(lastMove)) > sharpTurn) {
        // At a sharp turn the position is continuous but the speed is not. Giving the lag the
        // opposite change of speed lets the rig carry on in the old direction and bend into the
        // new one. Sideways motion is left out, so lane changes do not count as turns.
        stepVelocity -= upright(moved - lastMove) / Time::RealDelta();
    }
    // Standing still does not erase the last direction, so a turn is still noticed after a halt.
    lastMove = moved != Vec3() ? moved : lastMove;
    // Real time lets the rig catch up even while the game is frozen. A smooth time of zero drops
    // the lag, and so follows the target exactly, which also keeps a zero out of the spring's
    // division.
    stepLag = stepSmoothTime > 0 ? SmoothDamp(stepLag, {}, stepVelocity, stepSmoothTime, Time::RealDelta()) : Vec3();
    return target + stepLag;
}

void ChaseCam::AimAlongLane() {
    const Character& runner = *Character::playerInstance;
    const MinigameType mode = GameLogic::instance->currentGameMode;
    // Without two nodes to aim between, or when rafting, the last lane rotation stays in force.
    if (!runner.nextNode || !runner.nextNode->nodeForward || mode == MinigameType::DownhillRafting) {
        return;
    }
    Ref<Waypoint> near = runner.nextNode;
    Ref<Waypoint> ahead = near->nodeForward;
    // The aim looks past the next node when the lane is long enough. For nodes A, B, C, D it runs
    // from B to D; without D from B to C; with just A and B from A to B.
    if (ahead->nodeForward) {
        near = ahead;
        ahead = ahead->nodeForward->nodeForward ? ahead->nodeForward->nodeForward : ahead->nodeForward;
    }
    // Both points glide towards their nodes, so passing a node does not snap the view to a new
    // direction.
    prevNodePos = Lerp(prevNodePos, near->RealPosition(), nodePosLerpSpeed);
    nextNodePos = Lerp(nextNodePos, ahead->RealPosition(), nodePosLerpSpeed);

    // Following the lanes up a cliff that is still ahead would swing the camera under the ground.
    const bool nearsCliff = Character::transitioning && Character::minigameToTransitionTo == MinigameType::CliffCimb;
    if (mode != MinigameType::CliffCimb && !nearsCliff) {
        laneRotation = LookRotation(nextNodePos - prevNodePos);
    } else if (runner.currentPathKit && runner.currentPathKit->upAxisOverride) {
        // The camera looks against the override's up axis, which replaces the lane direction on a
        // cliff.
        laneRotation = LookRotation(-runner.currentPathKit->upAxisOverride->Up());
    } else {
        laneRotation = Quat();
    }
}

Quat ChaseCam::TargetRotation() const {
    // The indefinite freeze goes before the timed one, and both hold the same numbRot.
    if (numbIndefinite) {
        return numbRot;
    }
    if (Time::Now() < numbTime) {
        // The curve is read in seconds since the start, not as a share of the duration: a freeze
        // of 2 seconds reads it from 0 to 2. A value of 0 holds the frozen rotation and 1 gives
        // the lane's.
        return Lerp(numbRot, laneRotation, numbBlendCurve.Evaluate(Time::Now() - numbStartTime));
    }
    return laneRotation;
}

void ChaseCam::ChangeLaneLeft(int lanes) {
    lastLaneChangeTime = Time::RealNow();
    // The sign carries the side: ChangeLaneRight(1) arrives here as -1 and mirrors the sway.
    laneChangeDir = lanes;
}

void ChaseCam::GoNumb(float duration) {
    numbRot = Owner()->Rotation();
    numbStartTime = Time::Now();
    numbTime = numbStartTime + duration;
}

void ChaseCam::ToggleNumbIndefinite(bool numb) {
    // The rotation is taken again when switching off as well, so a timed freeze that is still
    // running continues from the present view.
    numbRot = Owner()->Rotation();
    numbIndefinite = numb;
}

// ---- Framings ----

void ChaseCam::CopyFraming() {
    const Ref<Object> lens = cam->Owner();
    lens->SetPosition(camAnimTrans->Position());
    lens->SetRotation(camAnimTrans->Rotation());
    if (playingVehicleEOR) {
        constexpr Vec3 roomForTheBike{2, 1, 2 * 1.3f};
        // The world position is copied afresh each frame before this scaling, so it does not build
        // up. A local position of (1, 3, -5) becomes (2, 3, -13).
        lens->SetLocalPosition(lens->LocalPosition() * roomForTheBike);
    }
}

void ChaseCam::StartMinigame(MinigameType mode) {
    switch (mode) {
        // This is the one mode that clears the others' flags. The rest just set their own, so a
        // change between two special modes has to pass through here or ForceGameplayCamera to drop
        // the old framing.
        case MinigameType::FrenzyRush: ClearModeFramings(); break;
        case MinigameType::StampedeEscape:
            flippedCamera = true;
            camAnim->SetBool("StampedeMode", true);
            break;
        case MinigameType::DownhillRafting: camAnim->SetBool("WaterfallMode", true); break;
        case MinigameType::CliffCimb: camAnim->SetBool("ClimbingMode", true); break;
    }
}

void ChaseCam::ClearModeFramings() {
    flippedCamera = false;
    for (const AnimId mode : {"StampedeMode", "WaterfallMode", "ClimbingMode"}) {
        camAnim->SetBool(mode, false);
    }
}

void ChaseCam::ForceGameplayCamera() {
    camAnim->Play("Idle");
    ClearModeFramings();
}

void ChaseCam::SetVehicleMode() {
    PopFOV(FOVPopType::Vehicle);
    camAnim->SetTrigger("DrivingEntry");
}

void ChaseCam::SetRiding(bool riding) {
    camAnim->SetBool("Riding", riding);
}

void ChaseCam::SetDefault() {
    camAnim->SetTrigger("Default");
}

void ChaseCam::Brake() {
    camAnim->SetTrigger("Brake");
}

void ChaseCam::SetPerkStarted(CharacterType character) {
    isPlayingPerkIntro = true;
    // The intro plays while the run is frozen, so the animator must not depend on the game's time
    // scale. OnPerkAnimCompleted has to follow, as it restores the scaled clock and stops Follow
    // from updating the camera target itself.
    camAnim->clock = AnimClock::Unscaled;
    camAnim->SetTrigger(At(perkTriggers, character));
}

void ChaseCam::OnPerkAnimCompleted() {
    isPlayingPerkIntro = false;
    camAnim->clock = AnimClock::Scaled;
    Character::playerInstance->RestartCamTarget();
    Character::playerInstance->OnPerkTriggerAnimComplete();
}

void ChaseCam::TriggerEndOfRound() {
    const Character& runner = *Character::playerInstance;
    // While this is set, OnLateFrame no longer follows the runner and CopyFraming widens the shot.
    // It is worked out anew at each end of round.
    playingVehicleEOR = runner.isInPowerup && runner.vehicleManager->CurrentVehicle() == CharacterPowerupItem::Bike;
    camAnim->SetFloat("OnBike", playingVehicleEOR ? 1 : 0);
    camAnim->SetTrigger(At(endOfRoundTriggers, runner.characterName));
}

Sequence ChaseCam::AlignCameraToCharacter(float time, std::function<void()> onComplete) {
    constexpr float probeHeight = 10;
    const Ref<Character> runner = Character::playerInstance;
    // The animator is off during the move so that the framing holds still. It comes back on after
    // onComplete has run.
    camAnim->SetEnabled(false);

    const Vec3 node = runner->previousNode->RealPosition();
    // The ray starts 10 above the node and reaches 10 below it. If it meets no ground, the node's
    // own height serves.
    const auto ground = Physics::Raycast(node + Axis::up * probeHeight, Axis::down, 2 * probeHeight,
                                         Global::groundLayerMask, Triggers::Ignore);
    const float from = Owner()->Position().y;
    const float to = ground ? ground->point.y : node.y;
    for (float elapsed = 0; elapsed < time; elapsed += Time::Delta()) {
        // The runner's camera point is moved, not the rig, since Follow would overwrite the rig's
        // position. A time of zero skips the loop and its division.
        runner->camPosition.y = Lerp(from, to, elapsed / time);
        co_await NextFrame();
    }
    if (onComplete) {
        onComplete();
    }
    camAnim->SetEnabled(true);
}

// ---- Field of view ----

void ChaseCam::UpdateFieldOfView() {
    constexpr float millimetresPerUnit = 100;
    // A forced value beats the lens transform, which beats the animated camera. In each case the
    // base is set anew, so the widening below does not pile up from frame to frame.
    if (forceCustomFOV) {
        cam->fieldOfView = customFOV;
    } else if (useTransformFOV) {
        // The lens length is stored as a local x position and its sign is ignored: -0.35 gives 35
        // millimetres.
        cam->SetFocalLength(millimetresPerUnit * std::abs(focalLengthTrans->LocalPosition().x));
    } else {
        cam->fieldOfView = mayaCamera->fieldOfView;
    }
    fovPopTime += Time::Delta();
    const float widening = ilvanneBoostLerpedAmount + currentFOVPop.Evaluate(fovPopTime) + SpeedPadWidening();
    // A base of 120 with 30 of widening stops at 140.
    cam->fieldOfView = std::min(cam->fieldOfView + widening, maxFieldOfView);
}

float ChaseCam::SpeedPadWidening() {
    constexpr float smoothing = 0.9f;
    constexpr float closeEnough = 0.01f;
    float goal = 0;
    // Without a pad in effect the goal stays 0, so the widening eases out instead of vanishing.
    if (const Ref<Character> runner = Character::playerInstance; runner && runner->pad.speedPadMultiplier) {
        goal = runner->pad.currentSpeedPadNormalizedSpeedChange *
               (runner->pad.lastSpeedPadWasSpeed ? speedPadExtraFOV : slowPadExtraFOV);
    }
    // Exponential easing approaches the goal without quite reaching it, so the last hundredth is
    // jumped.
    speedPadLastFOV = std::abs(speedPadLastFOV - goal) > closeEnough
                          ? Helpers::ExponentialDecayLerp(speedPadLastFOV, goal, Time::Delta(), smoothing)
                          : goal;
    return speedPadLastFOV;
}

void ChaseCam::PopFOV(FOVPopType type) {
    // Restarting the clock plays the new curve from its beginning, and it replaces a pop that is
    // still running.
    fovPopTime = 0;
    currentFOVPop = At(boostFOVPops, type);
}

void ChaseCam::PopFOV(Ref<SavedAnimCurve> curve) {
    fovPopTime = 0;
    currentFOVPop = curve->curve;
}

void ChaseCam::SetIsIlvanneBoosting(bool boosting) {
    // The old ramp must stop first, or two sequences would write the same amount. The new one
    // starts from the present value: a boost ended at 5 of 10 shrinks from 5, over the full
    // duration.
    boostRamp.Stop();
    boostRamp = Start(RampBoostWidening(boosting ? ilvanneBoostExtraFOV : 0));
}

Sequence ChaseCam::RampBoostWidening(float target) {
    const float from = ilvanneBoostLerpedAmount;
    for (float elapsed = 0; elapsed < ilvanneBoostLerpDuration; elapsed += Time::Delta()) {
        ilvanneBoostLerpedAmount = Lerp(from, target, elapsed / ilvanneBoostLerpDuration);
        co_await NextFrame();
    }
    // The loop ends before the fraction reaches 1, so the exact target is set here. A duration of
    // zero jumps straight to it.
    ilvanneBoostLerpedAmount = target;
}

// ---- Shakes ----

void ChaseCam::Shake(int magnitude) {
    static constexpr ShakePreset presets[] = {{0.2f, 1, 0.2f},     {0.6f, 0.5f, 0.15f}, {0.2f, 0.5f, 0.05f},
                                              {0.2f, 0.5f, 0.05f}, {1.2f, 1, 0.1f},     {1.5f, 1, 0.1f},
                                              {1.8f, 1, 0.1f},     {2.1f, 1, 0.1f}};
    // An equal magnitude restarts the shake, a weaker one is dropped until the running shake has
    // ended.
    if (magnitude < currentShakeNumber || !Owner()->ActiveInScene()) {
        return;
    }
    currentShakeNumber = magnitude;
    if (magnitude >= 0 && magnitude < Count(presets)) {
        // The offset survives the stop, so the new shake moves on from where the old one left the
        // rig.
        shake.Stop();
        shake = Start(RunShake(presets[magnitude]));
    }
}

Sequence ChaseCam::RunShake(ShakePreset preset) {
    constexpr float smoothTime = 0.1f;
    // The first jolt has the full strength, later ones half. The preset's frequency is the time
    // between jolts, not a rate: with {0.6, 0.5, 0.15} a new goal of up to half strength comes
    // roughly every 0.15 seconds for half a second.
    Vec3 goal = Tools::RandomVector() * preset.strength;
    Vec3 velocity;
    float timer = 0;
    for (float amplitude = 1; amplitude > 0;) {
        amplitude -= Time::Delta() / preset.duration;
        timer += Time::Delta();
        if (timer > preset.frequency) {
            timer = 0;
            goal = Tools::RandomVector() * preset.strength * 0.5f;
        }
        // On the last pass the amplitude is clamped to 0, which brings the offset back to exactly
        // zero and leaves the rig unshifted.
        shakeOffset = SmoothDamp(shakeOffset, goal, velocity, smoothTime, Time::Delta()) * std::max(amplitude, 0.0f);
        co_await NextFrame();
    }
    // With no shake running, -1 lets any preset start.
    currentShakeNumber = -1;
}
