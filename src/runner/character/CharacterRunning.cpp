/*
 * Moves the character along the lanes' waypoints, one fixed step at a time. OnFixedStep handles
 * timers and gestures, then UpdatePosition picks the movement for the current state and game mode,
 * and UpdateSpeed runs last, so a new speed takes effect in the next step. MoveAlongSpline turns
 * that speed into a point on the track, a raycast and yVelocity supply the height in the running
 * mode, and ApplyDefaultTransformChanges writes the result to the object. Crossing a waypoint also
 * updates the kit, its difficulty and the speed that follows from it. The camera target is worked
 * out on the way from the same position.
 */
#include "runner/character/Character.h"

#include "engine/Engine.h"
#include "engine/audio/PlayUnlessPlaying.h"
#include "engine/physics/Physics.h"
#include "foundation/core/Global.h"
#include "foundation/core/Helpers.h"
#include "hazards/vehicles/VehicleManager.h"
#include "runner/camera/ChaseCam.h"
#include "runner/run/GameLogic.h"
#include "services/analytics/AnalyticsManager.h"
#include "track/kits/PathKit.h"
#include "track/lanegraph/Waypoint.h"
#include "track/pools/OKit.h"

namespace {

// The ground ray starts 2 units above the feet, so ground that has risen past them is still found.
// With feet at 0 and a ramp at 1, the ray starts at 2 and hits the ramp.
constexpr Vec3 upDirOffset{0, 2, 0};
constexpr float maxGroundDetectDistance = 400;
// Even a very short step looks this far ahead on the spline, which keeps a usable direction when
// the speed is close to 0.
constexpr float minSearchDistance = 0.1f;
constexpr float ignoreGroundCheckAfterVehicleJumpStartTime = 0.1f;

MinigameType Mode() {
    return GameLogic::instance->currentGameMode;
}

}  // namespace

void Character::OnFixedStep() {
    // Only fixed steps bring the time scale back, so nothing below may hold this up.
    UpdateShieldBreakSlowmo();
    // Cleared before the early returns, so SinceLastStep yields no movement for a character that
    // is stopped or dead.
    stride = {};
    strideTime = Time::PreciseNow();
    if (currentState == CharacterState::Stopped) {
        return;
    }
    if (currentState == CharacterState::Dead) {
        UpdateDeathSlide();
        return;
    }
    if (isInPowerup) {
        AnalyticsManager::timeSpentInVehicle += Time::Delta();
    }
    if (currentCombo > 1 && Time::Now() - lastComboIncreaseTime > GameLogic::instance->comboLossTime) {
        LoseCombo();
    }
    UpdateBoostLane();
    UpdateTimedAbilities();
    ReadGesture();
    UpdateSlideTimers();
    UpdateInvincibility();
    UpdateAttack();
    // Time spent with a vertical speed. It feeds the curve that varies gravity over a jump, and so
    // must be back at 0 before the next one.
    airTime = yVelocity != 0 ? airTime + Time::Delta() : 0;
    ActOnGesture();
    UpdatePosition();
    UpdateSpeed();
    // A gesture that could not be acted on at once stays available to later steps until this time
    // has passed.
    if (Time::Now() > bufferedGestureTime + bufferInputRemainDuration) {
        currentGesture = GestureTypes::None;
    }
}

void Character::UpdateTimedAbilities() {
    // The perk clocks are not checked during a transition. Their end times are absolute, so a perk
    // that runs out meanwhile ends at the first check afterwards.
    if (isPlayer && !transitioning) {
        UpdateBoosters();
        UpdatePerks();
    }
    if (hasMagnet) {
        spawnedMagnetCollider->SetPosition(Owner()->Position());
    }
}

// Floating is tested before the game mode and so takes precedence over it.
void Character::UpdatePosition() {
    if (!previousNode || !nextNode) {
        Log::Error("No waypoints to navigate with");
    } else if (currentState == CharacterState::Floating) {
        UpdateFloating();
    } else if (Mode() == MinigameType::DownhillRafting) {
        UpdateFallingPosition();
    } else if (Mode() == MinigameType::CliffCimb) {
        UpdateClimbPosition();
    } else {
        UpdateRunPosition();
    }
}

