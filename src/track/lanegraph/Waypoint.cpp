/*
 * Implements the nodes of the lane graph that movers travel along. Each node links to up to six
 * neighbours, and the walking methods follow those links one at a time, an empty link marking the
 * edge of the graph. The spline methods turn a wanted travel distance into a point between a node
 * and its forward neighbour, by stepping along the line until a measure is large enough. SetUsed
 * links movement to track building by telling the kit manager and the owning kit that the node was
 * reached.
 */
#include "track/lanegraph/Waypoint.h"

#include <limits>

#include "engine/Engine.h"
#include "runner/run/GameLogic.h"
#include "track/kits/PathKit.h"
#include "track/kits/PathKitManager.h"

namespace {

constexpr float searchStep = 0.05f;
// Lets a search run half a segment past the end before it gives up, which takes about 30 steps
// from 0.
constexpr float searchLimit = 1.5f;
constexpr float justPastTheEnd = 1.01f;
// The smallest positive float, so a length compares below it only when it is exactly zero.
constexpr float smallestFloat = std::numeric_limits<float>::denorm_min();
constexpr int longestRow = 1000;

float FlatLength(Vec3 v) {
    return glm::length(Vec2(v.x, v.z));
}

// Neither measure is a distance (one is squared, the other cubic), yet both are compared with one. How tightly movers
// hug their lanes is tuned to that.
float Measure(Vec3 offset, Vec3 moveDir, bool useY) {
    // This is the squared length of the offset along moveDir, so its sign is lost: 3 units ahead
    // and 3 units behind both give 9. The flat measure below keeps the sign: 3 units straight
    // ahead give 9 * 3 = 27, and 3 units behind give -27, which a search with a positive minimum
    // steps over.
    if (useY) {
        const float along = glm::dot(offset, moveDir);
        return SqrLength(moveDir) < smallestFloat ? 0 : along * along / SqrLength(moveDir);
    }
    const float flatLength = FlatLength(moveDir);
    const float along = offset.x * moveDir.x / flatLength + offset.z * moveDir.z / flatLength;
    return SqrLength(Vec2(offset.x, offset.z)) * along;
}

// Returns the first tried point whose measure reaches minDistance, or the last one tried once
// lerpValue hits the limit. On a flat line from z = 0 to z = 10, starting at 0 with a minimum of
// 0.9, t = 0.05 measures 0.5 cubed, or 0.125, and t = 0.1 measures 1, so the search stops there. A
// start that is already far enough comes back unmoved.
SplinePosition SearchLine(Vec3 from, Vec3 to, Vec3 currentPos, Vec3 moveDir, float lerpValue, float minDistance,
                          bool useY, bool firstMeasureIgnoresDirection = false) {
    Vec3 point = LerpUnclamped(from, to, lerpValue);
    float measure =
        firstMeasureIgnoresDirection ? SqrLength(point - currentPos) : Measure(point - currentPos, moveDir, useY);
    while (measure < minDistance && lerpValue < searchLimit) {
        lerpValue += searchStep;
        point = LerpUnclamped(from, to, lerpValue);
        measure = Measure(point - currentPos, moveDir, useY);
    }
    return {point, lerpValue};
}

WaypointDirection Opposite(WaypointDirection direction) {
    using enum WaypointDirection;
    // Indexed by the enum's value, in the same order as the table in Neighbour. A change to
    // WaypointDirection has to be made in both.
    return At(std::array{Backward, Right, Left, Forward, Down, Up}, direction);
}

}  // namespace

void Waypoint::LoadDepthOverride::Describe(Schema<LoadDepthOverride>& schema) {
    schema.Field("index", &LoadDepthOverride::index).Field("load", &LoadDepthOverride::load);
}

void Waypoint::Describe(Schema<Waypoint>& schema) {
    schema.Field("nodeForward", &Waypoint::nodeForward)
        .Field("nodeBackward", &Waypoint::nodeBackward)
        .Field("nodeLeft", &Waypoint::nodeLeft)
        .Field("nodeRight", &Waypoint::nodeRight)
        .Field("nodeUp", &Waypoint::nodeUp)
        .Field("nodeDown", &Waypoint::nodeDown)
        .Field("startNode", &Waypoint::startNode)
        .Field("noObstacles", &Waypoint::noObstacles)
        .Field("isSplitLane", &Waypoint::isSplitLane)
        .Field("speedMultiplier", &Waypoint::speedMultiplier)
        .Field("type", &Waypoint::type)
        .Field("overridesLoadDepth", &Waypoint::overridesLoadDepth)
        .Field("loadDepthOverrides", &Waypoint::loadDepthOverrides);
}
REGISTER_TYPE(Waypoint);

void Waypoint::Init() {
    up = Owner()->Up();
}

void Waypoint::SetPathKitOwner(Ref<PathKit> newOwner, bool starterNode) {
    ownerKit = newOwner;
    isPathKitStartNode = starterNode;
}

// A node can do both: the manager hears of it first, then the kit whose start node this is.
void Waypoint::SetUsed() {
    if (overridesLoadDepth) {
        PathKitManager::instance->OnLoadWaypointPassedThrough(*this);
    }
    if (isPathKitStartNode && ownerKit) {
        ownerKit->OnPlayerEntered();
    }
}

// Call it only on a node that has a forward neighbour.
float Waypoint::DistanceForward() const {
    return glm::distance(RealPosition(), nodeForward->RealPosition());
}

