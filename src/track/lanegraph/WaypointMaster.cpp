/*
 * Hands out the nodes of a run's start row one call at a time, and finds the waypoint nearest to a
 * position. ForceAwake has to supply the row first, from the caller's list in endless mode or from
 * the nodes flagged as start nodes otherwise, because ParseStartNodes needs at least one entry.
 */
#include "track/lanegraph/WaypointMaster.h"

#include "engine/Engine.h"
#include "track/lanegraph/Waypoint.h"

REGISTER_TYPE(WaypointMaster);
REGISTER_TYPE(WaypointLocator);

void WaypointMaster::ForceAwake(std::vector<Ref<Waypoint>> newStartNodes, bool endlessMode) {
    if (!endlessMode) {
        FindStartNodes();
        return;
    }
    startNodes = std::move(newStartNodes);
    // The first node is an edge lane's; using it up leaves the centre lane for the runner.
    ParseStartNodes();
}

Ref<Waypoint> WaypointMaster::ParseStartNodes() {
    if (startNodeIndex == 0 && !At(startNodes, 0)->nodeLeft) {
        std::ranges::reverse(startNodes);
    }
    // With three start nodes, calls one to three return the row itself and calls four to six the
    // nodes behind it.
    const int index = startNodeIndex++;
    return index < Count(startNodes) ? At(startNodes, index) : At(startNodes, index - Count(startNodes))->nodeBackward;
}

void WaypointMaster::FindStartNodes() {
    startNodes = WayPoints();
    std::erase_if(startNodes, [](Ref<Waypoint> node) { return !node->startNode; });
}

Ref<Waypoint> WaypointMaster::GetNearestNode(Vec3 comparePos) {
    const auto& nodes = WayPoints();
    const auto nearest = std::ranges::min_element(
        nodes, {}, [comparePos](Ref<Waypoint> node) { return SqrLength(node->RealPosition() - comparePos); });
    return nearest == nodes.end() ? nullptr : *nearest;
}

const std::vector<Ref<Waypoint>>& WaypointMaster::WayPoints() {
    if (wayPoints.empty()) {
        wayPoints = Owner()->GetAllInChildren<Waypoint>();
    }
    return wayPoints;
}
