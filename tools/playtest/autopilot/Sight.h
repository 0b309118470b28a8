#pragma once

#include <deque>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class Character;
class Collider;

/// Something on the track, as a player would read it.
struct Sighting {
    /// Where it will be after a while, if it keeps going.
    Bounds After(float seconds) const;

    Ref<Collider> collider;
    Bounds bounds;
    Vec3 velocity;
    float harm = 0;      ///< Of running into it; negative for a prize.
    bool enemy = false;  ///< A jump defeats it.
    bool yieldsToSlide = false;
};

/// What the autopilot knows of the track: only what was there to see a reaction time ago.
class Sight {
public:
    static constexpr float reactionSeconds = 0.3f;
    static constexpr float fatal = 1000;

    void Look(const Character& runner, Vec3 heading);
    /// The remembered view, with everything moved on to where it should be by now.
    std::vector<Sighting> Known() const;

private:
    struct Glance {
        float time;
        Vec3 shifted;  ///< How far the world had been moved back towards the origin by then.
        std::vector<Sighting> sightings;
    };

    Vec3 VelocityOf(const Sighting& sighting) const;

    std::deque<Glance> glances;
};
