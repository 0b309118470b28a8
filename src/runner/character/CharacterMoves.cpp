/*
 * Turns swipes and taps into lane changes, jumps, slides and throws. ReadGesture buffers the
 * input, ActOnGesture tries it and consumes it once it is carried out or has no use, and
 * ChangeLane, Jump and Slide do the moving. ChangeLane swaps previousNode and nextNode to the
 * other lane at once and records when the change began. attackType, upAttackReady and isSliding
 * link the moves: a slide is also a downward attack, which a jump or a lane change ends.
 */
#include "runner/character/Character.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "foundation/core/Global.h"
#include "hazards/obstacles/Obstacle.h"
#include "hazards/obstacles/ObstacleAnimator.h"
#include "hazards/vehicles/VehicleManager.h"
#include "progression/tutorial/FTUEManager.h"
#include "runner/camera/ChaseCam.h"
#include "runner/character/Boomerang.h"
#include "runner/character/CharacterAnim.h"
#include "runner/input/PointerHandler.h"
#include "runner/run/GameLogic.h"
#include "track/lanegraph/Waypoint.h"
#include "track/world/FXMaster.h"

namespace {

constexpr float minTimeBetweenLaneChanges = 0.05f;
constexpr float laneChangeLead = 0.1f;  // Of a segment: a point further ahead makes for a gentler swerve.

bool IsRaftingOrClimbing() {
    const MinigameType mode = GameLogic::instance->currentGameMode;
    return mode == MinigameType::DownhillRafting || mode == MinigameType::CliffCimb;
}

GestureTypes Mirrored(GestureTypes gesture) {
    switch (gesture) {
        case GestureTypes::SwipeLeft: return GestureTypes::SwipeRight;
        case GestureTypes::SwipeRight: return GestureTypes::SwipeLeft;
        default: return gesture;
    }
}

}  // namespace

Ref<Waypoint> Character::Beside(const Waypoint& node, LaneState direction) {
    switch (direction) {
        case LaneState::ChangingLeft: return node.nodeLeft;
        case LaneState::ChangingRight: return node.nodeRight;
        case LaneState::Default: break;
    }
    return {};
}

// Default also gives ChangingLeft, so the callers that start from laneState rule it out first.
LaneState Character::Opposite(LaneState direction) {
    return direction == LaneState::ChangingLeft ? LaneState::ChangingRight : LaneState::ChangingLeft;
}

void Character::ReadGesture() {
    const GestureTypes gesture = isPlayer ? PointerHandler::instance->GetCurrentInput() : GestureTypes::None;
    // A newer gesture replaces the buffered one; None leaves it waiting.
    if (gesture != GestureTypes::None) {
        currentGesture = ChaseCam::instance->flippedCamera ? Mirrored(gesture) : gesture;
        bufferedGestureTime = Time::Now();
    }
}

void Character::ConsumeGesture() {
    currentGesture = GestureTypes::None;
    PointerHandler::instance->ConsumeInput();
}

// A gesture that cannot be acted on yet stays buffered, and is tried again at the next step.
void Character::ActOnGesture() {
    const bool vertical = currentGesture == GestureTypes::SwipeUp || currentGesture == GestureTypes::SwipeDown;
    // Dropped rather than left in the buffer, where an upward swipe made on the raft could turn
    // into a jump once the mode has changed.
    if (vertical && (IsRaftingOrClimbing() || ridingAnimal)) {
        ConsumeGesture();
    }
    switch (currentGesture) {
        case GestureTypes::SwipeLeft: SwipeSideways(LaneState::ChangingLeft); break;
        case GestureTypes::SwipeRight: SwipeSideways(LaneState::ChangingRight); break;
        case GestureTypes::Tap:
            if (boomerang) {
                boomerang->Throw(true);
            }
            ConsumeGesture();
            break;
        case GestureTypes::SwipeUp:
            if (CanTakeOff()) {
                if (!isInPowerup) {
                    Jump();
                }
                // Jump leaves isOnGround as it is, so this still tells a start from the ground
                // from one just off an edge.
                if (isOnGround) {
                    AttemptAttack(AttackType::Up);
                }
                ConsumeGesture();
            }
            break;
        case GestureTypes::SwipeDown:
            if (CanSlide()) {
                Slide();
                ConsumeGesture();
            }
            break;
        case GestureTypes::None: break;
    }
}

void Character::SwipeSideways(LaneState direction) {
    const Ref<Waypoint> node = previousNode ? Beside(*previousNode, direction) : nullptr;
    if (node && CheckLaneChangeIsValid(node) && ChangeLane(node, direction, true)) {
        if (At(validAttacks, AttackType::LeftRight)) {
            AttemptAttack(AttackType::LeftRight);
        }
        ConsumeGesture();
    }
}

