/*
 * Drives a runner that starts ahead of the player, follows the lanes by itself, avoids obstacles
 * and vanishes once it is far enough in front. OnStart or Setup gives it a node, Run starts the
 * animation and StartMoving lets the fixed step act. A fixed step may choose an action, then moves
 * along the nodes, settles the height and turns the root object. The art is a separate object that
 * follows the root smoothly in OnFrame. During a lane change, the lastLane nodes hold the lane
 * being left.
 */
#include "hazards/obstacles/IntroSpecialist.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "foundation/core/Global.h"
#include "foundation/core/SavedAnimCurve.h"
#include "hazards/obstacles/Obstacle.h"
#include "runner/camera/ChaseCam.h"
#include "runner/character/Character.h"
#include "runner/character/CharacterAnim.h"
#include "runner/run/DifficultyManager.h"
#include "runner/run/GameLogic.h"

namespace {

constexpr float minMoveThreshold = 0.1f;
// Changes yVelocity, which is a distance per fixed step. With a step of 0.02 s and a multiplier of
// 1, each step takes off 0.01.
constexpr float gravity = -0.5f;
constexpr float maxGroundDetectDistance = 400;
constexpr float downwardSlopeThreshold = 0.3f;
constexpr float laneChangeStepHeight = 0.5f;
constexpr float laneChangeUnderLaneCheckDistance = 0.1f;
constexpr float laneChangeCooldown = 0.05f;
constexpr float laneChangeHeadStart = 0.1f;
constexpr float jumpCooldown = 0.05f;
// Despite the name, this is the upward speed at take-off, in distance per fixed step, and not the
// height reached.
constexpr float baseJumpHeight = 0.21f;
constexpr float turnRate = 15;
constexpr int laneCount = 3;

/// Counted from the left.
int LaneIndex(const Waypoint& node) {
    // LaneInRow numbers the middle lane 0, the left 1 and the right 2, so 1 turns into index 0 and
    // 0 into index 1.
    return At(std::array{1, 0, 2}, node.LaneInRow());
}

bool LaneIsClosedAt(Vec3 point) {
    // The ray runs from 0.1 below the point to 0.1 above it, so it finds solid colliders lying
    // right at the lane's surface.
    return Physics::Raycast(point + Axis::down * laneChangeUnderLaneCheckDistance, Axis::up,
                            2 * laneChangeUnderLaneCheckDistance, Layer::Default, Triggers::Ignore)
        .has_value();
}

}  // namespace

void IntroSpecialist::Describe(Schema<IntroSpecialist>& schema) {
    schema.Field("animator", &IntroSpecialist::animator)
        .Field("artContainer", &IntroSpecialist::artContainer)
        .Field("speed", &IntroSpecialist::speed)
        .Field("removeDistance", &IntroSpecialist::removeDistance)
        .Field("laneChangeCurve", &IntroSpecialist::laneChangeCurve)
        .Field("regularLaneChangeDuration", &IntroSpecialist::regularLaneChangeDuration)
        .Field("nodesAheadOfPlayer", &IntroSpecialist::nodesAheadOfPlayer)
        .Field("checkDistanceForLaneChanges", &IntroSpecialist::checkDistanceForLaneChanges)
        .Field("checkHeightForRun", &IntroSpecialist::checkHeightForRun)
        .Field("checkHeightForJump", &IntroSpecialist::checkHeightForJump)
        .Field("aiCheckFrequency", &IntroSpecialist::aiCheckFrequency)
        .Field("upDirOffset", &IntroSpecialist::upDirOffset)
        .Field("downDir", &IntroSpecialist::downDir)
        .Method("StartMoving", &IntroSpecialist::StartMoving)
        .Method("Jump", &IntroSpecialist::Jump);
}
REGISTER_TYPE(IntroSpecialist);

void IntroSpecialist::OnCreate() {
    if (instance) {
        SetEnabled(false);
        DestroyComponent();
        return;
    }
    instance = this;
    animator->SetTrigger("NarrativeStart");
    groundPos = oldPoint = oldArtPosition = Owner()->Position();
    // Root and art are both detached, so that the art can lag behind the root instead of being
    // carried along by it.
    Owner()->SetParent({});
    artContainer->SetParent({});
}

