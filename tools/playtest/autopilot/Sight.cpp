/*
 * Gives the autopilot a delayed and imperfect view of the track. Look sweeps a box along it, rates
 * each collider it hits by harm, where a negative value is a prize, and stores the result as a
 * timed glance. Velocities come from comparing a collider with the previous glance. Known returns
 * a glance that is at least a reaction time old, with everything moved to where it should be by
 * now. Each glance also stores how far the world had been shifted, so that positions from
 * different moments can be compared.
 */
#include "playtest/autopilot/Sight.h"

#include "engine/Engine.h"
#include "engine/WorldShift.h"
#include "engine/physics/Physics.h"
#include "foundation/core/Global.h"
#include "hazards/obstacles/Obstacle.h"
#include "hazards/obstacles/ObstacleBehaviours.h"
#include "hazards/pickups/Pickup.h"
#include "runner/character/Character.h"
#include "track/lanegraph/Waypoint.h"

namespace {

constexpr float viewAhead = 90, viewBehind = 45, viewAround = 14;

void ReadObstacle(const Obstacle& obstacle, const Character& runner, Sighting& sighting) {
    constexpr float stumble = 40, padPrize = -2;
    if (obstacle.state != Obstacle::ObstacleState::Alive || obstacle.rampItem || obstacle.mountable) {
        return;
    }
    if (obstacle.boostPad || obstacle.ilvanneBoostPad) {
        sighting.harm = obstacle.ilvanneBoostPad ? padPrize : 0;
        return;
    }
    // A power-up turns a deadly obstacle into a stumble, and for enemies the prize further down
    // replaces even that.
    sighting.harm = obstacle.nonFatal || runner.isInPowerup ? stumble : (obstacle.endsGame ? Sight::fatal : 0);
    sighting.enemy = obstacle.canBeKilled && !obstacle.stampedeEnemy;
    sighting.yieldsToSlide = obstacle.canSlideUnder || obstacle.isAerialEnemy ||
                             (sighting.enemy && Contains(obstacle.requiredAttacks, AttackType::Down));
    if (sighting.enemy && runner.isInPowerup) {
        sighting.harm = padPrize;
    }
    // What swings from side to side comes back, so the whole of its sweep is in the way.
    if (obstacle.Get<MovingObstacleInLane>() && obstacle.waypoint) {
        Ref<Waypoint> left = obstacle.waypoint, right = obstacle.waypoint;
        while (left->nodeLeft) {
            left = left->nodeLeft;
        }
        while (right->nodeRight) {
            right = right->nodeRight;
        }
        const float halfWidth = (sighting.bounds.max.x - sighting.bounds.min.x) / 2;
        // With outer lanes at -3 and 3 and a half width of 0.5, the box spans -3.5 to 3.5. Taking
        // the smaller and larger x makes it hold whichever way the lanes run.
        sighting.bounds.min.x = std::min(left->RealPosition().x, right->RealPosition().x) - halfWidth;
        sighting.bounds.max.x = std::max(left->RealPosition().x, right->RealPosition().x) + halfWidth;
    }
    // What is about to fall casts a shadow on its lane.
    if (obstacle.movement && obstacle.movement->movementType == ObstacleMovement::MovementType::Falls &&
        obstacle.waypoint) {
        const Vec3 ground = obstacle.waypoint->RealPosition();
        const float drop = std::max(0.0f, sighting.bounds.min.y - ground.y);
        // Stretches the box down to the ground: a bottom at 5 over ground at 1 comes down by 4. A
        // box already on the ground stays as it is.
        sighting.bounds.min.y -= drop;
    }
}

Sighting Read(Collider& collider, const Character& runner) {
    constexpr float coinPrize = -0.6f, itemPrize = -8;
    Sighting sighting{collider, collider.WorldBounds()};
    if (const Ref<Obstacle> obstacle = collider.Get<Obstacle>()) {
        ReadObstacle(*obstacle, runner, sighting);
    } else if (const Ref<Pickup> pickup = collider.Get<Pickup>()) {
        sighting.harm = pickup->pickupType == PickupType::Coin ? coinPrize : itemPrize;
    } else if (collider.HasTag("Projectile") && !collider.Owner()->IsWithin(*runner.Owner())) {
        // Projectiles that belong to the runner's own object are not a threat and were excluded
        // above.
        sighting.harm = Sight::fatal;
    }
    return sighting;
}

// All the moves of the world back towards the origin, added up. What was seen before one has moved with the world, and
// is where it was seen plus what has been added since.
Vec3 Shifted() {
    // Listening starts at the first call, and earlier moves are missed. That does no harm, since
    // only differences between two totals are used.
    static Vec3 total{};
    [[maybe_unused]] static const bool heard =
        (worldShifted.Subscribe(&total, [](Vec3 offset) { total += offset; }), true);
    return total;
}

Bounds Moved(Bounds bounds, Vec3 offset) {
    return {bounds.min + offset, bounds.max + offset};
}

}  // namespace

