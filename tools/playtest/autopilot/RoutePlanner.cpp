/*
 * Searches ahead for the swipe that leads to the cheapest future. The constructor turns the
 * runner's state into a starting route, and BestMove extends all surviving routes tick by tick
 * with each possible move. Begin applies a move or rejects it, and Advance then carries the route
 * along its lane, lets it rise or fall, and charges it for what it touches. Costs only rank routes
 * against each other, and prizes are negative costs. Each route remembers what it did in the first
 * tick, and that is the answer.
 */
#include "playtest/autopilot/RoutePlanner.h"

#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "foundation/core/Global.h"
#include "runner/character/Character.h"
#include "runner/run/GameLogic.h"
#include "track/lanegraph/Waypoint.h"

namespace {

// At a tenth of a second each, this looks 1.6 s ahead.
constexpr int horizonTicks = 16;

// How the runner handles, as a player comes to know it.
constexpr float jumpSeconds = 0.68f, jumpHeight = 2.15f;
// From the height and length of a jump: 4 * 2.15 / 0.68 is about 12.6 up, and the gravity below,
// about 37.2, brings the runner back to the ground after 0.68 s.
constexpr float takeOffSpeed = 4 * jumpHeight / jumpSeconds;
constexpr float gravity = 2 * takeOffSpeed / jumpSeconds;
constexpr float slideGravityFactor = 4;
constexpr int slideLengthTicks = 6;
constexpr float laneChangeSpeed = 13;
constexpr float halfWidth = 0.5f, height = 1.8f, stepUp = 0.9f;

constexpr float swipeCost = 0.7f, closeCallCost = 4, killPrize = 3, edgeLaneCost = 0.03f;

// Needs a node with one ahead of it. The caller ensures that for the start, and ChangeLane and
// FollowLane never move a route to a node without one.
Vec3 DirectionOf(const Waypoint& node) {
    return Normalised(node.nodeForward->RealPosition() - node.RealPosition());
}

Bounds Grown(Bounds bounds, Vec3 margin) {
    return {bounds.min - margin, bounds.max + margin};
}

}  // namespace

RoutePlanner::RoutePlanner(const Character& runner, std::vector<Sighting> known, float speed, int slideTicks)
    : runner(runner), known(std::move(known)), speed(speed) {
    const MinigameType mode = GameLogic::instance->currentGameMode;
    heldToLane = mode == MinigameType::CliffCimb || mode == MinigameType::DownhillRafting;
    // Where this holds, swipes up and down are rejected and only lane changes are tried.
    lanesOnly =
        mode != MinigameType::FrenzyRush || runner.isInPowerup || Character::ridingAnimal || Character::hasNunchaku;

    start.node = runner.previousNode.Get();
    // The distance past the node, measured along the lane. LanePoint uses it, so it must be set
    // before `sideways` below.
    start.along = glm::dot(runner.groundPos - start.node->RealPosition(), DirectionOf(*start.node));
    start.y = runner.groundPos.y;
    start.climb = runner.yVelocity / Time::FixedStep();
    // In the middle of a lane change the runner is still beside its lane, and this remainder
    // shrinks to 0 over the next ticks.
    start.sideways = runner.groundPos.x - LanePoint(start).x;
    start.airTicks = runner.isOnGround || heldToLane ? 0 : 1;
    start.jumped = runner.upAttackReady;
    start.slideTicks = slideTicks;
}

GestureTypes RoutePlanner::BestMove() {
    using enum GestureTypes;
    std::vector<Route> routes{start};
    for (int tick = 0; tick < horizonTicks; ++tick) {
        nearby.clear();
        // Routes are sorted by cost, so the box surrounds the cheapest one. At a speed of 20 it is
        // given 32, 32 and 16, and what lies outside is ignored for this tick.
        const Bounds reach =
            Bounds::Around(LanePoint(routes.front()), Vec3(30 + speed * tickSeconds) * Vec3(1, 1, 0.5f));
        for (const Sighting& sighting : known) {
            // Positions are taken at the middle of the tick, and ContactCost widens them by half a
            // tick of movement to either side.
            if (const Bounds bounds = sighting.After((static_cast<float>(tick) + 0.5f) * tickSeconds);
                bounds.Overlaps(reach)) {
                // The pointer leads into `known`, which must not change while `nearby` is in use.
                nearby.emplace_back(bounds, &sighting);
            }
        }

        // Of the routes that end up alike, only the cheapest goes on.
        std::vector<Route> next;
        for (const Route& before : routes) {
            for (const GestureTypes move : {None, SwipeLeft, SwipeRight, SwipeUp, SwipeDown}) {
                Route route = before;
                if (!Begin(route, move, tick)) {
                    continue;
                }
                Advance(route, tick);
                // Small differences in height or sideways offset do not count. Without this
                // merging, the number of routes could multiply with every tick.
                const auto twin = std::find_if(next.begin(), next.end(), [&](const Route& other) {
                    return other.node == route.node && other.airTicks == route.airTicks &&
                           other.slideTicks == route.slideTicks && other.restTicks == route.restTicks;
                });
                if (twin == next.end()) {
                    next.push_back(route);
                } else if (route.cost < twin->cost) {
                    *twin = route;
                }
            }
        }
        // Besides putting the answer in front, this sets the centre of the next tick's box. `next`
        // is never empty, because doing nothing is always allowed.
        std::stable_sort(next.begin(), next.end(), [](const Route& a, const Route& b) { return a.cost < b.cost; });
        routes = std::move(next);
    }
    return routes.front().firstMove;
}

