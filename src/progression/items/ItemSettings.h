#pragma once

#include "engine/assets/Asset.h"
#include "progression/items/CharacterItem.h"

#include <array>
#include <string>
#include <vector>

/// Every character's costumes, and the boost levels that the player has bought for them.
class ItemSettings final : public Asset {
public:
    static void Describe(Schema<ItemSettings>& schema);
    static std::string GenerateDefaultString(const CharacterItemArray& items);

    /// Needs the stored settings loaded.
    void Initialise();
    /// Nothing until the levels are read again, once the progress has been erased.
    void SaveCostumeLevelsToPlayerPrefs() const;

    const CharacterItemArray& GetItemSet(CharacterType character) const;
    const CharacterItem& GetEquippedItem(CharacterType character) const;

    int GetCostumeAbilityLevel(CharacterType character, int costumeIndex, AbilityType type) const;
    bool CostumeAbilityLevelIsMax(CharacterType character, int costumeIndex, AbilityType type) const;
    const std::vector<int>& GetCostumeLevels(CharacterType character, int costumeIndex) const;
    std::vector<int> GetCostumeLevelsMax(CharacterType character, int costumeIndex) const;
    int GetCostumesTotalLevel() const;
    /// Raises a boost of the equipped costume.
    void LevelUpCostume(CharacterType character, AbilityType type);

    /// For any freed character.
    bool CanAffordCostumeUpgrade() const;
    bool CanAffordCostumeUpgrade(CharacterType character) const;
    /// Unlike the other two, counts a track paid with videos.
    bool CanAffordCostumeUpgrade(CharacterType character, int costume) const;

    CharacterItemArray dravikItems;
    CharacterItemArray zennaItems;
    CharacterItemArray tobbelItems;
    CharacterItemArray ilvaneItems;
    bool loaded = false;  ///< The levels are the player's, read by `Initialise`.

private:
    using CostumeLevels = std::vector<std::vector<int>>;  ///< By costume, then by track.

    bool HasAffordableTrack(CharacterType character, int costume, bool countVideos) const;

    std::array<CostumeLevels, characterCount> levels;
};
