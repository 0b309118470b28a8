#pragma once

#include "engine/assets/Asset.h"
#include "foundation/core/Enums.h"

#include <vector>

/// The strength of each perk and booster, by level from 0.
class PassiveSettings final : public Asset {
public:
    static void Describe(Schema<PassiveSettings>& schema);

    /// At the runner's level, or in the menu at that of the selected character's costume.
    float GetPassiveStat(AbilityType ability) const;
    float GetPassiveStat(AbilityType ability, int level) const;

    std::vector<float> boomerangDuration;
    std::vector<float> kicksPower;
    std::vector<float> ridingDuration;
    std::vector<float> geometryDuration;
    std::vector<float> magnetDuration;
    std::vector<float> shieldDuration;
    std::vector<float> doubleCoinsDuration;
    std::vector<int> vehicleExtraCoins;
};
