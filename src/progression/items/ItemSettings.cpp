/*
 * Keeps a boost level for each track of each costume, and answers how high it may go and whether
 * the player can pay for the next one. `Initialise` fills the levels from the stored settings,
 * shaped by the item lists, and has to run before levels are asked for, since until then each
 * character's list is empty. A purchase changes the levels in memory and the copy in
 * `Global::currentCostumeLevels`; writing them to the stored settings is a separate call.
 */
#include "progression/items/ItemSettings.h"

#include "engine/Engine.h"
#include "foundation/core/Global.h"
#include "foundation/settings/PlayerPrefsManager.h"
#include "progression/StoredValues.h"
#include "progression/economy/Inventory.h"

#include <numeric>

namespace {

/// By `CharacterType`.
constexpr PlayerPrefStrings levelKeys[] = {
    PlayerPrefStrings::DravikCostumeLevels, PlayerPrefStrings::ZennaCostumesLevels,
    PlayerPrefStrings::TobbetCostumesLevels, PlayerPrefStrings::IlvaneCostumesLevels};

// Track numbers count from `DoubleCoins`, so this relies on a costume listing its `boostCosts` in
// the order of the enum.
int TrackOf(AbilityType booster) {
    return ToInt(booster) - ToInt(AbilityType::DoubleCoins);
}

bool IsCharacter(CharacterType character) {
    return ToInt(character) >= 0 && ToInt(character) < characterCount;
}

// Two costumes with the levels 1, 0 and 2, 3 give "1,0/2,3", the form that `Initialise` splits
// again.
std::string LevelsAsText(const std::vector<std::vector<int>>& costumes) {
    std::vector<std::string> parts;
    for (const std::vector<int>& tracks : costumes) {
        parts.push_back(Join(tracks, ","));
    }
    return Join(parts, "/");
}

}  // namespace

void ItemSettings::Describe(Schema<ItemSettings>& schema) {
    schema.Field("dravikItems", &ItemSettings::dravikItems)
        .Field("zennaItems", &ItemSettings::zennaItems)
        .Field("tobbelItems", &ItemSettings::tobbelItems)
        .Field("ilvaneItems", &ItemSettings::ilvaneItems);
}
REGISTER_TYPE(ItemSettings);

std::string ItemSettings::GenerateDefaultString(const CharacterItemArray& items) {
    CostumeLevels zeros;
    for (const CharacterItem& item : items) {
        // The number is the length of the new list, not its content: four tracks add four zeros,
        // written as "0,0,0,0".
        zeros.emplace_back(item.boostCosts.size());
    }
    return LevelsAsText(zeros);
}

void ItemSettings::Initialise() {
    for (const CharacterType character : EnumValues<CharacterType>()) {
        const CharacterItemArray& items = GetItemSet(character);
        std::vector<std::string> parts =
            Split(PlayerPrefsManager::GetString(At(levelKeys, character), GenerateDefaultString(items)), "/");
        // A save with fewer costumes than the item list gets empty texts for the rest, and one
        // with more loses the surplus, so `parts[costume]` stays in range below.
        parts.resize(items.size());

        CostumeLevels& costumes = At(levels, character);
        costumes.clear();
        for (size_t costume = 0; costume < items.size(); ++costume) {
            const std::vector<BuffUpgrade>& tracks = items[costume].boostCosts;
            std::vector<int> stored = ParseIntList(parts[costume], Count(tracks));
            // A damaged or edited save may hold any number: each level is kept between none and the last.
            for (size_t track = 0; track < tracks.size(); ++track) {
                stored[track] = Clamp(stored[track], 0, Count(tracks[track].costs));
            }
            costumes.push_back(std::move(stored));
        }
    }
    loaded = true;
}

void ItemSettings::SaveCostumeLevelsToPlayerPrefs() const {
    // Before loading, the lists in memory don't hold the player's levels, and writing them would
    // replace the stored ones.
    if (!loaded) {
        return;
    }
    for (const CharacterType character : EnumValues<CharacterType>()) {
        PlayerPrefsManager::SetString(At(levelKeys, character), LevelsAsText(At(levels, character)));
    }
    PlayerPrefsManager::SaveToPlayerPrefs();
}