// Works on a copy that the caller drops when this returns false, so a rejected move may leave the
// route half changed.
bool RoutePlanner::Begin(Route& route, GestureTypes move, int tick) const {
    if (move == GestureTypes::None) {
        return true;
    }
    if (route.restTicks > 0) {
        return false;
    }
    route.restTicks = ticksBetweenSwipes;
    route.cost += swipeCost;
    // Only a swipe in the first tick is recorded. If the best route swipes later, the answer is
    // None, and a later call decides again.
    route.firstMove = tick == 0 ? move : route.firstMove;
    switch (move) {
        case GestureTypes::SwipeLeft: return ChangeLane(route, route.node->nodeLeft, tick);
        case GestureTypes::SwipeRight: return ChangeLane(route, route.node->nodeRight, tick);
        case GestureTypes::SwipeUp:
            route.climb = takeOffSpeed;
            route.slideTicks = 0;
            route.jumped = true;
            // Marks the route as airborne and accepts the jump only if it was on the ground
            // before.
            return !lanesOnly && std::exchange(route.airTicks, 1) == 0;
        // One tick more than the slide lasts, because Advance takes one off in this same tick. A
        // slide may begin in the air, but not during another slide.
        default: route.jumped = false; return !lanesOnly && std::exchange(route.slideTicks, slideLengthTicks + 1) == 0;
    }
}

bool RoutePlanner::ChangeLane(Route& route, Ref<Waypoint> target, int tick) const {
    constexpr float highestStep = 0.25f;
    // The game's own check is asked only for the first tick, since it judges the runner as it is
    // now. Later changes are judged by the lane graph alone.
    if (!target || (tick == 0 && !runner.CheckLaneChangeIsValid(target))) {
        return false;
    }
    // With an upper lane below its feet, the runner comes down on that one and not on the lane
    // beneath it.
    if (target->nodeUp && target->nodeUp->RealPosition().y < route.y) {
        target = target->nodeUp;
    }
    if (!target->nodeForward || target->isSplitLane || route.node->isSplitLane) {
        return false;
    }
    const float x = LanePoint(route).x;
    route.node = target.Get();
    // Keeps the runner's x while its lane changes: from a lane at x 0 to one at 3, `sideways`
    // becomes -3, and at 1.3 a tick it is gone in the third.
    route.sideways += x - LanePoint(route).x;
    route.slideTicks = 0;
    route.jumped = false;
    return heldToLane || std::min(LanePoint(route).y, target->RealPosition().y) <= route.y + highestStep;
}

void RoutePlanner::Advance(Route& route, int tick) {
    // Reads the route anew at each call, so it gives the position before the move here and the one
    // after it at the end.
    const auto feet = [&route] { return Vec3(LanePoint(route).x + route.sideways, route.y, LanePoint(route).z); };
    const Vec3 from = feet();
    // Must come before ContactCost, which knows a move made in this tick by a rest of 3 - 1 = 2.
    route.restTicks = std::max(0, route.restTicks - 1);
    route.slideTicks = std::max(0, route.slideTicks - 1);
    route.sideways = MoveTowards(route.sideways, 0, laneChangeSpeed * tickSeconds);

    float cost = FollowLane(route) ? 0 : Sight::fatal;
    const Vec3 lanePoint = LanePoint(route);
    if (heldToLane) {
        route.y = lanePoint.y;
    } else {
        Fall(route, lanePoint, tick);
    }
    constexpr float fatalDrop = 0.6f;
    // Being more than 0.6 below the lane means that the runner has dropped into a gap.
    cost += route.y < lanePoint.y - fatalDrop ? Sight::fatal : 0;
    cost += route.node->nodeLeft && route.node->nodeRight ? 0 : edgeLaneCost;
    // What is nearer is surer, and a later crash leaves time for a second look.
    route.cost += (cost + ContactCost(route, from, feet(), tick)) * (1 - 0.03f * static_cast<float>(tick));
}