void Character::UpdateRunPosition() {
    const Vec3 point = MoveAlongSpline(Stepping::Flat);
    // The spline decides x and z only. Height comes from the ground and yVelocity, and if the ray
    // finds no ground both stay as they were for this step.
    groundPos = {point.x, groundPos.y, point.z};

    if (const auto ground = Physics::Raycast(groundPos + upDirOffset, Axis::down, maxGroundDetectDistance,
                                             Global::groundLayerMask, Triggers::Ignore)) {
        if (isInPowerup) {
            upDir = ground->normal;
        }
        UpdateCamTarget(ground->point);

        // yVelocity is height per fixed step, not per second, as it is added to the position
        // without a time factor. At 50 steps a second, a value of 0.2 means 10 units a second.
        // Gravity has to be negative for a fall.
        const float gravity = Mode() == MinigameType::StampedeEscape ? stampedeJumpGravity : fallGravity;
        const float gravityStep =
            gravity * Time::Delta() * GameLogic::instance->gravityTimeMultiplier.Evaluate(airTime);
        if (yVelocity != 0) {
            UpdateInAir(ground->point.y, gravityStep);
        } else {
            UpdateOnGround(ground->point.y, gravityStep);
        }
    } else {
        UpdateCamTarget(groundPos);
    }
    isInJumpFirstFrame = false;
    ApplyDefaultTransformChanges(!isInPowerup, false);
}

void Character::UpdateInAir(float groundHeight, float gravityStep) {
    // The first test asks whether this move would end below the ground: feet at 1.0, velocity -0.3
    // and ground at 0.8 give 0.7, so the character lands. The second catches feet at or just above
    // the ground, whatever the velocity. It would also hold at the moment of take-off, which is
    // why justLaunched has to rule out a landing there.
    const bool touchesDown = groundPos.y + yVelocity < groundHeight || groundHeight > groundPos.y + gravityStep;
    const bool justLaunched =
        isInJumpFirstFrame || Time::Now() - ramp.vehicleJumpStartTime <= ignoreGroundCheckAfterVehicleJumpStartTime;
    if (touchesDown && !justLaunched) {
        Land(groundHeight);
        return;
    }

    yVelocity += gravityStep * (isSliding ? gravityMultiplierOnSlide : 1);
    // While a boost lane's height curve runs, it owns groundPos.y, and a second change here would
    // pull the character off it.
    if (!geometry.heightSequence) {
        groundPos.y += yVelocity;
    }
    if (isOnGround) {
        SetIsOnGround(false);
        if (yVelocity < 0) {
            yVelocity += gravityStep;
        }
    }
}

// Small drops are followed directly, larger ones begin a fall. With a threshold of 0.3 and feet at
// 2.0, ground at 1.8 is simply taken over, while ground at 1.5 starts a fall. The velocity set for
// it must not be 0, since that is how UpdateRunPosition tells air from ground.
void Character::UpdateOnGround(float groundHeight, float gravityStep) {
    if (groundHeight < groundPos.y - downwardSlopeThreshold) {
        yVelocity = gravityStep;
        SetIsOnGround(false);
        lastOnGroundTime = Time::Now();
        return;
    }
    if (!geometry.heightSequence) {
        groundPos.y = groundHeight;
    }
    SetIsOnGround(true);
}

void Character::Land(float groundHeight) {
    yVelocity = 0;
    if (!geometry.heightSequence) {
        groundPos.y = groundHeight;
    }
    // The velocity is reset in either case, but the landing sounds belong only to the change from
    // air to ground.
    if (isOnGround) {
        return;
    }
    SetIsOnGround(true);
    if (isInPowerup) {
        Audio::Play(vehicleManager->GetAudio(VehicleSounds::Landing));
        Audio::Stop(vehicleManager->GetAudio(VehicleSounds::Jumping));
        Audio::Stop(vehicleManager->GetAudio(VehicleSounds::Airborne));
        PlayUnlessPlaying(vehicleManager->GetAudio(VehicleSounds::Running));
    }
}

