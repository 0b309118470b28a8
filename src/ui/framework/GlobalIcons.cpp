/*
 * Holds icons set through the schema and builds one table of costume icons from four separate
 * lists. Init has to run after those fields are loaded and before the table is read.
 */
#include "ui/framework/GlobalIcons.h"

#include "engine/Engine.h"
#include "engine/canvas/Picture.h"

void GlobalIcons::Describe(Schema<GlobalIcons>& schema) {
    schema.Field("currencyIcons", &GlobalIcons::currencyIcons)
        .Field("currencyIconsBackground", &GlobalIcons::currencyIconsBackground)
        .Field("abilityIcons", &GlobalIcons::abilityIcons)
        .Field("dravikIcons", &GlobalIcons::dravikIcons)
        .Field("zennaIcons", &GlobalIcons::zennaIcons)
        .Field("tobbelIcons", &GlobalIcons::tobbelIcons)
        .Field("ilvaneIcons", &GlobalIcons::ilvaneIcons)
        .Field("adIcon", &GlobalIcons::adIcon)
        .Field("xpBoosterIcon", &GlobalIcons::xpBoosterIcon);
}
REGISTER_TYPE(GlobalIcons);

void GlobalIcons::Init() {
    // Position is the character's index, so the order must match the character enum. The lists are
    // copied, and later changes to them need another Init.
    characterCostumeIcons = {dravikIcons, zennaIcons, tobbelIcons, ilvaneIcons};
}