bool RoutePlanner::FollowLane(Route& route) const {
    route.along += speed * tickSeconds;
    // Loops because one tick can pass several short stretches. What is left over carries on: 6
    // along a stretch of 5 becomes 1 along the next.
    while (true) {
        const float length = glm::distance(route.node->RealPosition(), route.node->nodeForward->RealPosition());
        if (route.along < length) {
            return true;
        }
        Ref<Waypoint> next = route.node->nodeForward;
        // An upper lane is taken if it is at most a step above the feet, as when running up onto a
        // roof or landing on it.
        if (next->nodeUp && next->nodeUp->RealPosition().y <= route.y + stepUp) {
            next = next->nodeUp;
        }
        if (!next->nodeForward) {
            next = next->nodeDown;
        }
        if (!next || !next->nodeForward) {
            // The route stays on its old node, which still has one ahead, so that LanePoint keeps
            // working.
            return false;
        }
        route.along -= length;
        route.node = next.Get();
    }
}

void RoutePlanner::Fall(Route& route, Vec3 lanePoint, int tick) {
    constexpr float probeHeight = 3, probeDepth = 12;
    // Routes at the same node in the same tick share one raycast, even if their exact positions
    // differ slightly.
    const auto [entry, fresh] = groundHeights.try_emplace({route.node, tick});
    if (fresh) {
        const auto hit = Physics::Raycast(lanePoint + Axis::up * probeHeight, Axis::down, probeDepth,
                                          Global::groundLayerMask, Triggers::Ignore);
        entry->second = hit ? std::optional(hit->point.y) : std::nullopt;
    }
    // No ground within reach counts as ground 12 below the lane, so the runner falls.
    const float ground = entry->second.value_or(lanePoint.y - probeDepth);
    // A runner on the ground follows slopes and steps of less than 0.9 up or down. A deeper drop
    // starts a fall.
    if (route.airTicks == 0 && std::abs(ground - route.y) < stepUp) {
        route.y = ground;
        return;
    }
    // Sliding pulls four times as hard, so a swipe down in the air cuts a jump short.
    const float pull = gravity * (route.slideTicks > 0 ? slideGravityFactor : 1);
    const float before = route.y;
    // Uses the speed from before the tick less half the tick's pull, so the first tick of a jump
    // rises by about (12.6 - 1.9) * 0.1 = 1.08.
    route.y += (route.climb - pull * tickSeconds / 2) * tickSeconds;
    route.climb -= pull * tickSeconds;
    ++route.airTicks;
    if (route.y <= ground) {
        // Ground more than a step above the previous height is a wall that was run into, not a
        // landing.
        route.cost += before < ground - stepUp ? Sight::fatal : 0;
        route.y = ground;
        route.climb = 0;
        route.airTicks = 0;
        route.jumped = false;
    }
}

float RoutePlanner::ContactCost(const Route& route, Vec3 from, Vec3 to, int tick) const {
    // The box covers the whole way from `from` to `to`, so nothing thin is skipped between two
    // ticks.
    const Bounds body{glm::min(from, to) - Vec3(halfWidth, 0, halfWidth),
                      glm::max(from, to) + Vec3(halfWidth, height, halfWidth)};
    const Vec3 heading = glm::abs(DirectionOf(*route.node));
    float cost = 0;
    for (const auto& [bounds, sighting] : nearby) {
        const Bounds swept = Grown(bounds, glm::abs(sighting->velocity) * Vec3(0, 1, 1) * (tickSeconds / 2));
        const bool touches = body.Overlaps(swept);
        // A swipe takes a moment to act, so a move that begins with the contact comes too late.
        const bool settled = tick > 0 || route.restTicks == 0;
        const bool answered =
            settled && ((sighting->yieldsToSlide && route.slideTicks > 0) || (sighting->enemy && route.jumped));
        if (answered) {
            // Answering a threat in the very tick of the swipe works but is risky, so it costs 12
            // instead of earning a prize. Sliding past something that is no enemy earns only 3 *
            // 0.3 = 0.9.
            const bool justBegun = route.restTicks == ticksBetweenSwipes - 1;
            cost += touches ? (justBegun ? closeCallCost * 3 : -killPrize * (sighting->enemy ? 1 : 0.3f)) : 0;
        } else if (touches) {
            cost += sighting->harm;
        } else if (sighting->harm > 0 && body.Overlaps(Grown(swept, heading * speed * tickSeconds * 0.7f))) {
            cost += closeCallCost;
        }
    }
    return cost;
}

Vec3 RoutePlanner::LanePoint(const Route& route) {
    return route.node->RealPosition() + DirectionOf(*route.node) * route.along;
}
