#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Event.h"

/// The player's stored settings. A key keeps its type, and read as another gives the default. A write is readable at
/// once, and each frame's writes reach the disk together. Until it is opened the store lives in memory only.
class Store {
public:
    using Setting = std::variant<int, float, std::string>;

    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool Has(std::string_view key);
    static void Delete(std::string_view key);
    static void DeleteAll();
    static const std::map<std::string, Setting, std::less<>>& All();

    /// Asks that this frame's writes survive even a power cut.
    static void Flush();

    /// Raises an error when another copy of the game is using the folder.
    static void Open(const std::string& folder);
    /// Writes what changed, as one transaction. The game loop calls it at the end of each frame.
    static void Commit();
    static void Close();

    /// Raised the first time that progress cannot be written.
    static inline Event<> notSaving;
    /// Raised by `Commit` just before it writes to disk, with `All` as it is about to be written.
    static inline Event<> writing;
    /// Raised by `Commit` before it looks for changes: the last moment to add writes to this frame's transaction.
    static inline Event<> committing;
};
