#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <set>

#include "engine/platform/Store.h"

struct sqlite3;

/// The stored settings on disk: an SQLite database, its last good copy, and a lock against a second game.
class SaveFile {
public:
    using Settings = std::map<std::string, Store::Setting, std::less<>>;

    /// Raises an error when another copy of the game holds the folder.
    explicit SaveFile(const std::filesystem::path& folder);
    SaveFile(const SaveFile&) = delete;
    ~SaveFile();

    /// A damaged database is set aside, and the last good copy takes its place.
    Settings Load();
    /// Writes the `changed` keys, or deletes those that are not in `settings`: all of them, or none.
    bool Write(const Settings& settings, const std::set<std::string>& changed, bool durable);

private:
    enum class Outcome { Read, Absent, Damaged, Unavailable };

    static Outcome Read(const std::filesystem::path& file, bool frozen, Settings& settings);
    bool SetAside() const;
    /// A new save is made under another name by `make` and then renamed, so that it is whole or absent: one cut short
    /// by a kill would look damaged to the next launch.
    bool PutInPlace(const std::function<bool(const std::filesystem::path& draft)>& make) const;
    bool Connect();
    bool WriteSetting(const std::string& key, const Store::Setting* setting);
    void KeepCopy();

    std::filesystem::path path, copyPath;
    int lock = -1;
    sqlite3* database = nullptr;
    bool writable = true;
};
