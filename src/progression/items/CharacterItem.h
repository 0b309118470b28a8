#pragma once

#include "engine/scene/Component.h"
#include "foundation/core/Enums.h"

#include <string>
#include <vector>

class Picture;
class Texture;

NAMED_ENUM(CharacterItemType, Costume);

/// One boost track of a costume.
struct BuffUpgrade {
    static void Describe(Schema<BuffUpgrade>& schema);

    AbilityType ability = AbilityType::DoubleCoins;
    Currency type = Currency::DoubleToken;
    std::vector<int> costs;  ///< The price of each level; 0 is paid with a video.
};

/// One costume of a character.
struct CharacterItem {
    static void Describe(Schema<CharacterItem>& schema);

    std::string itemID;  ///< Stored in the list of owned costumes, so it holds no comma.
    std::string itemEnglishName;
    std::string itemDescription;
    bool isStartingItem = false;
    CharacterItemType type = CharacterItemType::Costume;
    Ref<Texture> skinTexture;
    Ref<Texture> skinShadowTexture;
    Ref<Object> costumeContainer;  ///< The model's template.
    Ref<Picture> icon;
    Ref<Picture> abilityIcon;
    int coinCost = 0;
    int premiumCost = 0;                            ///< Gems.
    KitArea unlockedByFinishing = KitArea::Jungle;  ///< Counts only for a costume without a price.
    std::vector<int> powerLevels;
    std::vector<BuffUpgrade> boostCosts;  ///< Double coins, magnet, shield, vehicle.
    Vec3 displayOffset{0.0f};
    Vec3 displayRotation{0.0f};
};

/// A character's costumes; a costume's place in it is its index everywhere.
using CharacterItemArray = std::vector<CharacterItem>;