void IntroSpecialist::OnEnable() {
    if (Global::ChallengeMode) {
        artContainer->SetActive(false);
        Owner()->SetActive(false);
    } else {
        ShowArt();
    }
}

void IntroSpecialist::ShowArt() {
    artContainer->SetActive(true);
    animator->SetFloat("Rig", 1);
}

// The runner is spawned at the scene's start and takes its node only after everything that the scene holds has started.
void IntroSpecialist::OnStart() {
    After(Until([] { return Character::playerInstance && Character::playerInstance->previousNode; }), [this] {
        // The node must exist, because TakeNode reads its forward link at once.
        TakeNode(Character::playerInstance->previousNode->GetNodeInDirection(WaypointDirection::Forward,
                                                                             nodesAheadOfPlayer));
    });
}

void IntroSpecialist::OnDisable() {
    if (artContainer) {
        artContainer->SetActive(false);
    }
}

void IntroSpecialist::TakeNode(Ref<Waypoint> node) {
    previousNode = node;
    // May be null at the end of a path, in which case OnFixedStep does nothing.
    nextNode = node->nodeForward;
    currentLerpPos = 0;
    laneState = LaneState::Default;
}

void IntroSpecialist::PlayNarrativeStart() {
    animator->SetTrigger("NarrativeStart");
    animator->SetFloat("SpawnVariation", 1);
    // The camera and the player may still be inactive at this point, so each gets its variation
    // once its object is active.
    After(Until([] { return ChaseCam::instance->Owner()->ActiveInScene(); }),
          [] { ChaseCam::instance->camAnim->SetFloat("SpawnVariation", 1); });
    After(Until([] { return Character::playerInstance->artContainer->ActiveInScene(); }),
          [] { Character::playerInstance->anim->SetSpawnVariation(1); });
    for (const Ref<SkinnedMeshRenderer> skin : artContainer->GetAllInChildren<SkinnedMeshRenderer>(Search::All)) {
        skin->updateWhenOffscreen = true;
    }
}

void IntroSpecialist::Setup(Vec3 pos, Ref<Waypoint> node) {
    // Movement stops here and resumes with StartMoving.
    if (std::exchange(moving, false)) {
        artContainer->SetActive(false);
    }
    // All three positions are set together. An old oldArtPosition would make the art glide in from
    // where it last stood.
    groundPos = oldPoint = oldArtPosition = pos;
    oldForward = Axis::forward;
    yVelocity = 0;
    Owner()->SetLocalPosition(pos);
    artContainer->SetPosition(pos);
    TakeNode(node);
    ShowArt();
}

void IntroSpecialist::Run() {
    // Changes the animation alone; the runner stays in place until StartMoving is called.
    animator->SetTrigger("Attack_Charge");
}

void IntroSpecialist::StartMoving() {
    moving = true;
    // The run begins where the art stands, and the root is brought to that point.
    groundPos = oldPoint = artContainer->Position();
    Owner()->SetPosition(groundPos);
}

void IntroSpecialist::Jump() {
    // A yVelocity of exactly zero means standing, so there is no second jump in the air.
    if (yVelocity == 0 && Time::Now() > jumpCooldownTime) {
        yVelocity = baseJumpHeight;
        // Keeps FollowGround from landing the runner in the step where it takes off, while its
        // feet are still at ground level.
        isInJumpFirstFrame = true;
        jumpCooldownTime = Time::Now() + jumpCooldown;
    }
}

void IntroSpecialist::OnFixedStep() {
    if (!moving || !previousNode || !nextNode) {
        return;
    }
    // Time in the air feeds the gravity multiplier and returns to zero on the ground.
    airTime = yVelocity != 0 ? airTime + Time::FixedStep() : 0;
    // aiCheckFrequency is an interval in seconds: at 0.2 there are at most five decisions a
    // second.
    if (Time::Now() > lastCheckTime + aiCheckFrequency) {
        Perform(DecideAction());
        lastCheckTime = Time::Now();
    }
    // The sideways and forward move comes first, so that FollowGround casts its ray at the new
    // place.
    MoveAlongSpline();
    FollowGround();
    isInJumpFirstFrame = false;
    Owner()->SetPosition(groundPos);
    FaceAhead();
}

