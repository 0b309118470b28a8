/*
 * Keeps the settings in an SQLite database, with a lock on its folder and a second file that is
 * replaced only by a finished one. Load reads and checks the database, falls back on the copy,
 * then opens the connection that later writes share. Once `writable` is cleared, Connect opens
 * nothing new, and the settings that were read still reach the caller. The copy is renewed after a
 * load and again on destruction.
 */
#include "engine/platform/SaveFile.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace fs = std::filesystem;

namespace {

// The value column has no declared type, so SQLite keeps an integer, a real or a text as it was
// bound, and SettingAt can tell them apart.
constexpr const char* createSettings =
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID";

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

Statement Prepare(sqlite3* database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    return {statement, sqlite3_finalize};
}

bool Execute(sqlite3* database, const char* sql) {
    return sqlite3_exec(database, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::string TextAt(sqlite3_stmt* row, int column) {
    // The text is fetched before its byte count, because the fetch may convert the value and
    // change its length.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : "";
}

Store::Setting SettingAt(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER: return TruncateToInt(sqlite3_column_double(row, column));
        case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(row, column));
        default: return TextAt(row, column);
    }
}

}  // namespace

SaveFile::SaveFile(const fs::path& folder) : path(folder / "save.db"), copyPath(folder / "save.last-good.db") {
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    // The folder itself is locked, which works when it is read-only too, and ends with the process.
    lock = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Only a lock held elsewhere stops the game; a folder that cannot be opened or locked for
    // another reason does not.
    if (lock >= 0 && flock(lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(lock);
        throw Error("Another copy of the game is already running with the progress in {}.", folder.string());
    }
}

// The lock is released last, so no second game gets in while the copy is made and the database
// closes.
SaveFile::~SaveFile() {
    if (database) {
        KeepCopy();
        sqlite3_close(database);
    }
    close(lock);
}

SaveFile::Settings SaveFile::Load() {
    Settings settings;
    Outcome outcome = Read(path, false, settings);
    if (outcome == Outcome::Unavailable) {
        // Even reading needs a side file, which a full or read-only disk refuses.
        writable = false;
        outcome = Read(path, true, settings);
    }
    // A missing save is also looked for in the copy. On a first launch both are absent, and
    // Connect makes an empty database.
    if (outcome != Outcome::Read) {
        if (outcome == Outcome::Damaged) {
            Log::Warning("{} is damaged. It is set aside, and the last good copy is used.", path.string());
            writable = writable && SetAside();
        }
        if (Read(copyPath, true, settings) == Outcome::Read && writable) {
            // If this fails, `writable` keeps Connect from making an empty database, which the
            // next launch would read instead of the good copy.
            writable = PutInPlace([this](const fs::path& draft) {
                std::error_code problem;
                return fs::copy_file(copyPath, draft, problem);
            });
        }
    }
    if (Connect()) {
        KeepCopy();
    }
    return settings;
}

SaveFile::Outcome SaveFile::Read(const fs::path& file, bool frozen, Settings& settings) {
    settings.clear();
    if (access(file.c_str(), F_OK) != 0) {
        return Outcome::Absent;
    }
    sqlite3* source = nullptr;
    sqlite3_open_v2(file.c_str(), &source, frozen ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE,
                    frozen ? "unix-none" : nullptr);
    // Declared before the statements and so destroyed after them: sqlite3_close refuses while a
    // statement is not finalized.
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> closer(source, sqlite3_close);
    if (frozen) {
        Execute(source, "PRAGMA locking_mode = EXCLUSIVE");  // Keeps the journal's index in memory.
    }

    const Statement check = Prepare(source, "PRAGMA integrity_check");
    if (check && sqlite3_step(check.get()) == SQLITE_ROW) {
        if (TextAt(check.get(), 0) != "ok") {
            return Outcome::Damaged;
        }
        const Statement rows = Prepare(source, "SELECT key, value FROM settings");
        if (!rows) {
            return Outcome::Damaged;
        }
        while (sqlite3_step(rows.get()) == SQLITE_ROW) {
            settings[TextAt(rows.get(), 0)] = SettingAt(rows.get(), 1);
        }
        // The loop also ends on a read error; SQLITE_DONE means that no row is missing.
        if (sqlite3_errcode(source) == SQLITE_DONE) {
            return Outcome::Read;
        }
    }
    settings.clear();
    // Other codes, such as SQLITE_CANTOPEN or SQLITE_BUSY, do not show bad contents, so the file
    // is not reported as damaged.
    const bool broken = Contains(std::array{SQLITE_CORRUPT, SQLITE_NOTADB, SQLITE_ERROR}, sqlite3_errcode(source));
    return broken ? Outcome::Damaged : Outcome::Unavailable;
}

bool SaveFile::SetAside() const {
    std::string aside;
    std::error_code problem;
    for (int number = 1; aside.empty() || fs::exists(aside, problem); ++number) {
        aside = fmt::format("{}.damaged-{}", path.string(), number);
    }
    // The log may hold commits that the main file lacks, and SQLite finds it by name, so
    // save.db.damaged-1 gets save.db.damaged-1-wal. The main file moves last, and its result alone
    // is returned, since each call resets `problem`.
    fs::rename(path.string() + "-wal", aside + "-wal", problem);
    fs::remove(path.string() + "-shm", problem);
    fs::rename(path, aside, problem);
    return !problem;
}

bool SaveFile::PutInPlace(const std::function<bool(const fs::path& draft)>& make) const {
    const fs::path draft = path.string() + ".new";
    std::error_code problem;
    const auto removeDraft = [&] {
        fs::remove(draft, problem);
        fs::remove(draft.string() + "-journal", problem);
    };
    // copy_file refuses an existing target, so a draft left by a killed run has to go first.
    removeDraft();
    if (!make(draft)) {
        removeDraft();
        return false;
    }
    fs::rename(draft, path, problem);
    return !problem;
}

bool SaveFile::Connect() {
    const auto makeEmpty = [](const fs::path& draft) {
        sqlite3* empty = nullptr;
        sqlite3_open(draft.c_str(), &empty);
        const bool made = Execute(empty, createSettings);
        sqlite3_close(empty);
        return made;
    };
    if (!database && writable && (fs::exists(path) || PutInPlace(makeEmpty)) &&
        (sqlite3_open(path.c_str(), &database) != SQLITE_OK || !Execute(database, createSettings) ||
         !Execute(database, "PRAGMA journal_mode = WAL"))) {
        sqlite3_close(std::exchange(database, nullptr));
    }
    return database != nullptr;
}

bool SaveFile::Write(const Settings& settings, const std::set<std::string>& changed, bool durable) {
    if (!Connect()) {
        return false;
    }
    // In WAL mode NORMAL does not sync at each commit, so a power cut may lose the latest ones,
    // while FULL syncs every commit. The level cannot change inside a transaction, so it is set
    // before BEGIN.
    Execute(database, durable ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = NORMAL");
    const auto write = [&](const std::string& key) {
        const auto found = settings.find(key);
        return WriteSetting(key, found == settings.end() ? nullptr : &found->second);
    };
    if (Execute(database, "BEGIN") && std::all_of(changed.begin(), changed.end(), write) &&
        Execute(database, "COMMIT")) {
        return true;
    }
    // After a failed COMMIT the transaction may still be open, and the next BEGIN would then fail.
    Execute(database, "ROLLBACK");
    return false;
}

bool SaveFile::WriteSetting(const std::string& key, const Store::Setting* setting) {
    const Statement statement =
        Prepare(database, setting ? "REPLACE INTO settings VALUES (?1, ?2)" : "DELETE FROM settings WHERE key = ?1");
    sqlite3_bind_text(statement.get(), 1, key.data(), Count(key), SQLITE_STATIC);
    // std::get_if gives null for a null `setting`, so a deletion binds only the key.
    if (const int* whole = std::get_if<int>(setting)) {
        sqlite3_bind_int(statement.get(), 2, *whole);
    } else if (const float* real = std::get_if<float>(setting)) {
        sqlite3_bind_double(statement.get(), 2, *real);
    } else if (const std::string* text = std::get_if<std::string>(setting)) {
        sqlite3_bind_text(statement.get(), 2, text->data(), Count(*text), SQLITE_STATIC);
    }
    return sqlite3_step(statement.get()) == SQLITE_DONE;
}

void SaveFile::KeepCopy() {
    const std::string draft = copyPath.string() + ".new";
    std::error_code ignored;
    // VACUUM INTO refuses a file that already has content.
    fs::remove(draft, ignored);
    const Statement statement = Prepare(database, "VACUUM INTO ?1");
    sqlite3_bind_text(statement.get(), 1, draft.data(), Count(draft), SQLITE_STATIC);
    if (sqlite3_step(statement.get()) == SQLITE_DONE) {
        fs::rename(draft, copyPath, ignored);
    }
}
