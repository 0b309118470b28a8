#pragma once

#include <string>

#include "engine/assets/Asset.h"

/// The sound events of one kind of enemy. An empty name is silent.
class EnemyAudioSettings final : public Asset {
public:
    static void Describe(Schema<EnemyAudioSettings>& schema);

    std::string spawn = "SFX_EnemyAppear_Generic";
    std::string taunt;
    std::string prepareAttack;
    std::string defeatPlayerSFX = "SFX_Obstacle_Hit_Generic";
    std::string defeatPlayerVO;
    std::string deathSFX;
    std::string deathVO;
    std::string disappearVO = "SFX_EnemyExplo_Generic";
    std::string heavyEnemySurviveHit;
    std::string fireProjectile;
};