void Character::UpdateClimbPosition() {
    constexpr Vec3 cliffNormal = Axis::back;
    groundPos = MoveAlongSpline(Stepping::Spatial) - cliffNormal * climbingWallOfset;
    isOnGround = true;
    // Rotation is skipped here and in UpdateFallingPosition, so the facing is not derived from
    // movement that runs up or down.
    ApplyDefaultTransformChanges(true, true);
    UpdateCamTarget(groundPos);
}

void Character::UpdateFallingPosition() {
    groundPos = MoveAlongSpline(Stepping::Spatial);
    UpdateCamTarget(groundPos);
    ApplyDefaultTransformChanges(true, true);
    // TargetSpeed reads this time on the fall speed curve, so the speed changes as the fall goes
    // on.
    totalFallTime += Time::Delta();
}

void Character::UpdateFloating() {
    const Vec3 point = MoveAlongSpline(Stepping::FlatKeepingHeight);
    groundPos = {point.x, groundPos.y, point.z};
    // The camera stays at the height of the ground, as it does through the rest of the jump.
    UpdateCamTarget({point.x, camPosition.y, point.z});
    ApplyDefaultTransformChanges(true, false);
    if (Time::Now() > floatingEndTime) {
        currentState = CharacterState::Running;
    }
}

void Character::UpdateSliding() {
    MoveAlongSpline(Stepping::Spatial);
    ApplyDefaultTransformChanges(true, false);
}

// Distance for one fixed step, not a speed. At speed 10, a step of 0.02 seconds and the other
// factors at 1 it is 0.2; a mounted multiplier of 1.5 makes it 0.3. A transition uses the speed of
// a fixed difficulty in place of the blended one.
float Character::StepLength() {
    float difficultyFactor = difficultySpeedMultiplier;
    if (transitioning) {
        const Difficulty gentle = Mode() == MinigameType::StampedeEscape ? Difficulty::Medium : Difficulty::Easy;
        difficultyFactor = GameLogic::instance->DifficultySpeed(gentle, Mode());
    }
    const float step = difficultyFactor * currentSpeed * Time::FixedStep() * nodeSpeed * Global::globalSpeedMultiplier;
    return step * SpeedPadFactor() * (ridingAnimal ? mountedSpeedMultiplier : 1);
}

Vec3 Character::MoveAlongSpline(Stepping stepping) {
    const bool spatial = stepping == Stepping::Spatial;
    const float step = lastFrameSpeed = StepLength();
    const float minDistance = std::max(step, minSearchDistance);
    const Vec3 moveDir = nextNode->RealPosition() - previousNode->RealPosition();

    SplinePosition ahead = PointAhead(moveDir, minDistance, spatial);
    // currentLerpPos comes from the previous step, so the waypoint is passed one step after the
    // value exceeds 1. The excess carries over: 1.08 becomes 0.08 on the next segment. The point
    // ahead must then be found again, because the nodes and the lerp value have changed.
    if (currentLerpPos > 1 && nextNode->nodeForward) {
        currentLerpPos -= 1;
        SetNextWaypoint(nextNode->nodeForward);
        ahead = PointAhead(moveDir, minDistance, spatial);
    }
    currentLerpPos = ahead.lerpValue;

    if (spatial) {
        stride = Normalised(Vec3(0, moveDir.y, moveDir.z)) * step;
        oldPoint = MoveTowards(oldPoint, ahead.position, step);
        return oldPoint;
    }
    // The step is measured along z, so that changing lane costs no ground.
    constexpr float minForwardShare = 0.1f;
    stride = Axis::forward * step;
    // Dividing by heading.z makes the forward gain equal the step. For a heading of (0.6, 0, 0.8)
    // and a step of 0.2, the move is 0.25 long, 0.2 of it along z and 0.15 sideways. Near-sideways
    // headings use the plain step, as the division would throw the character far off.
    const Vec3 heading = Normalised(Vec3(ahead.position.x - oldPoint.x, 0, ahead.position.z - oldPoint.z));
    oldPoint += heading * (heading.z > minForwardShare ? step / heading.z : step);
    if (stepping == Stepping::Flat) {
        oldPoint.y = ahead.position.y;
    }
    return oldPoint;
}

