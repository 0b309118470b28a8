#include "engine/assets/Archive.h"

#include <zip.h>

#include <ctime>
#include <memory>

#include "engine/core/Error.h"

namespace {

constexpr int quickestCompression = 1;

bool AlreadyHolds(const std::string& path, const std::vector<Archive::Entry>& entries) try {
    const Archive existing(path);
    bool same = existing.EntryCount() == entries.size();
    for (size_t i = 0; same && i < entries.size(); ++i) {
        same = existing.EntryName(i) == entries[i].name && existing.Read(i) == entries[i].bytes;
    }
    return same;
} catch (const Error&) {
    return false;
}

}  // namespace

void Archive::Write(const std::string& path, const std::vector<Entry>& entries) {
    if (entries.empty()) {
        throw Error("{} would be empty", path);
    }
    // Comparing is several times quicker than compressing, and most bakes change one bundle.
    if (AlreadyHolds(path, entries)) {
        return;
    }
    std::tm midday{.tm_hour = 12, .tm_mday = 1, .tm_year = 100};
    const time_t fixedTime = std::mktime(&midday);  // Zip keeps local time, so this is the same in every zone.

    zip* file = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    bool written = file != nullptr;
    for (size_t i = 0; written && i < entries.size(); ++i) {
        zip_source_t* source = zip_source_buffer(file, entries[i].bytes.data(), entries[i].bytes.size(), 0);
        written = source && zip_file_add(file, entries[i].name.c_str(), source, ZIP_FL_ENC_UTF_8) >= 0 &&
                  zip_set_file_compression(file, i, ZIP_CM_DEFLATE, quickestCompression) == 0 &&
                  zip_file_set_mtime(file, i, fixedTime, 0) == 0;
    }
    if (!written || zip_close(file) != 0) {
        zip_discard(file);
        throw Error("{} could not be written", path);
    }
}

Archive::Archive(std::string filePath) : path(std::move(filePath)) {
    int problem = 0;
    file = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &problem);
    if (problem == ZIP_ER_NOENT) {
        throw Error("The game file {} is missing.", path);
    }
    if (!file || EntryCount() == 0) {
        zip_discard(file);
        RaiseDamaged();
    }
}

Archive::~Archive() {
    zip_discard(file);
}

size_t Archive::EntryCount() const {
    return static_cast<size_t>(zip_get_num_entries(file, 0));
}

std::string Archive::EntryName(size_t index) const {
    const char* name = zip_get_name(file, index, ZIP_FL_ENC_RAW);
    if (!name) {
        RaiseDamaged();
    }
    return name;
}

std::vector<uint8_t> Archive::Read(size_t index) const {
    constexpr zip_uint64_t largestEntry = 64 << 20;
    zip_stat_t facts;
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> entry(zip_fopen_index(file, index, 0), zip_fclose);
    if (!entry || zip_stat_index(file, index, 0, &facts) != 0 || facts.size > largestEntry) {
        RaiseDamaged();
    }
    // The checksum is tested by the read that finds the end.
    std::vector<uint8_t> bytes(facts.size);
    uint8_t beyond = 0;
    if (zip_fread(entry.get(), bytes.data(), bytes.size()) != std::ssize(bytes) ||
        zip_fread(entry.get(), &beyond, 1) != 0) {
        RaiseDamaged();
    }
    return bytes;
}

void Archive::RaiseDamaged() const {
    throw Error("The game file {} is damaged.", path);
}
