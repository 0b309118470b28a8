/*
 * Moves an obstacle along the track's nodes, through the air or down a cliff, as a state machine.
 * Fixed steps advance the state and place the owner, while OnFrame eases the detached art after
 * it. previousNode and obstacle->waypoint span the stretch being travelled, currentLerpPos is the
 * progress along it, and groundPos with yVelocity carries the height. OnEnable resets a reused
 * obstacle; if its node is stale, awaitingNode holds it still until InitialiseFromManager or
 * Reposition supplies a new one.
 */
#include "hazards/obstacles/ObstacleMovement.h"

#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "foundation/core/Global.h"
#include "foundation/core/Helpers.h"
#include "foundation/core/SavedAnimCurve.h"
#include "hazards/obstacles/Obstacle.h"
#include "hazards/obstacles/ObstacleAnimator.h"
#include "hazards/obstacles/ObstacleArtLinks.h"
#include "runner/character/Character.h"
#include "runner/run/GameLogic.h"
#include "track/lanegraph/Waypoint.h"

namespace {

// Shortest distance the spline search is normally given, so that a tiny step still finds a point
// further on.
constexpr float minMoveThreshold = 0.1f;
constexpr float teleportTolerance = 0.75f;  ///< Squared; beyond it the art jumps instead of easing.
constexpr float postMovementLerpDuration = 1;
constexpr float groundRayLength = 100;
// Used as the start time on enabling. Even at time 0 the state then seems 10 seconds old, which is
// past postMovementLerpDuration, so resting art is not eased.
constexpr float longAgo = -10;
constexpr float stampedeTurnRate = 15;
constexpr float stampedeLaunchFactor = 0.25f;

Vec3 Flat(Vec3 v) {
    return {v.x, 0, v.z};
}

/// Lanes from the centre, to the right.
int Offset(Lane lane) {
    // Indexed by Lane, so the order of the table must match the enum.
    return At(std::array{0, -1, 1}, lane);
}

}  // namespace

void DifficultyWithFloat::Describe(Schema<DifficultyWithFloat>& schema) {
    schema.Field("difficulty", &DifficultyWithFloat::difficulty).Field("value", &DifficultyWithFloat::value);
}

void ObstacleMovement::Describe(Schema<ObstacleMovement>& schema) {
    schema.Field("movementType", &ObstacleMovement::movementType)
        .Field("movementTriggerType", &ObstacleMovement::movementTriggerType)
        .Field("moveSpeed", &ObstacleMovement::moveSpeed)
        .Field("triggerDistancePerDifficulty", &ObstacleMovement::triggerDistancePerDifficulty)
        .Field("complexDistanceCheck", &ObstacleMovement::complexDistanceCheck)
        .Field("hitLandingLanes", &ObstacleMovement::hitLandingLanes)
        .Field("knockBackDistance", &ObstacleMovement::knockBackDistance)
        .Field("wobblePause", &ObstacleMovement::wobblePause)
        .Field("aerialAttackHeight", &ObstacleMovement::aerialAttackHeight)
        .Field("speedMultiplierCurve", &ObstacleMovement::speedMultiplierCurve)
        .Field("bounceForce", &ObstacleMovement::bounceForce)
        .Field("knockbackFallGravity", &ObstacleMovement::knockbackFallGravity)
        .Field("deathLaunchAngle", &ObstacleMovement::deathLaunchAngle)
        .Field("maxDeathLaunchTime", &ObstacleMovement::maxDeathLaunchTime)
        .Field("vehicleLaunchMultiplier", &ObstacleMovement::vehicleLaunchMultiplier)
        .Field("usesGroundRaycastOptimisation", &ObstacleMovement::usesGroundRaycastOptimisation)
        .Field("upDirOffset", &ObstacleMovement::upDirOffset)
        .Field("downDir", &ObstacleMovement::downDir)
        .Field("obstacle", &ObstacleMovement::obstacle)
        .Field("artContainer", &ObstacleMovement::artContainer);
}
REGISTER_TYPE(ObstacleMovement);

void ObstacleMovement::OnCreate() {
    FindCompanions();
}

// Fills in only what is still unset. InitialiseFromManager calls it as well, so it does not depend
// on OnCreate having run.
void ObstacleMovement::FindCompanions() {
    obstacle = obstacle ? obstacle : Get<Obstacle>();
    artContainer = artContainer ? artContainer : Owner()->FindChild("Art Container");
}

