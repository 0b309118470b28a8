#include "foundation/settings/PlayerPrefsManager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/platform/Store.h"
#include "foundation/core/Global.h"
#include "progression/chests/ChestManager.h"
#include "progression/economy/Inventory.h"
#include "progression/environments/EnvironmentManager.h"
#include "progression/items/CharacterLevel.h"
#include "progression/items/ItemSettings.h"
#include "progression/missions/MissionManager.h"

namespace {

template <NamedEnum Key>
std::string KeyName(Key key, std::string_view keyEnd) {
    return fmt::format("{}_{}", key, keyEnd);
}

/// The integers of a comma list; other pieces are skipped.
std::vector<int> StoredList(std::string_view key) {
    std::vector<int> numbers;
    for (const std::string& piece : Split(Store::GetString(key), ",")) {
        if (const std::optional<int> number = ParseInt(piece)) {
            numbers.push_back(*number);
        }
    }
    return numbers;
}

/// Early versions listed the unlocked areas, and kept a flag for each character.
void MigrateOldKeys() {
    const std::string_view levelsKey = EnumName(PlayerPrefStrings::LevelsUnlocked);
    if (const std::vector<int> levels = StoredList(levelsKey); !levels.empty()) {
        const int64_t reached = int64_t{*std::max_element(levels.begin(), levels.end())} + 1;
        Store::SetInt(EnumName(PlayerPrefInts::LevelReached), TruncateToInt(static_cast<double>(reached)));
        Store::SetString(levelsKey, "");
    }
    const std::string_view charactersKey = EnumName(PlayerPrefInts::CharactersUnlocked);
    if (const std::vector<int> flags = StoredList(charactersKey); !flags.empty()) {
        Store::SetInt(charactersKey, static_cast<int>(std::count(flags.begin(), flags.end(), 1)) - 1);
    }
}

std::optional<PlayerPrefStrings> OwnedCostumesKey(CharacterType character) {
    if (ToInt(character) < 0 || ToInt(character) >= characterCount) {
        return std::nullopt;
    }
    return static_cast<PlayerPrefStrings>(ToInt(PlayerPrefStrings::DravikOwnedCostumes) + ToInt(character));
}

std::string StartingCostume(CharacterType character) {
    for (const CharacterItem& item : Global::itemSettings->GetItemSet(character)) {
        if (item.isStartingItem) {
            return item.itemID;
        }
    }
    return {};
}

/// A stored integer that picks one of a fixed few. A value out of range, from a damaged or edited save, counts as
/// unset.
struct Choice {
    PlayerPrefInts key;
    int count;
};
constexpr std::array choices{Choice{PlayerPrefInts::CurrentCharacter, characterCount}};

/// The owners of progress kept outside the cache put theirs in with setters that do not save. One that has not loaded
/// from this cache holds none of its progress, and stays out.
void PutOwnersProgress() {
    if (Inventory::loaded) {
        Inventory::PutProgress();
    }
    if (ChestManager::loaded) {
        ChestManager::PutProgress();
    }
    if (const Ref<MissionManager> missions = MissionManager::instance; missions && missions->loaded) {
        missions->PutProgress();
    }
}

/// After the progress is erased the owners still hold the old, until each loads afresh. Each that can write what it
/// holds, in a full write or by itself (the map when the game ends, a perk or a costume step), first forgets it here.
void ForgetOwnersProgress() {
    Inventory::loaded = false;
    ChestManager::loaded = false;
    if (const Ref<MissionManager> missions = MissionManager::instance) {
        missions->loaded = false;
    }
    if (const Ref<EnvironmentManager> environments = EnvironmentManager::instance) {
        environments->isInitialized = false;
    }
    CharacterLevel::ForgetLevels();
    if (Global::itemSettings) {
        Global::itemSettings->loaded = false;
    }
}

void SaveIf(bool saveImmediately) {
    PlayerPrefsManager::MarkChanged();
    if (saveImmediately) {
        PlayerPrefsManager::SaveToPlayerPrefs();
    }
}

}  // namespace