bool IntroSpecialist::IsBlocked(int lane, float height) const {
    const float lanesAway = static_cast<float>(lane - LaneIndex(*previousNode));
    // The lane's x is counted from the current node: from lane 1, lane 2 lies one lane width to
    // the right. Depth and height come from the runner itself.
    const Vec3 origin(previousNode->pos.x + lanesAway * Global::laneWidth, groundPos.y + height, groundPos.z);
    const std::optional<RayHit> hit =
        Physics::Raycast(origin, Axis::forward, checkDistanceForLaneChanges, Global::obstacleLayerMask);
    const Ref<Obstacle> obstacle = hit ? hit->collider->Get<Obstacle>() : nullptr;
    // A hit without an Obstacle component does not block, and neither does a ramp, which can be
    // run up.
    return obstacle && !obstacle->rampItem;
}

IntroSpecialist::ActionToPerform IntroSpecialist::DecideAction() const {
    std::array<bool, laneCount> canRun{}, canJump{};
    for (int lane = 0; lane < laneCount; ++lane) {
        At(canRun, lane) = !IsBlocked(lane, checkHeightForRun);
        // A lane that can be run counts as jumpable too, which spares the second ray.
        At(canJump, lane) = At(canRun, lane) || !IsBlocked(lane, checkHeightForJump);
    }
    const int own = LaneIndex(*previousNode);
    // Looks at all the lanes on that side, not just the next one. In lane 0 with only lane 2 open,
    // the answer is a change to the right, made one lane at a time. In lane 0 the left side is
    // empty and gives false.
    const auto toTheLeft = [own](const auto& open) { return Contains(std::span(open).first(size_t(own)), true); };
    const auto toTheRight = [own](const auto& open) {
        return Contains(std::span(open).subspan(size_t(own) + 1), true);
    };

    using enum ActionToPerform;
    // The first possible entry wins, so running is preferred to jumping. With the own lane blocked
    // at running height and lanes on both sides open, the runner goes right. If no entry is
    // possible it keeps running.
    const std::pair<bool, ActionToPerform> preferences[] = {
        {At(canRun, own), None},  {toTheRight(canRun), RightLaneChange}, {toTheLeft(canRun), LeftLaneChange},
        {At(canJump, own), Jump}, {toTheLeft(canJump), LeftLaneChange},  {toTheRight(canJump), RightLaneChange},
    };
    for (const auto& [possible, action] : preferences) {
        if (possible) {
            return action;
        }
    }
    return None;
}

void IntroSpecialist::Perform(ActionToPerform action) {
    if (action == ActionToPerform::Jump) {
        Jump();
    } else if (action != ActionToPerform::None) {
        const bool left = action == ActionToPerform::LeftLaneChange;
        const Ref<Waypoint> node = left ? previousNode->nodeLeft : previousNode->nodeRight;
        if (node && CheckLaneChangeIsValid(node)) {
            ChangeLane(node, left ? LaneState::ChangingLeft : LaneState::ChangingRight);
        }
    }
}

bool IntroSpecialist::CheckLaneChangeIsValid(Ref<Waypoint> node) const {
    Vec3 point = node->RealPosition();
    float height = point.y;
    if (node->nodeForward) {
        const MinigameType mode = GameLogic::instance->currentGameMode;
        // These two modes accept a lane with a node ahead without testing its height or colliders.
        if (mode == MinigameType::DownhillRafting || mode == MinigameType::CliffCimb) {
            return true;
        }
        if (LaneIsClosedAt(node->nodeForward->RealPosition())) {
            return false;
        }
        // Compares the spot beside the runner, not the start of the segment. The lower of the two
        // heights counts, so a lane sloping down is judged by its lower point.
        point = Lerp(point, node->nodeForward->RealPosition(), currentLerpPos);
        height = std::min(height, point.y);
    }
    // The new lane may be up to 0.5 above the feet: from height 0, a lane at 0.4 is accepted and
    // one at 0.6 is not. A jump raises the feet and so the limit.
    return height <= groundPos.y + laneChangeStepHeight && !LaneIsClosedAt(point);
}

