/*
 * Registers the fields of a costume and of its boost tracks with the schema under fixed text
 * names.
 */
#include "progression/items/CharacterItem.h"

#include "engine/Engine.h"
#include "engine/canvas/Picture.h"
#include "engine/render/Texture.h"

// A costume's boostCosts is a list of these, so the schema needs this description along with the
// one below.
void BuffUpgrade::Describe(Schema<BuffUpgrade>& schema) {
    schema.Field("ability", &BuffUpgrade::ability)
        .Field("type", &BuffUpgrade::type)
        .Field("costs", &BuffUpgrade::costs);
}

// The names are plain text, independent of the members: renaming a member leaves its key
// unchanged, and a new member is unknown to the schema until it gets a line here.
void CharacterItem::Describe(Schema<CharacterItem>& schema) {
    schema.Field("itemID", &CharacterItem::itemID)
        .Field("itemEnglishName", &CharacterItem::itemEnglishName)
        .Field("itemDescription", &CharacterItem::itemDescription)
        .Field("isStartingItem", &CharacterItem::isStartingItem)
        .Field("type", &CharacterItem::type)
        .Field("skinTexture", &CharacterItem::skinTexture)
        .Field("skinShadowTexture", &CharacterItem::skinShadowTexture)
        .Field("costumeContainer", &CharacterItem::costumeContainer)
        .Field("icon", &CharacterItem::icon)
        .Field("abilityIcon", &CharacterItem::abilityIcon)
        .Field("coinCost", &CharacterItem::coinCost)
        .Field("premiumCost", &CharacterItem::premiumCost)
        .Field("unlockedByFinishing", &CharacterItem::unlockedByFinishing)
        .Field("powerLevels", &CharacterItem::powerLevels)
        .Field("boostCosts", &CharacterItem::boostCosts)
        .Field("displayOffset", &CharacterItem::displayOffset)
        .Field("displayRotation", &CharacterItem::displayRotation);
}
