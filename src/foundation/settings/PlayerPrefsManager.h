#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "foundation/core/Enums.h"
#include "foundation/settings/PrefKeys.h"

/// The player's progress: a typed cache in front of the store, loaded once and written back as a whole.
/// A setter's `saveImmediately` writes the whole cache.
///
/// Every full write first gathers the live state from its owners (`gathering`), so that no write carries an old
/// balance or chest beside new goods. Outside a run every change reaches the store by the end of its frame, in that
/// frame's transaction; inside one, the run's own moments write it.
class PlayerPrefsManager {
public:
    /// Owners of progress held outside the cache put it in here, with setters that do not save.
    static inline Event<> gathering;

    /// Migrates the keys of old versions, then fills the cache.
    static void SetStatesFromPlayerPrefs();
    /// Gathers, then writes every cached value. Does nothing before the cache is filled.
    static void SaveToPlayerPrefs();
    /// For progress held outside the cache: the end of the frame writes it, unless a run is under way.
    static void MarkChanged() { changed = true; }
    /// From the run's start until its earnings are banked, or it is left.
    static void SetRunUnderWay(bool underWay) { runUnderWay = underWay; }
    static bool RunUnderWay() { return runUnderWay; }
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
    static inline bool changed = false;
    static inline bool runUnderWay = false;
    static inline bool saving = false;
};