void ObstacleMovement::OnEnable() {
    state = MovementState::NotStarted;
    stateStartTime = longAgo;
    oldPoint = oldArtPosition = groundPos = deathLaunchDirection = {};
    currentLerpPos = yVelocity = knockbackSpeed = aerialAttackStartingHeight = 0;
    laneHitCounter = 0;
    previousNode = {};
    // Links last for one use and must be added again after each enabling.
    linkedMovementTriggers.clear();
    // Must precede StartMovement, which detaches the art again.
    RestoreArt();
    if (movementTriggerType == MovementTriggerType::Instant) {
        StartMovement();
    }
}

void ObstacleMovement::RestoreArt() {
    if (!artContainer) {
        return;
    }
    if (movementType != MovementType::Falls) {
        artContainer->SetPosition(Owner()->Position());
    } else if (!fallingOldParent) {
        // The first enabling records where falling art belongs. Later ones put it back there,
        // since the fall has taken it away from its parent.
        fallingOldParent = artContainer->Parent();
        fallingLocalOffset = artContainer->LocalPosition();
        fallingLocalRotation = artContainer->LocalRotation();
    } else {
        artContainer->SetParent(fallingOldParent);
        artContainer->SetLocalPosition(fallingLocalOffset);
        artContainer->SetLocalRotation(fallingLocalRotation);
    }
    artContainer->SetActive(true);
}

void ObstacleMovement::OnDisable() {
    if (artContainer && Owner()->tag != "Stampede") {
        artContainer->SetActive(false);
    }
    performedGroundCheck = false;
    // Whoever uses it next says where it stands; until then the old node would lead it astray.
    if (obstacle && (obstacle->stampedeEnemy || !obstacle->isPartOfPathKit) &&
        movementTriggerType == MovementTriggerType::Instant) {
        nodeIsStale = true;
    }
}

void ObstacleMovement::OnDestroy() {
    // Once moving, the art is no longer a child of the owner and would outlive it.
    if (artContainer) {
        artContainer->Destroy();
    }
}

// obstacle->waypoint must be set before this call, as it is read without a test. A missing speed
// keeps the current one.
void ObstacleMovement::InitialiseFromManager(Difficulty difficulty, std::optional<WaypointDirection> newDirection,
                                             std::optional<float> newSpeed) {
    FindCompanions();
    moveDir = newDirection;
    currentLane = obstacle->waypoint->LaneInRow();
    nodeIsStale = false;
    // An Instant obstacle may have started before its node was known. Its pair is taken now, after
    // moveDir is set and the stale mark cleared, because TakeNodePair depends on both.
    if (awaitingNode && IsRunning()) {
        TakeNodePair();
    }
    if (movementType == MovementType::JumpOut && !moveDir) {
        return;
    }
    if (!triggerDistancePerDifficulty.empty()) {
        const auto& distances = triggerDistancePerDifficulty;
        const auto entry = std::ranges::find(distances, difficulty, &DifficultyWithFloat::difficulty);
        // A difficulty that is not listed uses the first entry.
        chosenTriggerDistance = (entry == distances.end() ? distances.front() : *entry).value;
    }
    moveSpeed = newSpeed.value_or(moveSpeed);
}

void ObstacleMovement::Reposition(Ref<Waypoint> newPosition) {
    // Starts one node back where there is one, so that the art can face towards newPosition.
    const Ref<Waypoint> node = newPosition->nodeBackward ? newPosition->nodeBackward : newPosition;
    previousNode = node;
    obstacle->waypoint = node;
    awaitingNode = nodeIsStale = false;
    // Every remembered position moves along, or the art would ease over from the old place.
    oldPoint = oldArtPosition = groundPos = node->RealPosition();
    Owner()->SetPosition(groundPos);
    artContainer->SetPosition(groundPos);
    artContainer->SetRotation(LookRotation(newPosition->RealPosition() - groundPos));
}

void ObstacleMovement::SetState(MovementState newState) {
    state = newState;
    // The fall's pause, the height and speed curves, the launch limit and the art's easing are all
    // timed from here.
    stateStartTime = Time::Now();
}

void ObstacleMovement::ResetPosition(Vec3 position) {
    artContainer->SetPosition(position);
}