bool Character::CanTakeOff() const {
    // The allowance lets a runner jump just after leaving an edge: with 0.2 seconds and the ground
    // left at 5.0, until 5.2. The cooldown set by TakeOff keeps that window from giving a second
    // jump right after the first.
    const bool justLeftAnEdge = Time::Now() < lastOnGroundTime + jumpTimeAllowance && Time::Now() > jumpCooldownTime;
    return attackType != AttackType::LeftRight && !hasNunchaku && (yVelocity == 0 || justLeftAnEdge);
}

bool Character::CanSlide() const {
    return !isSliding && !isFalling && !isInPowerup;
}

bool Character::CheckLaneChangeIsValid(Ref<Waypoint> node) const {
    const auto isBlocked = [this](Vec3 point) {
        const float reach = laneChangeUnderLaneCheckDistance;
        // The ray starts below the point and goes up through it, so it finds geometry on either
        // side of the lane's height.
        return Physics::Raycast(point - Axis::up * reach, Axis::up, 2 * reach, Layer::Default, Triggers::Ignore)
            .has_value();
    };

    Vec3 probe = node->RealPosition();
    float height = probe.y;
    if (node->nodeForward) {
        if (IsRaftingOrClimbing()) {
            return GameLogic::instance->currentGameMode == MinigameType::DownhillRafting ||
                   GameLogic::instance->CanLaneChangeOnCliff();
        }
        const Vec3 ahead = node->nodeForward->RealPosition();
        if (isBlocked(ahead)) {
            return false;
        }
        probe = Lerp(probe, ahead, currentLerpPos);
        // The lower height counts, so a rising lane is judged by its start: from 0 up to 2 and
        // halfway along, the probe is at 1 but height stays 0. On a falling lane it is the height
        // beside the runner.
        height = std::min(height, probe.y);
    }
    // Limits the step up; a lane further down is not refused for its depth.
    return height <= groundPos.y + laneChangeStepHeight && !isBlocked(probe);
}

bool Character::ChangeLane(Ref<Waypoint> newNode, LaneState newDir, bool cancellable) {
    // A change that cannot be cancelled sets this flag, and others are refused until
    // ResetLaneState clears it.
    if (isInNoCancelLaneChange || !newNode) {
        return false;
    }
    EndSlideAttack();
    upAttackReady = false;

    // A runner higher than the upper level of the lane goes to that level, not to the one under
    // it.
    if (newNode->nodeUp && newNode->nodeUp->RealPosition().y < groundPos.y) {
        newNode = newNode->nodeUp;
    }
    const float sinceLastChange = Time::Now() - lastLaneChangeTime;
    if (newNode->isSplitLane || previousNode->isSplitLane || !newNode->nodeForward ||
        (cancellable && sinceLastChange < minTimeBetweenLaneChanges)) {
        return false;
    }

    // A reversal starts as far along as the interrupted change had left to go.
    const bool reverses = laneState == Opposite(newDir);
    // Uses the old duration, so it has to come before the next line. Reversed 0.1 seconds into a
    // change of 0.3, the start is dated back by 0.2, which leaves 0.1 to go.
    lastLaneChangeTime = Time::Now() - (reverses ? lastLaneChangeDuration - sinceLastChange : 0);
    lastLaneChangeDuration = laneChangeCurve.EndTime();
    laneState = newDir;
    isInNoCancelLaneChange = !cancellable;
    PresentLaneChange(newDir);
    AimCameraAtLane(*newNode);

    newNode->SetUsed();
    if (newNode->ownerKit) {
        currentPathKit = newNode->ownerKit;
    }
    currentLerpPos += laneChangeLead;
    // The nodes of the lane being left are kept. nodeForward cannot be null here, as the check
    // above has refused such a node.
    lastLanePreviousNode = std::exchange(previousNode, newNode);
    lastLaneNextNode = std::exchange(nextNode, newNode->nodeForward);

    if (attackType && attackTarget) {
        EndAttack(true);
    }
    return true;
}

void Character::PresentLaneChange(LaneState direction) {
    const bool left = direction == LaneState::ChangingLeft;
    if (!hasNunchaku && !speedBoostAnimActive) {
        anim->TriggerChangeLane(direction);
    }
    if (ride.mountedObs) {
        ride.mountedObs->anim->TriggerChangeLane(direction);
    }
    if (isInPowerup && !speedBoostAnimActive) {
        vehicleManager->CurrentAnim()->SetTrigger(left ? "ChangeLane_Left" : "ChangeLane_Right");
    }
    if (isOnGround) {
        FXMaster::instance->EmitFX(left ? FxTypes::LaneChangeLeft : FxTypes::LaneChangeRight, groundPos, artContainer);
    }
    if (!FTUEManager::instance || !FTUEManager::instance->IsShowingFTUE()) {
        ChaseCam::instance->ChangeLaneLeft(left ? 1 : -1);
    }
}

