#pragma once

#include <map>
#include <optional>
#include <vector>

#include "foundation/core/Enums.h"
#include "playtest/autopilot/Sight.h"

class Waypoint;

/// Tries every way of swiping over the next moments, a tenth of a second at a time, and picks the cheapest.
class RoutePlanner {
public:
    static constexpr float tickSeconds = 0.1f;
    /// A player cannot swipe again at once.
    static constexpr int ticksBetweenSwipes = 3;

    /// `slideTicks` is what is left of a slide in progress.
    RoutePlanner(const Character& runner, std::vector<Sighting> known, float speed, int slideTicks);

    /// The swipe to make now, as the runner sees left and right.
    GestureTypes BestMove();

private:
    struct Route {
        const Waypoint* node = nullptr;
        float along = 0;  ///< Distance past the node.
        float y = 0;
        float climb = 0;     ///< Vertical speed.
        float sideways = 0;  ///< What is left of a lane change, in x.
        int airTicks = 0, slideTicks = 0, restTicks = 0;
        bool jumped = false;
        float cost = 0;
        GestureTypes firstMove = GestureTypes::None;
    };

    bool Begin(Route& route, GestureTypes move, int tick) const;
    bool ChangeLane(Route& route, Ref<Waypoint> target, int tick) const;
    void Advance(Route& route, int tick);
    bool FollowLane(Route& route) const;
    void Fall(Route& route, Vec3 lanePoint, int tick);
    float ContactCost(const Route& route, Vec3 from, Vec3 to, int tick) const;
    static Vec3 LanePoint(const Route& route);

    const Character& runner;
    std::vector<Sighting> known;
    std::vector<std::pair<Bounds, const Sighting*>> nearby;  ///< At the tick being tried.
    std::map<std::pair<const Waypoint*, int>, std::optional<float>> groundHeights;
    float speed;
    bool lanesOnly;
    bool heldToLane;
    Route start;
};
