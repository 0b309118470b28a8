#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "foundation/core/Enums.h"

class FallingArtAudioOverride;
class Obstacle;
class SavedAnimCurve;
class Waypoint;

/// A figure that holds at one difficulty.
struct DifficultyWithFloat {
    static void Describe(Schema<DifficultyWithFloat>& schema);

    Difficulty difficulty = Difficulty::VeryEasy;
    float value = 0;
};

/// Moves an obstacle in fixed steps: along its lane, across, down, or flying from a hit. Its art follows smoothly.
class ObstacleMovement final : public Component {
public:
    NESTED_ENUM(MovementType, NoMovement, JumpOut, MovingTowardsPlayer, MovingTowardsPlayerAndBouncing, MovingForwards,
                AerialAttack, Falls);
    NESTED_ENUM(MovementTriggerType, NoMovement, Instant, Distance, Linked);
    NESTED_ENUM(MovementState, NotStarted, Moving, Finished, KnockedBack, DeathLaunch, Mounted);

    static void Describe(Schema<ObstacleMovement>& schema);

    void InitialiseFromManager(Difficulty difficulty, std::optional<WaypointDirection> newDirection = {},
                               std::optional<float> newSpeed = {});
    void StartMovement();
    void StartKnockback(float newKnockbackSpeed, float newKnockbackHeight);
    void StartDeathLaunch(Ref<Object> player, float newSpeed, float newHeight, LaneState hitDirection,
                          AttackType attackType);
    /// Puts a stampede animal on the node behind `newPosition`.
    void Reposition(Ref<Waypoint> newPosition);
    void SetState(MovementState newState);
    void ResetPosition(Vec3 position);

    MovementType movementType = MovementType::NoMovement;
    float moveSpeed = 0;
    std::vector<Lane> hitLandingLanes;  ///< Where each knockback of a life lands.
    Ref<Obstacle> obstacle;
    Ref<Object> artContainer;  ///< Detached from the obstacle once it moves.

    MovementState state = MovementState::NotStarted;
    Ref<Waypoint> previousNode;  ///< It goes from here to the obstacle's own node.
    Ref<FallingArtAudioOverride> audioOverride;
    std::vector<Ref<ObstacleMovement>> linkedMovementTriggers;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnFixedStep() override;
    void OnFrame() override;
    void OnWorldShifted(Vec3 offset) override;

    void FindCompanions();
    void RestoreArt();
    void BeginMoving(MovementState newState);
    void TakeNodePair();
    void BeginFalling();
    bool PlayerIsInTriggerRange() const;
    Ref<Waypoint> LandingNode();
    Vec3 LaunchHeading(LaneState hitDirection) const;

    void UpdateMoving();
    void UpdateMoveTowardsPlayer(bool bounce, bool forwards);
    void UpdateKnockback();
    void UpdateDeathLaunch();
    void FinishKnockback();
    void FaceNextNode();
    /// Advances `oldPoint`. Without nodes it switches the obstacle off and answers false.
    bool MoveAlongSpline(bool forwards, float speed);
    std::optional<Vec3> GroundBelow(Vec3 point) const;
    /// One step of flight over ground at that height; answers whether it came down instead.
    bool Fly(float groundHeight);

    MovementTriggerType movementTriggerType = MovementTriggerType::NoMovement;
    std::vector<DifficultyWithFloat> triggerDistancePerDifficulty;
    bool complexDistanceCheck = false;
    int knockBackDistance = 5;  ///< Nodes.
    float wobblePause = 1;
    Ref<SavedAnimCurve> aerialAttackHeight;
    Ref<SavedAnimCurve> speedMultiplierCurve;
    float bounceForce = 2;
    float knockbackFallGravity = -0.65f;
    float deathLaunchAngle = 15;
    float maxDeathLaunchTime = 0.5f;
    float vehicleLaunchMultiplier = 2;
    bool usesGroundRaycastOptimisation = true;  ///< Looks for the ground once, and takes it to be flat.
    Vec3 upDirOffset{0, 2, 0};
    Vec3 downDir = Axis::down;

    float stateStartTime = -10;
    std::optional<WaypointDirection> moveDir;
    Lane currentLane = Lane::Centre;
    float chosenTriggerDistance = 0;
    float currentLerpPos = 0;
    Vec3 oldPoint, groundPos, oldArtPosition, cachedGroundPos, deathLaunchDirection;
    bool performedGroundCheck = false;
    bool awaitingNode = false;  ///< It started before anything said where it stands.
    bool nodeIsStale = false;
    float yVelocity = 0;  ///< Height a fixed step.
    float knockbackSpeed = 0;
    float aerialAttackStartingHeight = 0;
    int laneHitCounter = 0;
    Ref<Object> fallingOldParent;
    Vec3 fallingLocalOffset;
    Quat fallingLocalRotation;
};