void ObstacleMovement::BeginMoving(MovementState newState) {
    SetState(newState);
    oldPoint = groundPos = Owner()->Position();
    if (artContainer) {
        // As a child the art would jump with the owner at each fixed step; set free, it can be
        // eased in OnFrame.
        artContainer->SetParent({});
    }
}

void ObstacleMovement::StartMovement() {
    if (state != MovementState::NotStarted) {
        return;
    }
    // The state changes before linked obstacles are started, so two that are linked to each other
    // do not call back and forth for ever.
    BeginMoving(MovementState::Moving);
    if (movementType == MovementType::Falls) {
        BeginFalling();
    } else {
        TakeNodePair();
    }
    // Walks a copy, so the loop stays valid if a started obstacle alters the list.
    for (const Ref<ObstacleMovement> linked : std::vector(linkedMovementTriggers)) {
        if (linked && linked->IsRunning()) {
            linked->StartMovement();
        }
    }
}

void ObstacleMovement::TakeNodePair() {
    // While this is set, UpdateMoving does nothing; the pair is taken later, when a node arrives.
    awaitingNode = !obstacle->waypoint || nodeIsStale;
    if (awaitingNode) {
        return;
    }
    previousNode = obstacle->waypoint;
    aerialAttackStartingHeight = groundPos.y;
    if (movementType == MovementType::JumpOut) {
        // Without a direction the jump's target is its own node, so it goes nowhere else.
        obstacle->waypoint = moveDir ? previousNode->Neighbour(*moveDir) : previousNode;
    } else if (movementType == MovementType::MovingForwards) {
        obstacle->waypoint = previousNode->nodeForward;
    } else if (movementType != MovementType::NoMovement) {
        // The remaining kinds travel backward along the track, towards the runner.
        obstacle->waypoint = previousNode->nodeBackward;
    }
}

void ObstacleMovement::BeginFalling() {
    previousNode = obstacle->waypoint;
    oldPoint = groundPos = artContainer->Position();
    // The owner is brought to the art, because from now on the art follows the owner.
    Owner()->SetPosition(groundPos);
    if (obstacle->anim) {
        obstacle->anim->Wobble();
    }
    Audio::Play(audioOverride ? audioOverride->overrideSound : "SFX_CliffClimb_RockFall");
}

void ObstacleMovement::OnFixedStep() {
    // The runner's death freezes obstacles in every state, launches included.
    if (!Character::playerInstance || Character::playerInstance->currentState == CharacterState::Dead) {
        return;
    }
    switch (state) {
        case MovementState::NotStarted:
            if (movementTriggerType == MovementTriggerType::Distance && PlayerIsInTriggerRange()) {
                StartMovement();
            }
            break;
        case MovementState::Moving: UpdateMoving(); break;
        case MovementState::KnockedBack: UpdateKnockback(); break;
        case MovementState::DeathLaunch: UpdateDeathLaunch(); break;
        default: break;
    }
}

bool ObstacleMovement::PlayerIsInTriggerRange() const {
    constexpr float noHeading = 1e-10f;
    constexpr float sidewaysAllowance = 1.25f;
    const Vec2 heading = Character::nodeForwardsDir;
    // A jump without a direction never triggers. Without a heading there is nothing to project
    // onto, so outside the cliff climb the test fails.
    if ((movementType == MovementType::JumpOut && !moveDir) ||
        (SqrLength(heading) < noHeading && GameLogic::instance->currentGameMode != MinigameType::CliffCimb)) {
        return false;
    }
    const Vec3 offset = Character::playerInstance->Owner()->Position() - Owner()->Position();
    if (complexDistanceCheck) {
        return glm::length(offset) < chosenTriggerDistance;
    }
    const Vec2 flatOffset(offset.x, offset.z);
    // With a trigger distance of 40, the gap along the heading must be below 40 and the squared
    // flat distance below 1.25 * 1600 = 2000, or about 44.7 units. The absolute value lets a
    // runner on either side of the obstacle trigger it.
    return std::abs(Helpers::ScalarProjection(flatOffset, heading, true)) < chosenTriggerDistance &&
           SqrLength(flatOffset) < sidewaysAllowance * chosenTriggerDistance * chosenTriggerDistance;
}

