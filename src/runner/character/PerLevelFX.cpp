/*
 * Switches on one look from a list according to a level, and switches the others off.
 */
#include "runner/character/PerLevelFX.h"

#include "engine/Engine.h"
#include "runner/character/CharacterFX.h"

void PerLevelFX::Describe(Schema<PerLevelFX>& schema) {
    schema.Field("fx", &PerLevelFX::fx).Field("level", &PerLevelFX::level);
}

void PerLevelFX::Show(const std::vector<PerLevelFX>& looks, int level) {
    size_t shown = 0;
    // With looks from levels 1, 3 and 5, level 4 shows the second. An empty list passes through
    // both loops untouched.
    while (shown + 1 < looks.size() && looks[shown + 1].level <= level) {
        ++shown;
    }
    for (size_t i = 0; i < looks.size(); ++i) {
        looks[i].fx->SetActive(i == shown);
    }
}