void PlayerPrefsManager::SetStatesFromPlayerPrefs() {
    MigrateOldKeys();
    for (const PlayerPrefInts key : EnumValues<PlayerPrefInts>()) {
        intData[key] = Store::GetInt(EnumName(key));
    }
    for (const auto& [key, count] : choices) {
        if (intData[key] < 0 || intData[key] >= count) {
            intData[key] = 0;
        }
    }
    for (const PlayerPrefStrings key : EnumValues<PlayerPrefStrings>()) {
        stringData[key] = Store::GetString(EnumName(key));
    }
    initialised = true;
    changed = false;
    Store::committing.Unsubscribe(&intData);
    // The end of a frame outside a run writes what changed in it, in the same transaction as the rest of its writes.
    Store::committing.Subscribe(&intData, [] {
        if (changed && !runUnderWay) {
            SaveToPlayerPrefs();
        }
    });
}

void PlayerPrefsManager::SaveToPlayerPrefs() {
    if (!initialised) {
        return;
    }
    PutOwnersProgress();
    changed = false;
    for (const auto& [key, value] : intData) {
        Store::SetInt(EnumName(key), value);
    }
    for (const auto& [key, value] : stringData) {
        Store::SetString(EnumName(key), value);
    }
    for (const auto& [key, value] : intStringKeyData) {
        Store::SetInt(key, value);
    }
    for (const auto& [key, value] : floatStringKeyData) {
        Store::SetFloat(key, value);
    }
}

void PlayerPrefsManager::ClearData() {
    ForgetOwnersProgress();
    Store::DeleteAll();
    intStringKeyData.clear();
    floatStringKeyData.clear();
    SetStatesFromPlayerPrefs();
}

int PlayerPrefsManager::GetInt(PlayerPrefInts key, int defaultValue) {
    int& value = intData[key];
    if (value == 0) {
        value = defaultValue;
    }
    return value;
}

std::string PlayerPrefsManager::GetString(PlayerPrefStrings key, std::string_view defaultValue) {
    std::string& value = stringData[key];
    if (value.empty()) {
        value = defaultValue;
    }
    return value;
}

void PlayerPrefsManager::SetInt(PlayerPrefInts key, int value, bool saveImmediately) {
    intData[key] = value;
    SaveIf(saveImmediately);
}

void PlayerPrefsManager::SetString(PlayerPrefStrings key, std::string_view value, bool saveImmediately) {
    stringData[key] = value;
    SaveIf(saveImmediately);
}

int PlayerPrefsManager::GetInt(PlayerPrefIntsWithStringKeys key, std::string_view keyEnd, int defaultValue) {
    const auto [entry, isNew] = intStringKeyData.try_emplace(KeyName(key, keyEnd));
    if (isNew) {
        entry->second = Store::GetInt(entry->first, defaultValue);
    }
    return entry->second;
}

float PlayerPrefsManager::GetFloat(PlayerPrefFloatsWithStringKeys key, std::string_view keyEnd, float defaultValue) {
    const auto [entry, isNew] = floatStringKeyData.try_emplace(KeyName(key, keyEnd));
    if (isNew) {
        entry->second = Store::GetFloat(entry->first, defaultValue);
    }
    return entry->second;
}

void PlayerPrefsManager::SetInt(PlayerPrefIntsWithStringKeys key, std::string_view keyEnd, int value,
                                bool saveImmediately) {
    intStringKeyData[KeyName(key, keyEnd)] = value;
    SaveIf(saveImmediately);
}

void PlayerPrefsManager::SetFloat(PlayerPrefFloatsWithStringKeys key, std::string_view keyEnd, float value,
                                  bool saveImmediately) {
    floatStringKeyData[KeyName(key, keyEnd)] = value;
    SaveIf(saveImmediately);
}

void PlayerPrefsManager::AddCostumeToPrefs(std::string_view id, CharacterType character) {
    if (const auto key = OwnedCostumesKey(character)) {
        SetString(*key, fmt::format("{},{}", GetString(*key, StartingCostume(character)), id), true);
    }
}

bool PlayerPrefsManager::CostumeIsOwned(std::string_view id, CharacterType character) {
    const auto key = OwnedCostumesKey(character);
    return key && Contains(Split(GetString(*key, StartingCostume(character)), ","), id);
}

PlayerPrefStrings PlayerPrefsManager::AreaToStringUpgrades(KitArea area) {
    return ParseEnum<PlayerPrefStrings>(fmt::format("{}Upgrades", area)).value_or(PlayerPrefStrings{});
}