void ObstacleMovement::UpdateMoving() {
    if (awaitingNode) {
        return;
    }
    const float timeSinceStartedMoving = Time::Now() - stateStartTime;
    switch (movementType) {
        case MovementType::JumpOut:
            if (obstacle->waypoint) {
                oldPoint = MoveTowards(oldPoint, obstacle->waypoint->RealPosition(), moveSpeed * Time::FixedStep());
                Owner()->SetPosition(oldPoint);
            }
            break;
        case MovementType::MovingTowardsPlayer:
        case MovementType::MovingTowardsPlayerAndBouncing:
            UpdateMoveTowardsPlayer(movementType == MovementType::MovingTowardsPlayerAndBouncing, false);
            break;
        case MovementType::MovingForwards:
            UpdateMoveTowardsPlayer(false, true);
            FaceNextNode();
            break;
        case MovementType::AerialAttack:
            if (MoveAlongSpline(false, moveSpeed)) {
                // The curve is added to the height at which the attack began; the spline supplies
                // just x and z.
                const float height = aerialAttackStartingHeight + aerialAttackHeight->Evaluate(timeSinceStartedMoving);
                Owner()->SetPosition({oldPoint.x, height, oldPoint.z});
            }
            break;
        case MovementType::Falls:
            if (timeSinceStartedMoving >= wobblePause) {
                // The curve's time includes the pause: after a wobblePause of 0.5 the first value
                // is read at 0.5, not at 0. Without a curve the speed is constant.
                const float factor = speedMultiplierCurve ? speedMultiplierCurve->Evaluate(timeSinceStartedMoving) : 1;
                Owner()->Move(Axis::down * moveSpeed * factor * Time::Delta());
            }
            break;
        case MovementType::NoMovement: break;
    }
}

bool ObstacleMovement::MoveAlongSpline(bool forwards, float speed) {
    if (!obstacle || !obstacle->waypoint || !previousNode) {
        // With no node left to head for, the obstacle is switched off and the caller must stop its
        // update.
        Owner()->SetActive(false);
        return false;
    }
    // A reference, so moving on to the next node below also changes the obstacle's own waypoint.
    Ref<Waypoint>& target = obstacle->waypoint;
    const float step = Time::FixedStep() * speed * Global::globalSpeedMultiplier;
    const Vec3 direction = target->RealPosition() - previousNode->RealPosition();
    float searchDistance = std::max(step, minMoveThreshold);

    const Ref<Waypoint> beyond = forwards ? target->nodeForward : target->nodeBackward;
    if (currentLerpPos > 1 && beyond) {
        // Keeps the overshoot: progress of 1.1 becomes 0.1 on the next stretch, which avoids a
        // hitch at the node.
        currentLerpPos -= 1;
        previousNode = std::exchange(target, beyond);
        searchDistance = forwards ? searchDistance : std::min(step, minMoveThreshold);
    }
    // Each stretch is asked of its rear node: previousNode when going forwards, target when going
    // backward.
    const SplinePosition found = forwards
                                     ? previousNode->NextSplinePos(oldPoint, direction, currentLerpPos, searchDistance)
                                     : target->PreviousSplinePos(oldPoint, direction, currentLerpPos, searchDistance);
    currentLerpPos = found.lerpValue;
    // Height is left alone here; the callers set it from the ground, the flight or a curve.
    oldPoint = MoveTowards(oldPoint, Vec3(found.position.x, oldPoint.y, found.position.z), step);
    groundPos = {oldPoint.x, groundPos.y, oldPoint.z};
    return true;
}

// Empty when the ray meets no ground within 100 units; callers choose their own fallback.
std::optional<Vec3> ObstacleMovement::GroundBelow(Vec3 point) const {
    const std::optional<RayHit> hit =
        Physics::Raycast(point + upDirOffset, downDir, groundRayLength, Global::groundLayerMask);
    return hit ? std::optional(hit->point) : std::nullopt;
}

// yVelocity is a distance per fixed step, not per second. With 0.25 and a gravity step of -0.1,
// the height changes by 0.15, 0.05, -0.05 and so on. Returns true on touching down and leaves
// yVelocity as it was, so the caller decides whether to stop or bounce.
bool ObstacleMovement::Fly(float groundHeight) {
    const float gravityStep = knockbackFallGravity * Time::FixedStep();
    if (yVelocity < 0 && groundPos.y + std::min(yVelocity, gravityStep) < groundHeight) {
        groundPos.y = groundHeight;
        return true;
    }
    yVelocity += gravityStep;
    groundPos.y += yVelocity;
    return false;
}

