#pragma once

#include <map>
#include <string>
#include <string_view>

#include "foundation/core/Enums.h"
#include "foundation/settings/PrefKeys.h"

/// The player's progress: a typed cache in front of the store, loaded once and written back as a whole.
///
/// The full write, `SaveToPlayerPrefs`, first takes in the live state of the owners that keep progress outside the
/// cache (the wallet, the chests, the missions), so that no write stores new goods beside an old balance. It puts the
/// cache into the store at once, and the store takes each frame's writes to the disk in one transaction at its end.
///
/// Outside a run every change of a frame reaches the disk in that transaction, whichever way it was made: a plain
/// setter, a setter's `saveImmediately` and the full write come to the same thing there.
/// A run holds its changes from `BeginRun` until `EndRun`, both called by the run alone. Inside it only the run's own
/// write moments store them: the full writes of the daily objective's completion, of a challenge's record, of a
/// tutorial step and of a focus loss, and that of the end of round, which banks the round's keys and earnings into
/// the player's progress and ends the hold.
class PlayerPrefsManager {
public:
    /// Migrates the keys of old versions, then fills the cache.
    static void SetStatesFromPlayerPrefs();
    /// Takes in the owners' progress, then writes every cached value. Does nothing before the cache is filled.
    static void SaveToPlayerPrefs();
    /// For progress held outside the cache: the end of the frame writes it, unless a run holds it.
    static void MarkChanged() { changed = true; }
    static void BeginRun() { runUnderWay = true; }
    /// The frame's changes, and those held since `BeginRun`, are written at the end of this frame.
    static void EndRun() { runUnderWay = false; }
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
};