const CharacterItemArray& ItemSettings::GetItemSet(CharacterType character) const {
    // Static because a reference to it is returned, which has to outlive the call.
    static const CharacterItemArray none;
    return IsCharacter(character) ? *At(std::array{&dravikItems, &zennaItems, &tobbelItems, &ilvaneItems}, character)
                                  : none;
}

const CharacterItem& ItemSettings::GetEquippedItem(CharacterType character) const {
    const CharacterItemArray& items = GetItemSet(character);
    const int index = At(Global::costumes, character);
    // An index outside the list falls back to the first costume, so a character needs at least
    // one.
    return At(items, index >= 0 && index < Count(items) ? index : 0);
}

const std::vector<int>& ItemSettings::GetCostumeLevels(CharacterType character, int costumeIndex) const {
    static const std::vector<int> none{0, 0, 0, 0};
    return IsCharacter(character) ? At(At(levels, character), costumeIndex) : none;
}

// A track's top level is its number of costs, since the cost at index n pays for going from level
// n to n + 1: three costs allow the levels 0 to 3.
std::vector<int> ItemSettings::GetCostumeLevelsMax(CharacterType character, int costumeIndex) const {
    std::vector<int> maxima;
    for (const BuffUpgrade& track : At(GetItemSet(character), costumeIndex).boostCosts) {
        maxima.push_back(Count(track.costs));
    }
    return maxima;
}

int ItemSettings::GetCostumeAbilityLevel(CharacterType character, int costumeIndex, AbilityType type) const {
    return At(GetCostumeLevels(character, costumeIndex), TrackOf(type));
}

bool ItemSettings::CostumeAbilityLevelIsMax(CharacterType character, int costumeIndex, AbilityType type) const {
    return GetCostumeAbilityLevel(character, costumeIndex, type) >=
           At(GetCostumeLevelsMax(character, costumeIndex), TrackOf(type));
}

int ItemSettings::GetCostumesTotalLevel() const {
    int total = 0;
    for (const CostumeLevels& costumes : levels) {
        for (const std::vector<int>& tracks : costumes) {
            total = std::accumulate(tracks.begin(), tracks.end(), total);
        }
    }
    return total;
}

void ItemSettings::LevelUpCostume(CharacterType character, AbilityType type) {
    std::vector<int>& tracks = At(At(levels, character), At(Global::costumes, character));
    ++At(tracks, TrackOf(type));
    // Outside a run, `PassiveSettings` reads the equipped costume's levels from this copy, so it
    // has to follow each change. Nothing is written to the stored settings here.
    At(Global::currentCostumeLevels, character) = tracks;
}

bool ItemSettings::CanAffordCostumeUpgrade() const {
    const int lastFreed = PlayerPrefsManager::GetInt(PlayerPrefInts::CharactersUnlocked);
    for (const CharacterType character : EnumValues<CharacterType>()) {
        // The setting is the number of the last freed character, and those before it count as
        // freed too: a value of 1 admits characters 0 and 1.
        if (ToInt(character) <= lastFreed && CanAffordCostumeUpgrade(character)) {
            return true;
        }
    }
    return false;
}

bool ItemSettings::CanAffordCostumeUpgrade(CharacterType character) const {
    for (int costume = 0; costume < Count(GetItemSet(character)); ++costume) {
        if (HasAffordableTrack(character, costume, false)) {
            return true;
        }
    }
    return false;
}

bool ItemSettings::CanAffordCostumeUpgrade(CharacterType character, int costume) const {
    return HasAffordableTrack(character, costume, true);
}

bool ItemSettings::HasAffordableTrack(CharacterType character, int costume, bool countVideos) const {
    const CharacterItem& item = At(GetItemSet(character), costume);
    // Boosts of a costume that the player doesn't own never count, however cheap they are.
    if (!PlayerPrefsManager::CostumeIsOwned(item.itemID, character)) {
        return false;
    }
    for (int index = 0; index < Count(item.boostCosts); ++index) {
        const BuffUpgrade& track = item.boostCosts[index];
        const int level = At(GetCostumeLevels(character, costume), index);
        // The level doubles as the index of the next cost, so the range test has to come first: at
        // level 3 of three costs there is nothing left to buy. An `Ad` track passes without a look
        // at its cost when videos count; otherwise it is judged by currency like the others.
        if (level < Count(track.costs) && ((countVideos && track.type == Currency::Ad) ||
                                           Inventory::HasEnoughCurrency(track.type, At(track.costs, level)))) {
            return true;
        }
    }
    return false;
}