void ObstacleMovement::UpdateMoveTowardsPlayer(bool bounce, bool forwards) {
    if (!MoveAlongSpline(forwards, moveSpeed)) {
        return;
    }
    // With the optimisation on, one ray serves until the obstacle is disabled, so the ground is
    // taken to stay at that height. The flag is set before the second test, so it is recorded
    // either way.
    if (!std::exchange(performedGroundCheck, true) || !usesGroundRaycastOptimisation) {
        cachedGroundPos = GroundBelow(groundPos).value_or(groundPos);
    }
    if (yVelocity != 0) {
        if (Fly(cachedGroundPos.y)) {
            // The landing speed is taken off the bounce: landing at -0.25 with a bounceForce of
            // 0.6 starts the next hop at 0.35.
            yVelocity = bounce ? yVelocity + bounceForce : 0;
        }
    } else if (groundPos.y > cachedGroundPos.y) {
        // At rest above the ground: one step of gravity makes the speed nonzero, so Fly takes over
        // next time.
        yVelocity = knockbackFallGravity * Time::FixedStep();
    } else if (bounce) {
        yVelocity = bounceForce;
    } else {
        groundPos.y = cachedGroundPos.y;
    }
    Owner()->SetPosition(groundPos);
}

void ObstacleMovement::FaceNextNode() {
    if (GameLogic::instance->currentGameMode != MinigameType::StampedeEscape || !obstacle->waypoint) {
        return;
    }
    const Vec3 wanted = Normalised(obstacle->waypoint->RealPosition() - artContainer->Position());
    // With a fixed step of 0.02 seconds this turns 15 * 0.02 = 0.3 of the way each step.
    // Flattening keeps the animal upright on slopes.
    const Quat facing = LookRotation(Flat(Lerp(artContainer->Forward(), wanted, stampedeTurnRate * Time::FixedStep())));
    artContainer->SetRotation(facing);
    // The detached art does not pass its rotation on, so the owner is turned as well.
    Owner()->SetRotation(facing);
}

void ObstacleMovement::StartKnockback(float newKnockbackSpeed, float newKnockbackHeight) {
    previousNode = obstacle->waypoint;
    const Ref<Waypoint> target = previousNode ? LandingNode() : nullptr;
    if (!target) {
        // With nowhere to land the enemy dies on the spot, as it would otherwise stay Disabled
        // with no landing to revive it.
        obstacle->KillEnemy(Character::playerInstance->Owner(), true, LaneState::Default, AttackType::CancelledAttack,
                            false);
        return;
    }
    obstacle->waypoint = target;
    BeginMoving(MovementState::KnockedBack);
    yVelocity = newKnockbackHeight;
    knockbackSpeed = newKnockbackSpeed;
}

Ref<Waypoint> ObstacleMovement::LandingNode() {
    if (hitLandingLanes.empty()) {
        // Without listed lanes the enemy goes one node ahead in its own lane, and
        // knockBackDistance plays no part.
        return previousNode->nodeForward;
    }
    const Ref<Waypoint> ahead = previousNode->GetNodeInDirection(WaypointDirection::Forward, knockBackDistance);
    if (!ahead) {
        return {};
    }
    // With too few lanes listed the last one repeats; where that lane is missing, it lands in its own.
    const Lane lane = At(hitLandingLanes, std::min(laneHitCounter++, Count(hitLandingLanes) - 1));
    // From the left lane (-1) to the right (1) gives 2, meaning two steps right; a negative result
    // means steps left.
    const int lanesRight = Offset(lane) - Offset(currentLane);
    const Ref<Waypoint> landing = ahead->GetNodeInDirection(
        lanesRight > 0 ? WaypointDirection::Right : WaypointDirection::Left, std::abs(lanesRight));
    if (!landing) {
        return ahead;
    }
    currentLane = lane;
    return landing;
}

void ObstacleMovement::UpdateKnockback() {
    // Stampede enemies are knocked backward along the track, the others forwards.
    if (!MoveAlongSpline(!obstacle->stampedeEnemy, knockbackSpeed)) {
        return;
    }
    bool landed = false;
    // Over a gap the height stays as it is, and the enemy cannot land until there is ground
    // beneath it.
    if (const std::optional<Vec3> ground = GroundBelow(groundPos)) {
        if (yVelocity != 0) {
            landed = Fly(ground->y);
        } else if (ground->y < groundPos.y) {
            yVelocity = knockbackFallGravity * Time::FixedStep();
        } else {
            groundPos.y = ground->y;
        }
    }
    Owner()->SetPosition(groundPos);
    if (landed) {
        FinishKnockback();
    }
}