Ref<Waypoint> Waypoint::Neighbour(WaypointDirection direction) const {
    return At(std::array{nodeForward, nodeLeft, nodeRight, nodeBackward, nodeUp, nodeDown}, direction);
}

// A distance of 0 gives this node. If the links run out early the result is empty, not the last
// node reached.
Ref<Waypoint> Waypoint::GetNodeInDirection(WaypointDirection direction, int distance) {
    Ref<Waypoint> node = this;
    for (int step = 0; step < distance && node; ++step) {
        node = node->Neighbour(direction);
    }
    return node;
}

// The order is this node, then those to its right going outwards, then those to its left, so it
// does not run from one side to the other.
std::vector<Ref<Waypoint>> Waypoint::Row() {
    std::vector<Ref<Waypoint>> row{this};
    for (const WaypointDirection side : {WaypointDirection::Right, WaypointDirection::Left}) {
        for (Ref<Waypoint> node = Neighbour(side); node; node = node->Neighbour(side)) {
            // Side links that form a circle would never end the walk. At 1000 nodes, this one
            // included, it logs the kit's name and returns what it has.
            if (Count(row) == longestRow) {
                const Ref<PathKit> kit = Owner()->GetInParents<PathKit>();
                Log::Error("Endless Loop Detected in {}", (kit ? kit->Owner() : Owner())->name);
                return row;
            }
            row.push_back(node);
        }
    }
    return row;
}

// Any node with neighbours on both sides counts as the centre, and one with no neighbours at all
// counts as left.
Lane Waypoint::LaneInRow() const {
    if (!nodeLeft) {
        return Lane::Left;
    }
    return nodeRight ? Lane::Centre : Lane::Right;
}

// On success, distance is the number of forward steps taken; a node directly above or below counts
// at the step it was seen from. Those vertical links are not tested on the starting node itself.
bool Waypoint::IsWaypointJustAhead(Ref<Waypoint> targetPoint, int checkDistance, bool allowVerticalChanges,
                                   int& distance) {
    distance = 0;
    Ref<Waypoint> node = this;
    if (node == targetPoint) {
        return true;
    }
    // Without the test for an empty target, a missing nodeUp or nodeDown would compare equal to it
    // and count as a find.
    while (targetPoint && distance < checkDistance) {
        ++distance;
        node = node->nodeForward;
        if (!node) {
            return false;
        }
        if (node == targetPoint ||
            (allowVerticalChanges && (node->nodeUp == targetPoint || node->nodeDown == targetPoint))) {
            return true;
        }
    }
    return false;
}

// Gives the way back along a route, so both the steps and their order are turned round: Forward,
// Left becomes Right, Backward.
void Waypoint::ReverseWaypointDirections(std::vector<WaypointDirection>& directions) {
    std::ranges::transform(directions, directions.begin(), Opposite);
    std::ranges::reverse(directions);
}

Vec3 Waypoint::SplinePositionAtPoint(float t, bool /*isInitialPos*/) const {
    return nodeForward ? LerpUnclamped(pos, nodeForward->pos, t) : pos;
}

SplinePosition Waypoint::NextSplinePos(Vec3 currentPos, Vec3 moveDir, float currentLerpValue, float minDistance,
                                       bool useY) const {
    // Without a direction no step could be measured as progress, so the point stays at the current
    // value and the result reports a position just past the end.
    if ((useY ? SqrLength(moveDir) : FlatLength(moveDir)) < smallestFloat) {
        return {SplinePositionAtPoint(currentLerpValue), justPastTheEnd};
    }
    // While climbing, the first test takes the plain squared distance, so an offset across moveDir
    // counts too.
    const bool climbing =
        useY && GameLogic::instance && GameLogic::instance->currentGameMode == MinigameType::CliffCimb;
    return SearchLine(pos, nodeForward ? nodeForward->pos : pos, currentPos, moveDir, currentLerpValue, minDistance,
                      useY, climbing);
}

SplinePosition Waypoint::PreviousSplinePos(Vec3 currentPos, Vec3 moveDir, float currentLerpValue, float minDistance,
                                           bool useY) const {
    // The ends are swapped, so the lerp value runs backwards here: 0 is the forward neighbour and
    // 1 is this node.
    return SearchLine(nodeForward ? nodeForward->pos : pos, pos, currentPos, moveDir, currentLerpValue, minDistance,
                      useY);
}

SplinePosition Waypoint::NextSplinePos(Vec3 previousNodePos, Vec3 nextNodePos, Vec3 currentPos, Vec3 moveDir,
                                       float currentLerpValue, float minDistance, bool useY) {
    return SearchLine(previousNodePos, nextNodePos, currentPos, moveDir, currentLerpValue, minDistance, useY);
}

// The curve passes through p1 at t = 0 and p2 at t = 1, while p0 and p3 only shape its slope
// there. For evenly spaced values 0, 1, 2, 3 the square and cubic terms vanish, and t = 0.5 gives
// 1.5.
Vec3 Waypoint::ReturnCatmullRom(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
    const Vec3 linear = (p2 - p0) * 0.5f;
    const Vec3 square = (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * 0.5f;
    const Vec3 cubic = (3.0f * p1 - p0 - 3.0f * p2 + p3) * 0.5f;
    return p1 + t * (linear + t * (square + t * cubic));
}