Vec3 Character::SinceLastStep() const {
    return stride * Clamp01(static_cast<float>(Time::PreciseNow() - strideTime) / Time::FixedStep());
}

// During a lane change the result lies between the same search on the old lane and on the new one.
// With the old lane at x -2, the new one at 0 and a share of 0.25, x is -1.5. The change ends when
// the curve reaches 1 or the old lane has no waypoint left.
SplinePosition Character::PointAhead(Vec3 moveDir, float minDistance, bool useY) {
    const SplinePosition onLane = previousNode->NextSplinePos(oldPoint, moveDir, currentLerpPos, minDistance, useY);
    if (laneState == LaneState::Default) {
        return onLane;
    }

    const float elapsed = Time::Now() - lastLaneChangeTime;
    const float share = attackType == AttackType::LeftRight
                            ? attackLaneChangeCurve.Evaluate(elapsed * attackLaneChangeSpeedMultiplier)
                            : laneChangeCurve.Evaluate(elapsed);
    if (share >= 1 || !lastLanePreviousNode) {
        ResetLaneState();
        return onLane;
    }
    const SplinePosition onOldLane =
        lastLanePreviousNode->NextSplinePos(oldPoint, moveDir, currentLerpPos, minDistance, useY);
    return {Lerp(onOldLane.position, onLane.position, share), Lerp(onOldLane.lerpValue, onLane.lerpValue, share)};
}

void Character::ApplyDefaultTransformChanges(bool forceUpright, bool skipRotation) {
    Owner()->SetPosition(groundPos);
    // The lane ends here, so the character is moved to a neighbouring one, the left if there is
    // one. Rotation waits for a later step.
    if (!nextNode->nodeForward) {
        if (nextNode->nodeLeft) {
            ChangeLane(nextNode->nodeLeft, LaneState::ChangingLeft, false);
        } else if (nextNode->nodeRight) {
            ChangeLane(nextNode->nodeRight, LaneState::ChangingRight, false);
        } else {
            Log::Error("nextNode.nodeForward = NULL");
        }
        return;
    }
    // The facing turns only on forward progress, so standing still or being moved back doesn't
    // swing the character round.
    if (groundPos.z > oldArtPosition.z) {
        oldForward = Lerp(oldForward, Normalised(groundPos - oldArtPosition), Time::FixedStep() * rotateTowardSpeed);
    }
    if (!skipRotation) {
        const Vec3 facing{oldForward.x, forceUpright ? 0 : oldForward.y, oldForward.z};
        Owner()->SetRotation(LookRotation(facing, upDir) * ramp.vehicleJumpRotation);
    }
}

void Character::SetNextWaypoint(Ref<Waypoint> node) {
    previousNode = nextNode;
    // The upper track is chosen only by a character already above it: with feet at 3 and the upper
    // node at 2.5 it is taken, with feet at 1 it is not.
    nextNode = node->nodeUp && node->nodeUp->RealPosition().y < groundPos.y ? node->nodeUp : node;
    // The old lane's pair of nodes moves on together with the new one, so that PointAhead blends
    // matching segments. If the old lane ends, the empty node passes through and ends the blend.
    if (laneState != LaneState::Default) {
        lastLanePreviousNode = lastLaneNextNode;
        lastLaneNextNode = lastLaneNextNode ? lastLaneNextNode->nodeForward : nullptr;
    }
    const Vec3 segment = nextNode->RealPosition() - previousNode->RealPosition();
    nodeForwardsDir = Normalised(Vec2(segment.x, segment.z));

    // The speed is followed before the kit is entered, so a difficulty taken from this kit reaches
    // the speed at the next waypoint.
    FollowDifficultySpeed();
    EnterKitOfPreviousNode();
    previousNode->SetUsed();
}

