#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "foundation/core/Enums.h"

class PathKit;

/// A point found along a lane, and how far along its segment it lies; above 1 it is past the forward node.
struct SplinePosition {
    Vec3 position;
    float lerpValue = 0;
};

/// A node of the lane graph. Everything that moves along the track moves from one of these to the next.
class Waypoint final : public Component {
public:
    /// What a load point decides about one exit of its kit.
    struct LoadDepthOverride {
        static void Describe(Schema<LoadDepthOverride>& schema);

        int index = 0;
        bool load = false;  ///< Build that exit now, or never.
    };

    static void Describe(Schema<Waypoint>& schema);

    void Init();
    void SetPathKitOwner(Ref<PathKit> newOwner, bool starterNode);
    /// The runner has taken this node as the one it comes from.
    void SetUsed();

    Vec3 RealPosition() const { return Owner()->Position(); }
    Vec3 UpVector() const { return up; }
    bool CanBeObstacleNode() const { return type == WaypointType::Normal && !noObstacles; }
    float DistanceForward() const;

    Ref<Waypoint> Neighbour(WaypointDirection direction) const;
    Ref<Waypoint> GetNodeInDirection(WaypointDirection direction, int distance);
    /// This node, then the nodes to its right, then those to its left, each from the nearest outwards.
    std::vector<Ref<Waypoint>> Row();
    /// Left without a left neighbour, else right without a right one, else the centre.
    Lane LaneInRow() const;
    bool IsWaypointJustAhead(Ref<Waypoint> targetPoint, int checkDistance, bool allowVerticalChanges, int& distance);
    /// Turns a path into its way back.
    static void ReverseWaypointDirections(std::vector<WaypointDirection>& directions);

    /// On the line to the forward node; `t` is not clamped.
    Vec3 SplinePositionAtPoint(float t, bool isInitialPos = false) const;
    /// The first point towards the forward node that is far enough ahead of `currentPos`.
    SplinePosition NextSplinePos(Vec3 currentPos, Vec3 moveDir, float currentLerpValue, float minDistance,
                                 bool useY = false) const;
    /// The same search, from the forward node back towards this one.
    SplinePosition PreviousSplinePos(Vec3 currentPos, Vec3 moveDir, float currentLerpValue, float minDistance,
                                     bool useY = false) const;
    static SplinePosition NextSplinePos(Vec3 previousNodePos, Vec3 nextNodePos, Vec3 currentPos, Vec3 moveDir,
                                        float currentLerpValue, float minDistance, bool useY = false);
    static Vec3 ReturnCatmullRom(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3);

    Ref<Waypoint> nodeForward, nodeBackward, nodeLeft, nodeRight, nodeUp, nodeDown;
    bool startNode = false;
    bool noObstacles = false;
    bool isSplitLane = false;  ///< No lane change leads from or onto it.
    float speedMultiplier = 1;
    WaypointType type = WaypointType::Normal;
    bool overridesLoadDepth = false;
    std::vector<LoadDepthOverride> loadDepthOverrides;

    Ref<PathKit> ownerKit;  ///< Set on a kit's start and exit rows only.
    bool isPathKitStartNode = false;
    Vec3 pos;  ///< The world position when the kit was last joined to the track.

private:
    void OnWorldShifted(Vec3 offset) override { pos += offset; }

    Vec3 up = Axis::up;
};
