#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Waypoint;

/// Holds the run's start row and hands out its nodes.
class WaypointMaster final : public Component {
public:
    void ForceAwake(std::vector<Ref<Waypoint>> newStartNodes, bool endlessMode);
    Ref<Waypoint> GetStartNode() { return ParseStartNodes(); }
    Ref<Waypoint> ParseStartNodes();
    void FindStartNodes();
    Ref<Waypoint> GetNearestNode(Vec3 comparePos);

    static inline Ref<WaypointMaster> instance;

private:
    void OnCreate() override { instance = this; }
    const std::vector<Ref<Waypoint>>& WayPoints();

    std::vector<Ref<Waypoint>> startNodes;
    int startNodeIndex = 0;
    std::vector<Ref<Waypoint>> wayPoints;
};

/// An authoring marker that never reaches the game.
class WaypointLocator final : public Component {
    void OnCreate() override { Owner()->Destroy(); }
};