void Character::CancelLaneChange() {
    // A knock while still stunned from an earlier one is fatal, unless the runner is in a powerup.
    if (isStunned && !isInPowerup) {
        Die();
    }
    if (!ridingAnimal) {
        SetStunned(true);
    }
    if (laneState != LaneState::Default) {
        const LaneState back = Opposite(laneState);
        // previousNode already lies in the new lane, so the one beside it in the opposite
        // direction is where the runner came from. Not cancellable, so the minimum time between
        // changes cannot block the way back.
        ChangeLane(Beside(*previousNode, back), back, false);
    }
}

void Character::ResetLaneState() {
    laneState = LaneState::Default;
    isInNoCancelLaneChange = false;
}

void Character::StopDoubleSwitch() {
    anim->doubleLaneChangeType = LaneState::Default;
}

void Character::TakeOff(float speed) {
    yVelocity = speed;
    jumpCooldownTime = Time::Now() + jumpCooldown;
    isInJumpFirstFrame = true;
}

void Character::Jump() {
    // Has to come first: it clears a downward attack, which would otherwise keep the jump
    // animation below from starting.
    EndSlideAttack();
    // Arms the attack that SetIsOnGround attempts on landing; a lane change disarms it.
    upAttackReady = true;
    FXMaster::instance->EmitFX(FxTypes::Jump, Owner()->Position(), Owner());

    float factor = GameLogic::instance->currentGameMode == MinigameType::StampedeEscape ? stampedeJumpMultiplier : 1;
    if (attackType == AttackType::Up && attackTarget && !attackTarget->isAerialEnemy) {
        factor = upAttackJumpMultiplier;
    }
    // The product is used as the starting speed, not as a height. The factor of an upward attack
    // replaces that of the stampede; the two are not multiplied.
    TakeOff(baseJumpHeight * factor);
    if (!attackType && currentState == CharacterState::Running) {
        anim->TriggerJump();
    }
}

void Character::Slide() {
    if (attackTarget) {
        EndAttack(true);
    }
    Audio::Play("SFX_Slide_Generic");
    isSliding = true;
    attackType = AttackType::Down;
    slideStartTime = Time::Now();
    anim->TriggerSlide(true);
    SetIsOnGround(true);
}

// With onlyStopAnim the slide's animation and sound end but attackType stays Down, so the attack
// lasts until EndSlideAttack.
void Character::StopSliding(bool onlyStopAnim) {
    anim->TriggerSlide(false);
    isSliding = false;
    if (!onlyStopAnim && attackType == AttackType::Down) {
        attackType.reset();
    }
    Audio::Stop("SFX_Slide_Generic");
}

void Character::EndSlideAttack() {
    if (attackType == AttackType::Down) {
        StopSliding(false);
    }
}

void Character::UpdateSlideTimers() {
    // With a slidingTime of 0.6 and a slidingDamagingTime of 0.8, the animation stops at 0.6 and
    // the attack 0.2 later. If the damaging time is the shorter one, EndSlideAttack ends both
    // together.
    if (isSliding && Time::Now() > slideStartTime + slidingTime) {
        StopSliding(true);
    }
    if (Time::Now() > slideStartTime + slidingDamagingTime) {
        EndSlideAttack();
    }
}

void Character::SetIsOnGround(bool onGround) {
    // The old value tells a landing from staying on the ground. The air sound and the bike's
    // landing hang on that change, while TriggerJumpLanding runs on each call with the runner
    // grounded.
    const bool wasOnGround = std::exchange(isOnGround, onGround);
    if (onGround && upAttackReady) {
        AttemptAttack(AttackType::Up);
        upAttackReady = false;
    }

    if (isOnGround && !wasOnGround) {
        Audio::Stop("SFX_Air_Generic");
        if (Global::ChallengeMode) {
            anim->TriggerBikeLanding();
            if (vehicleManager->CurrentVehicle() == CharacterPowerupItem::Bike) {
                vehicleManager->CurrentAnim()->SetTrigger("BikeLanding");
            }
        }
    } else if (!isOnGround) {
        if (wasOnGround) {
            Audio::Play("SFX_Air_Generic");
            follow.jumpStartHeight = groundPos.y;
        }
        follow.camFallTime = 0;
    }
    anim->SetInAir(!isOnGround);
    if (isOnGround) {
        anim->TriggerJumpLanding();
    }
}
