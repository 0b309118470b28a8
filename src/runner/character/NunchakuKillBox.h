#pragma once

#include "engine/scene/Component.h"

class Obstacle;

/// One of the blows that Zenna's perk sends down the track.
class NunchakuKillBox final : public Component {
public:
    /// Kills a living enemy and smashes anything else.
    static void Strike(Obstacle& obstacle);

private:
    void OnTriggerEnter(Collider& other) override;
};