void ObstacleMovement::FinishKnockback() {
    yVelocity = 0;
    SetState(MovementState::Finished);
    // The knockback may have carried the enemy away from where it was placed, so it joins the
    // hierarchy of the node it landed at.
    Owner()->SetParent(obstacle->waypoint->Owner()->Parent()->Parent());
    if (obstacle->anim) {
        obstacle->anim->KnockedBackFinished();
    }
    // Undoes the Disabled set by HitEnemy; from here on the enemy can be touched and hit again.
    obstacle->state = Obstacle::ObstacleState::Alive;
}

void ObstacleMovement::StartDeathLaunch(Ref<Object> /*player*/, float newSpeed, float newHeight, LaneState hitDirection,
                                        AttackType attackType) {
    BeginMoving(MovementState::DeathLaunch);
    // The factors multiply: at a speed of 20 a stampede enemy is launched at 5, before any vehicle
    // multiplier.
    const float speed = newSpeed * (obstacle->stampedeEnemy ? stampedeLaunchFactor : 1) *
                        (attackType == AttackType::Vehicle ? vehicleLaunchMultiplier : 1);
    // Flattened before normalising, so a sloping track does not eat into the horizontal speed;
    // yVelocity alone handles the rise.
    deathLaunchDirection = Normalised(Flat(LaunchHeading(hitDirection))) * speed;
    yVelocity = newHeight;
}

Vec3 ObstacleMovement::LaunchHeading(LaneState hitDirection) const {
    const Ref<Waypoint> node = obstacle->waypoint;
    if (obstacle->stampedeEnemy) {
        return node && node->nodeBackward ? node->nodeBackward->RealPosition() - node->RealPosition() : Axis::back;
    }
    Vec3 ahead = Axis::forward;
    if (node) {
        ahead = node->nodeForward ? node->nodeForward->RealPosition() - node->RealPosition() : node->Owner()->Forward();
    }
    // Indexed by LaneState, so the order of the angles must match that enum.
    const float turn = At(std::array{0.0f, -deathLaunchAngle, deathLaunchAngle}, hitDirection);
    return AngleAxis(turn, Axis::up) * ahead;
}

void ObstacleMovement::UpdateDeathLaunch() {
    groundPos += deathLaunchDirection * Time::FixedStep() * Global::globalSpeedMultiplier;
    const std::optional<Vec3> ground = GroundBelow(groundPos);
    // With no ground below, Fly is not called: the enemy keeps its height and flies on until a
    // time limit ends it.
    const bool landed = ground && (yVelocity == 0 || Fly(ground->y));
    if (landed) {
        // Stampede enemies spring up again at each landing until their time is up; the others end
        // at the first touchdown.
        yVelocity = obstacle->stampedeEnemy ? Character::playerInstance->enemyDeathLaunchHeight : 0;
    }
    Owner()->SetPosition(groundPos);
    if ((landed && !obstacle->stampedeEnemy) || Time::Now() - stateStartTime > maxDeathLaunchTime) {
        obstacle->TriggerKillPFX();
    }
}

// These are stored world positions. Without the same shift the next update would drag the obstacle
// or its art back to where the world used to be. Directions and speeds need no change.
void ObstacleMovement::OnWorldShifted(Vec3 offset) {
    for (Vec3* kept : {&oldPoint, &groundPos, &oldArtPosition, &cachedGroundPos}) {
        *kept += offset;
    }
}

void ObstacleMovement::OnFrame() {
    const bool resting = state == MovementState::NotStarted || state == MovementState::Finished;
    // Easing goes on for a second after a knockback ends, so the art can catch up with the owner
    // before it rests.
    if (resting && Time::Now() - stateStartTime > postMovementLerpDuration) {
        return;
    }
    const Vec3 position = Owner()->Position();
    // The limit of 0.75 is squared, so a gap of about 0.87 units or more makes the art jump
    // straight to the owner.
    oldArtPosition = SqrLength(position - oldArtPosition) < teleportTolerance
                         ? Lerp(oldArtPosition, position, Global::characterMovementLerpSpeed)
                         : position;
    if (artContainer) {
        artContainer->SetPosition(oldArtPosition);
    }
}