void IntroSpecialist::ChangeLane(Ref<Waypoint> node, LaneState direction) {
    // Takes the upper lane when the runner is already above it, for example during a jump.
    if (node->nodeUp && node->nodeUp->RealPosition().y < groundPos.y) {
        node = node->nodeUp;
    }
    const float sinceLastChange = Time::Now() - lastLaneChangeTime;
    // All refusals come before the first change of state, so a refused change leaves the current
    // lane intact.
    if (node->isSplitLane || previousNode->isSplitLane || sinceLastChange < laneChangeCooldown || !node->nodeForward) {
        return;
    }
    const LaneState oldState = std::exchange(laneState, direction);
    node->SetUsed();
    // The old lane's nodes are kept because FindSplinePosition blends from that lane to the new
    // one.
    lastLanePreviousNode = std::exchange(previousNode, node);
    lastLaneNextNode = std::exchange(nextNode, node->nodeForward);
    currentLerpPos += laneChangeHeadStart;

    const bool reversing = oldState != LaneState::Default && oldState != direction;
    // Turning back midway starts the curve partway along. With a duration of 0.3 s and a reversal
    // after 0.1 s, the start is dated 0.2 s back, so just the last 0.1 s is left to play.
    lastLaneChangeTime = Time::Now() - (reversing ? lastLaneChangeDuration - sinceLastChange : 0);
    lastLaneChangeDuration = regularLaneChangeDuration;
}

void IntroSpecialist::SetNextWaypoint(Ref<Waypoint> node) {
    previousNode = std::exchange(nextNode, node);
    if (laneState != LaneState::Default) {
        // The old lane moves on in step with the new one, so that the blend compares matching
        // segments. If the old lane ends, its nodes become null and FindSplinePosition finishes
        // the change.
        lastLanePreviousNode = lastLaneNextNode;
        lastLaneNextNode = lastLaneNextNode ? lastLaneNextNode->nodeForward : nullptr;
    }
}

SplinePosition IntroSpecialist::FindSplinePosition(Vec3 moveDir, float searchDistance) {
    const SplinePosition ahead = previousNode->NextSplinePos(oldPoint, moveDir, currentLerpPos, searchDistance);
    if (laneState == LaneState::Default || !lastLanePreviousNode) {
        laneState = LaneState::Default;
        return ahead;
    }
    const SplinePosition old = lastLanePreviousNode->NextSplinePos(oldPoint, moveDir, currentLerpPos, searchDistance);
    // The curve is read at the seconds since the change began; 0 is fully the old lane and 1 fully
    // the new one.
    const float blend = laneChangeCurve->Evaluate(Time::Now() - lastLaneChangeTime);
    if (blend >= 1) {
        laneState = LaneState::Default;
    }
    return {Lerp(old.position, ahead.position, blend), Lerp(old.lerpValue, ahead.lerpValue, blend)};
}

void IntroSpecialist::MoveAlongSpline() {
    constexpr float leastForwardShare = 0.1f;
    const GameLogic& game = *GameLogic::instance;
    const float step = speed * Time::FixedStep() * Global::globalSpeedMultiplier *
                       game.DifficultySpeed(DifficultyManager::instance->GetCurrentDifficulty(), game.currentGameMode);
    const Vec3 moveDir = nextNode->RealPosition() - previousNode->RealPosition();
    // The surplus carries over to the next segment: 1.05 becomes 0.05 there. Without a further
    // node the position stays on this segment.
    if (currentLerpPos > 1 && nextNode->nodeForward) {
        currentLerpPos -= 1;
        SetNextWaypoint(nextNode->nodeForward);
    }
    // Searches at least 0.1 ahead, so that a very short step still gives a usable direction. The
    // distance covered is set by `step` below.
    const SplinePosition found = FindSplinePosition(moveDir, std::max(step, minMoveThreshold));
    currentLerpPos = found.lerpValue;

    // Moving sideways costs no headway.
    const Vec3 direction = Normalised(Vec3(found.position.x - oldPoint.x, 0, found.position.z - oldPoint.z));
    // Stretches the stride so that the forward part equals `step`: with a step of 0.4 and a
    // direction of 0.6 sideways and 0.8 forward, it moves 0.5 and gains 0.4. Nearly sideways
    // directions are left out, since dividing by a tiny share would make a huge leap.
    oldPoint += direction * (direction.z > leastForwardShare ? step / direction.z : step);
    // The height is kept as it was, because FollowGround alone decides it.
    groundPos = {oldPoint.x, groundPos.y, oldPoint.z};
}