Bounds Sighting::After(float seconds) const {
    Vec3 travel = velocity * seconds;
    // Whatever crosses the track stops in the next lane.
    constexpr float crossingSpeed = 3;
    const float x = bounds.Centre().x / Global::laneWidth;
    // Measured in lanes: from 0.3 moving right, floor(1.2) = 1 leaves 0.7 of a lane. The tenth
    // makes something just past a lane's centre count as still on it. Slower sideways movement
    // gets no room at all and is ignored.
    const float nextLane = velocity.x > 0 ? std::floor(x + 1 - 0.1f) : std::ceil(x - 1 + 0.1f);
    const float room = std::abs(velocity.x) > crossingSpeed ? std::abs(nextLane - x) * Global::laneWidth : 0;
    travel.x = Clamp(travel.x, -room, room);
    return {bounds.min + travel, bounds.max + travel};
}

void Sight::Look(const Character& runner, Vec3 heading) {
    const bool climbing = std::abs(heading.y) > std::abs(heading.z);
    const Vec3 along = climbing ? Axis::up : Axis::forward;
    // A slab 14 to each side and thin along the track, swept from 45 behind the runner to 90
    // ahead. On a climb the track runs upwards, so the sweep does too.
    const Vec3 halfSize = Vec3(viewAround) * (Vec3(1) - along) + along * 0.1f;
    Glance glance{Time::Now(), Shifted()};
    for (const RayHit& hit :
         Physics::BoxCastAll(runner.groundPos - along * viewBehind, halfSize, along, viewBehind + viewAhead)) {
        if (Sighting sighting = Read(*hit.collider, runner); sighting.harm != 0) {
            // Must come before the new glance is stored, because the velocity is measured against
            // the last one. Vertical movement counts only on a climb.
            sighting.velocity = VelocityOf(sighting) * (climbing ? Vec3(1) : Vec3(1, 0, 1));
            glance.sightings.push_back(sighting);
        }
    }
    glances.push_back(std::move(glance));
    // Drops the front only when the one after it is old enough too, so the front is the newest
    // glance that has been taken in.
    while (glances.size() > 1 && Time::Now() - glances[1].time >= reactionSeconds) {
        glances.pop_front();
    }
}

Vec3 Sight::VelocityOf(const Sighting& sighting) const {
    // Prizes, things seen for the first time and a second look at the same instant count as still,
    // and the last of these would otherwise divide by zero.
    if (sighting.harm > 0 && !glances.empty() && Time::Now() > glances.back().time) {
        for (const Sighting& before : glances.back().sightings) {
            if (before.collider == sighting.collider) {
                // Puts the old position into today's coordinates: seen at z 100 before the world
                // moved by -50, it was at 50, so being at 49 now means it moved by -1.
                const Vec3 then = before.bounds.Centre() + Shifted() - glances.back().shifted;
                return (sighting.bounds.Centre() - then) / (Time::Now() - glances.back().time);
            }
        }
    }
    return {};
}

std::vector<Sighting> Sight::Known() const {
    // Until a reaction time has passed since the first look, nothing seen has been taken in.
    if (glances.empty() || Time::Now() - glances.front().time < reactionSeconds) {
        return {};
    }
    std::vector<Sighting> known = glances.front().sightings;
    for (Sighting& sighting : known) {
        // The prediction is made in the coordinates of the old glance, and the world's shift since
        // then is added afterwards.
        sighting.bounds =
            Moved(sighting.After(Time::Now() - glances.front().time), Shifted() - glances.front().shifted);
    }
    return known;
}
