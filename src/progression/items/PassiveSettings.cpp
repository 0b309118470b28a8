/*
 * Finds the strength of a perk or booster in a table per ability, indexed by level. With a runner
 * present the level comes from the runner's `abilityBuffs`. Without one it comes from the starting
 * character's equipped costume, through the track that carries the ability.
 */
#include "progression/items/PassiveSettings.h"

#include "engine/Engine.h"
#include "foundation/core/Global.h"
#include "progression/items/CharacterItem.h"
#include "progression/items/ItemSettings.h"
#include "runner/character/Character.h"

void PassiveSettings::Describe(Schema<PassiveSettings>& schema) {
    schema.Field("boomerangDuration", &PassiveSettings::boomerangDuration)
        .Field("kicksPower", &PassiveSettings::kicksPower)
        .Field("ridingDuration", &PassiveSettings::ridingDuration)
        .Field("geometryDuration", &PassiveSettings::geometryDuration)
        .Field("magnetDuration", &PassiveSettings::magnetDuration)
        .Field("shieldDuration", &PassiveSettings::shieldDuration)
        .Field("doubleCoinsDuration", &PassiveSettings::doubleCoinsDuration)
        .Field("vehicleExtraCoins", &PassiveSettings::vehicleExtraCoins);
}
REGISTER_TYPE(PassiveSettings);

float PassiveSettings::GetPassiveStat(AbilityType ability) const {
    if (Character::playerInstance) {
        // Only the whole part of the buff picks the entry: 2.9 reads entry 2.
        return GetPassiveStat(ability, TruncateToInt(At(Character::playerInstance->abilityBuffs, ability)));
    }
    const CharacterType character = Global::startingCharacter;
    // These tracks and `currentCostumeLevels` run in parallel: the index found in one reads the
    // other.
    const std::vector<BuffUpgrade>& tracks = Global::itemSettings->GetEquippedItem(character).boostCosts;
    for (int index = 0; index < Count(tracks); ++index) {
        if (tracks[index].ability == ability) {
            return GetPassiveStat(ability, At(At(Global::currentCostumeLevels, character), index));
        }
    }
    // An ability that the costume has no track for gives 0, not its table's entry for level 0.
    return 0;
}

// Level 0 has an entry too, so a table needs one more than a track has costs: three costs lead to
// level 3, the fourth entry.
float PassiveSettings::GetPassiveStat(AbilityType ability, int level) const {
    switch (ability) {
        case AbilityType::Boomerang: return At(boomerangDuration, level);
        case AbilityType::Nunchucks: return At(kicksPower, level);
        case AbilityType::Riding: return At(ridingDuration, level);
        case AbilityType::Geometry: return At(geometryDuration, level);
        case AbilityType::DoubleCoins: return At(doubleCoinsDuration, level);
        case AbilityType::Magnet: return At(magnetDuration, level);
        case AbilityType::Shield: return At(shieldDuration, level);
        case AbilityType::Vehicle: return static_cast<float>(At(vehicleExtraCoins, level));
    }
    return 0;
}
