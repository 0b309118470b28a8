#pragma once

#include <map>
#include <string>
#include <string_view>

#include "foundation/core/Enums.h"
#include "foundation/settings/PrefKeys.h"

/// The player's progress: a typed cache in front of the store, loaded once and written back as a whole.
/// A setter's `saveImmediately` writes the whole cache.
class PlayerPrefsManager {
public:
    /// Migrates the keys of old versions, then fills the cache.
    static void SetStatesFromPlayerPrefs();
    /// Does nothing before the cache is filled.
    static void SaveToPlayerPrefs();
    /// Erases all progress.
    static void ClearData();

    // For these a 0 or an empty text counts as unset: the default is returned, and takes its place in the cache.
    static int GetInt(PlayerPrefInts key, int defaultValue = 0);
    static std::string GetString(PlayerPrefStrings key, std::string_view defaultValue = {});
    static void SetInt(PlayerPrefInts key, int value, bool saveImmediately = false);
    static void SetString(PlayerPrefStrings key, std::string_view value, bool saveImmediately = false);

    // These are unset only when the store lacks the key.
    static int GetInt(PlayerPrefIntsWithStringKeys key, std::string_view keyEnd, int defaultValue = 0);
    static float GetFloat(PlayerPrefFloatsWithStringKeys key, std::string_view keyEnd, float defaultValue = 0);
    static void SetInt(PlayerPrefIntsWithStringKeys key, std::string_view keyEnd, int value,
                       bool saveImmediately = false);
    static void SetFloat(PlayerPrefFloatsWithStringKeys key, std::string_view keyEnd, float value,
                         bool saveImmediately = false);

    static void AddCostumeToPrefs(std::string_view id, CharacterType character);
    static bool CostumeIsOwned(std::string_view id, CharacterType character);
    static PlayerPrefStrings AreaToStringUpgrades(KitArea area);

private:
    static inline std::map<PlayerPrefInts, int> intData;
    static inline std::map<PlayerPrefStrings, std::string> stringData;
    static inline std::map<std::string, int> intStringKeyData;
    static inline std::map<std::string, float> floatStringKeyData;
    static inline bool initialised = false;
};
