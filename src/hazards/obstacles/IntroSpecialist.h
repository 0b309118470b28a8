/*
 * Declares a character that moves itself along the waypoints of the track and decides for itself
 * when to jump or change lane. The engine drives it through the private callbacks, while other
 * code places it with `Setup` and sets it off with `Run`. Its place on the track is kept as a pair
 * of waypoints with a lerp position between them, next to separate jump and lane-change state.
 */
#pragma once

#include "engine/scene/Component.h"
#include "foundation/core/Enums.h"
#include "track/lanegraph/Waypoint.h"

// Forward declarations are enough, because this header only names these types inside `Ref`.
class Animator;
class SavedAnimCurve;

/// The thief who opens a run and turns up again later, fleeing ahead of the runner and dodging by itself.
class IntroSpecialist final : public Component {
public:
    enum class ActionToPerform { LeftLaneChange, RightLaneChange, Jump, None };

    static void Describe(Schema<IntroSpecialist>& schema);

    void PlayNarrativeStart();
    /// Has it wait at a point of the track.
    void Setup(Vec3 pos, Ref<Waypoint> node);
    /// Startles it; the clip then calls `StartMoving`.
    void Run();
    void StartMoving();
    void Jump();
    void SetNextWaypoint(Ref<Waypoint> node);
    // Being const, it can only pick an action and cannot change the plain members; carrying one
    // out is left to `Perform`, which is not const.
    ActionToPerform DecideAction() const;

    // A single slot shared by the whole program, so it can refer to one specialist at a time.
    static inline Ref<IntroSpecialist> instance;

    Ref<Animator> animator;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnFixedStep() override;
    void OnFrame() override;
    void OnWorldShifted(Vec3 offset) override;

    void ShowArt();
    void TakeNode(Ref<Waypoint> node);
    bool IsBlocked(int lane, float height) const;
    void Perform(ActionToPerform action);
    bool CheckLaneChangeIsValid(Ref<Waypoint> node) const;
    void ChangeLane(Ref<Waypoint> node, LaneState direction);
    SplinePosition FindSplinePosition(Vec3 moveDir, float searchDistance);
    void MoveAlongSpline();
    void FollowGround();
    float GravityStep() const;
    void FaceAhead();

    Ref<Object> artContainer;
    float speed = 0;
    float removeDistance = 0;
    Ref<SavedAnimCurve> laneChangeCurve;
    float regularLaneChangeDuration = 0;
    int nodesAheadOfPlayer = 6;
    float checkDistanceForLaneChanges = 0;
    float checkHeightForRun = 0.5f;
    float checkHeightForJump = 0;
    float aiCheckFrequency = 0.2f;
    Vec3 upDirOffset{0, 2, 0};
    Vec3 downDir = Axis::down;

    bool moving = false;
    Ref<Waypoint> previousNode, nextNode, lastLanePreviousNode, lastLaneNextNode;
    float currentLerpPos = 0;
    LaneState laneState = LaneState::Default;
    float lastLaneChangeTime = 0;
    float lastLaneChangeDuration = 0;
    Vec3 oldPoint, groundPos, oldArtPosition;
    Vec3 oldForward = Axis::forward;
    float yVelocity = 0;  ///< Height a fixed step.
    bool isOnGround = false;
    bool isInJumpFirstFrame = false;
    float airTime = 0;
    float jumpCooldownTime = 0;
    float lastCheckTime = 0;
};