void Character::FollowDifficultySpeed() {
    if (isInPowerup && vehicleManager->CurrentVehicle() == CharacterPowerupItem::Car) {
        difficultyBlend.Stop();
        difficultySpeedMultiplier = 1;
        return;
    }
    const float target = GameLogic::instance->DifficultySpeed(GameLogic::instance->currentKitDifficulty, Mode());
    // A running blend is judged by its goal, not by its present value. Halfway from 1 to 1.4 the
    // value is 1.2, and comparing with that would restart the blend at each waypoint.
    if (target != (difficultyBlend ? difficultyBlendTarget : difficultySpeedMultiplier)) {
        difficultyBlend.Stop();
        difficultyBlendTarget = target;
        difficultyBlend = Start(BlendDifficultySpeed(target));
    }
}

Sequence Character::BlendDifficultySpeed(float target) {
    const float from = difficultySpeedMultiplier;
    for (float elapsed = 0; elapsed < difficultySpeedLerpDuration; elapsed += Time::Delta()) {
        difficultySpeedMultiplier = Lerp(from, target, elapsed / difficultySpeedLerpDuration);
        co_await NextFrame();
    }
    // The loop stops short of the target, so the exact value is set here. FollowDifficultySpeed
    // compares for equality and relies on it. With a duration of 0 the loop is skipped and the
    // target applies at once.
    difficultySpeedMultiplier = target;
}

void Character::EnterKitOfPreviousNode() {
    // Waypoints without a kit leave the last kit and its difficulty in force.
    if (!previousNode->ownerKit) {
        return;
    }
    currentPathKit = previousNode->ownerKit;
    const Ref<PathKit> kit = currentPathKit->OutermostKit();
    if (kit->id != AnalyticsManager::pathKit) {
        AnalyticsManager::pathKit = kit->id;
        AnalyticsManager::oKit = kit->currentOkit ? kit->currentOkit->id : -1;
        Log::Info("Changing to PathKit {}", AnalyticsManager::pathKit);
        Log::Info("Changing to OKit {}", AnalyticsManager::oKit);
    }
    AnalyticsManager::kitDifficulty = kit->difficultySpawnedAt;
    GameLogic::instance->currentKitDifficulty = kit->difficultySpawnedAt;
}

// The special modes decide the speed by themselves. In the ordinary run a vehicle comes before
// sliding, and sliding before a jump attack.
float Character::TargetSpeed() const {
    switch (Mode()) {
        case MinigameType::CliffCimb: return climbSpeed;
        case MinigameType::DownhillRafting: return GameLogic::instance->cliffFallSpeed.Evaluate(totalFallTime);
        case MinigameType::StampedeEscape: return stampedeRunSpeed;
        case MinigameType::FrenzyRush: break;
    }
    if (isInPowerup) {
        return baseRunSpeed * vehicleManager->CurrentMultiplier();
    }
    if (isSliding) {
        return slidingSpeed;
    }
    return currentState == CharacterState::JumpAttacking ? jumpAttackSpeed : baseRunSpeed;
}

void Character::UpdateSpeed() {
    if (previousNode) {
        nodeSpeed = Helpers::ExponentialDecayLerp(nodeSpeed, previousNode->speedMultiplier, Time::Delta(),
                                                  nodeSpeedChangeMultiplier);
    }
    float target = TargetSpeed();
    if (Time::Now() < speedPickupEndTime) {
        target *= speedPickupMultiplier;
    } else {
        boosting = false;
    }

    if (boosting) {
        currentSpeed = target;
    } else if (Time::Now() > lastNonFatalHitTime) {
        currentSpeed = Lerp(currentSpeed, target, speedChangeLerpSpeed);
    }
    if (isGeometryBoosting) {
        // The factor compounds from step to step, so it needs a ceiling.
        currentSpeed = std::min(currentSpeed, target) * boostPadSpeedMultiplier;
    }
    distanceRun += currentSpeed * Time::Delta();
}

void Character::HitNonFatalObstacle(float speedMultiplier, float nonFatalDuration) {
    constexpr float slowImmunityPeriod = 1;
    if (Global::ChallengeMode) {
        TriggerFlinchAnimation();
    }
    // A speed of 10 with a multiplier of 0.4 drops to 4 at once. Setting the pickup's end to the
    // present moment cancels it, or UpdateSpeed would go on multiplying the target.
    currentSpeed *= speedMultiplier;
    boosting = false;
    lastNonFatalHitTime = Time::Now() + nonFatalDuration;
    speedPickupEndTime = Time::Now();
    speedBoostImmunityTimer = Time::Now() + slowImmunityPeriod;
    immuneToSpeedChanges = true;
}

