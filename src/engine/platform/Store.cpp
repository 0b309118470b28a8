/*
 * Serves reads and writes from a map in memory and notes the changed keys in a set, which Commit
 * hands to the SaveFile. Without a file, Commit just forgets the changed keys. Open replaces the
 * whole map, so values set earlier are dropped.
 */
#include "engine/platform/Store.h"

#include "engine/core/Log.h"
#include "engine/platform/SaveFile.h"

namespace {

constexpr int commitsBetweenRetries = 300;

SaveFile::Settings settings;
std::set<std::string> changed;
std::unique_ptr<SaveFile> file;
bool flushAsked = false;
bool failureReported = false;
int commitsUntilRetry = 0;

template <class T>
const T* Find(std::string_view key) {
    const auto found = settings.find(key);
    return found == settings.end() ? nullptr : std::get_if<T>(&found->second);
}

void Set(std::string_view key, Store::Setting value) {
    const auto found = settings.find(key);
    // Setting an equal value costs no disk write. The variant compares the type too, so the int 1
    // replaces the float 1.
    if (found == settings.end() || found->second != value) {
        settings[*changed.emplace(key).first] = std::move(value);
    }
}

}  // namespace

int Store::GetInt(std::string_view key, int fallback) {
    const int* stored = Find<int>(key);
    return stored ? *stored : fallback;
}

float Store::GetFloat(std::string_view key, float fallback) {
    const float* stored = Find<float>(key);
    return stored ? *stored : fallback;
}

std::string Store::GetString(std::string_view key, std::string_view fallback) {
    const std::string* stored = Find<std::string>(key);
    return stored ? *stored : std::string(fallback);
}

void Store::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Store::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void Store::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

bool Store::Has(std::string_view key) {
    return settings.contains(key);
}

void Store::Delete(std::string_view key) {
    if (Has(key)) {
        // `key` may point into the very entry being erased, as it does from DeleteAll, so the
        // erase uses the copy in `changed`.
        settings.erase(*changed.emplace(key).first);
    }
}

void Store::DeleteAll() {
    while (!settings.empty()) {
        Delete(settings.begin()->first);
    }
}

const std::map<std::string, Store::Setting, std::less<>>& Store::All() {
    return settings;
}

void Store::Flush() {
    flushAsked = true;
}

void Store::Open(const std::string& folder) {
    // The new SaveFile is built while the old one still holds its lock, so reopening the same
    // folder needs Close first.
    file = std::make_unique<SaveFile>(folder);
    settings = file->Load();
    changed.clear();
}

void Store::Commit() {
    committing.Raise();
    const bool durable = std::exchange(flushAsked, false);
    // After a failure, 299 commits with changes are skipped and the 300th tries again; a flush
    // does not wait. The changed keys stay in the set meanwhile.
    if (changed.empty() || (!durable && --commitsUntilRetry > 0)) {
        return;
    }
    if (file) {
        writing.Raise();
    }
    if (!file || file->Write(settings, changed, durable)) {
        changed.clear();
        commitsUntilRetry = 0;
        return;
    }
    commitsUntilRetry = commitsBetweenRetries;
    if (!std::exchange(failureReported, true)) {
        Log::Warning("Progress is not being saved: the disk is full, or the data folder cannot be written.");
        notSaving.Raise();
    }
}

void Store::Close() {
    // The flush makes this last Commit ignore the retry countdown.
    Flush();
    Commit();
    file.reset();
}