float IntroSpecialist::GravityStep() const {
    return Time::FixedStep() * gravity * GameLogic::instance->gravityTimeMultiplier.Evaluate(airTime);
}

void IntroSpecialist::FollowGround() {
    const std::optional<RayHit> hit = Physics::Raycast(groundPos + upDirOffset, downDir, maxGroundDetectDistance,
                                                       Global::groundLayerMask, Triggers::Ignore);
    // With no ground below, the height and the vertical speed stay unchanged.
    if (!hit) {
        return;
    }
    const float ground = hit->point.y;
    if (yVelocity == 0) {
        // Ground up to 0.3 below the feet is followed like a slope. At height 5, ground at 4.8 is
        // snapped to, while ground at 4.6 starts a fall that moves the runner from the next step.
        isOnGround = ground >= groundPos.y - downwardSlopeThreshold;
        groundPos.y = isOnGround ? ground : groundPos.y;
        yVelocity = isOnGround ? 0 : GravityStep();
    } else if (!isInJumpFirstFrame && groundPos.y + std::min(yVelocity, GravityStep()) < ground) {
        yVelocity = 0;
        groundPos.y = ground;
        isOnGround = true;
    } else {
        yVelocity += GravityStep();
        groundPos.y += yVelocity;
        if (std::exchange(isOnGround, false) && yVelocity < 0) {
            yVelocity += GravityStep();
        }
    }
}

void IntroSpecialist::FaceAhead() {
    if (nextNode->nodeForward) {
        const Vec3 ahead = Normalised(nextNode->nodeForward->RealPosition() - oldPoint);
        // Turns by a share of the difference in each step, which smooths the corners between
        // segments.
        oldForward = Lerp(oldForward, ahead, turnRate * Time::FixedStep());
        Owner()->SetRotation(LookRotation({oldForward.x, 0, oldForward.z}));
    } else if (nextNode->nodeLeft) {
        // The lane ends at the next node, so the runner goes on in a neighbouring lane, trying the
        // left one first.
        ChangeLane(nextNode->nodeLeft, LaneState::ChangingLeft);
    } else if (nextNode->nodeRight) {
        ChangeLane(nextNode->nodeRight, LaneState::ChangingRight);
    } else {
        Log::Error("nextNode.nodeForward = NULL");
    }
}

void IntroSpecialist::OnWorldShifted(Vec3 offset) {
    // These world positions are kept between steps, so they must move with the world or the runner
    // would jump back by the offset.
    for (Vec3* kept : {&oldPoint, &groundPos, &oldArtPosition}) {
        *kept += offset;
    }
}

void IntroSpecialist::OnFrame() {
    if (!moving || !Character::playerInstance) {
        return;
    }
    // Covers a share of the remaining gap in each frame, which hides the jumps between fixed
    // steps.
    oldArtPosition = Lerp(oldArtPosition, Owner()->Position(), Global::characterMovementLerpSpeed);
    artContainer->SetPosition(oldArtPosition);
    // The distance is measured along z alone: with the player at 100 and a removeDistance of 50,
    // the art disappears beyond 150.
    if (Owner()->Position().z > Character::playerInstance->groundPos.z + removeDistance) {
        moving = false;
        artContainer->SetActive(false);
    }
}