// Pickups replace each other and don't add up, so a short one taken late can also cut a longer one
// off.
void Character::GetSpeedPickup(float speedMult, float pickupDuration) {
    speedPickupMultiplier = speedMult;
    speedPickupEndTime = Time::Now() + pickupDuration;
}

void Character::UpdateCamTarget(Vec3 point) {
    const ChaseCam& camera = *ChaseCam::instance;
    // The perk intro runs at time scale 0, where the ordinary delta stands still. Real time lets a
    // lane change in progress reach its end on the camera.
    follow.timeSinceLaneChange += camera.isPlayingPerkIntro ? Time::RealDelta() : Time::Delta();
    camPosition = {point.x, camPosition.y, point.z};
    if (currentState != CharacterState::Dead) {
        FollowHeightWithCamera(point.y);
    }
    if (!camera.biasCamera || camera.isPlayingPerkIntro) {
        return;
    }

    if (!follow.firstOffsetCalcCompleted) {
        follow.firstOffsetCalcCompleted = true;
        follow.prevCamXPosition = point.x;
    }
    // The target is kept relative to the lane, so that it goes round bends.
    const float cameraLaneXTargetPosition = previousNode->SplinePositionAtPoint(currentLerpPos).x + follow.laneXOffset;
    const float share =
        camera.laneChangeCameraCurve.Evaluate(camera.laneChangingCurveSpeed * follow.timeSinceLaneChange);
    camPosition.x = follow.prevCamXPosition = Lerp(follow.prevCamXPosition, cameraLaneXTargetPosition, share);
}

void Character::FollowHeightWithCamera(float height) {
    constexpr float camHeightTolerance = 0.025f;
    // Higher ground is followed at once, as is a dip within the tolerance: from 5.0, a height of
    // 4.98 is simply taken over. Outside FrenzyRush the camera has no fall delay at all.
    if (height >= camPosition.y - camHeightTolerance || Mode() != MinigameType::FrenzyRush) {
        camPosition.y = height;
        follow.camFallTime = 0;
        follow.hasTriggeredCamDown = false;
        return;
    }

    // A jump over lower ground leaves the camera where it is. Dropping to that ground, or running down to it, does not.
    follow.camFallTime += Time::Delta();
    if (isOnGround || (yVelocity < 0 && groundPos.y < follow.jumpStartHeight)) {
        follow.hasTriggeredCamDown = true;
    } else if (yVelocity >= 0 && !follow.hasTriggeredCamDown) {
        follow.camFallTime = 0;
    }
    if (follow.hasTriggeredCamDown || follow.camFallTime > GameLogic::instance->camFallDelayTime) {
        camPosition.y = Lerp(camPosition.y, height, camVerticalLerpSpeed);
    }
}

void Character::AimCameraAtLane(const Waypoint& to) {
    follow.timeSinceLaneChange = 0;
    follow.prevCamXPosition = camPosition.x;
    // In an edge lane the camera stays a little towards the middle.
    const Ref<Waypoint> inner = to.nodeLeft ? to.nodeLeft : to.nodeRight;
    // True for a lane with a neighbour on one side only. With the edge at x -2, the inner lane at
    // 0 and a bias of 0.8, the camera aims at -1.6, so the stored offset is 0.4. A single lane and
    // a middle lane get 0.
    const bool atEdge = inner && !(to.nodeLeft && to.nodeRight);
    const float x = to.RealPosition().x;
    follow.laneXOffset = atEdge ? Lerp(inner->RealPosition().x, x, ChaseCam::instance->middleLaneBias) - x : 0;
}

void Character::RestartCamTarget() {
    follow.firstOffsetCalcCompleted = false;
    follow.timeSinceLaneChange = 0;
    UpdateCamTarget(groundPos);
}

void Character::ForceCameraAlign() {
    camPosition = groundPos;
    // Marks the descent as already begun, so lower ground is followed straight away and without
    // the fall delay.
    follow.hasTriggeredCamDown = true;
}
