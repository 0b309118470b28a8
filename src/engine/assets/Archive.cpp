/*
 * Writes and reads zip files guarded by a checksum over the whole file. Write lays down the
 * entries with placeholder digits in the comment, closes the zip, and only then has the digits
 * replaced, since they cover all the bytes before them. The constructor compares that checksum
 * before the zip library opens the file, and Read then tests the entry's own checksum as it
 * unpacks it.
 */
#include "engine/assets/Archive.h"

#include <fmt/format.h>
#include <zip.h>
#include <zlib.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <memory>

#include "engine/core/Error.h"

namespace {

constexpr int quickestCompression = 1;

// The archive's comment, which ends the file: the checksum, in hex, of every byte before its digits.
constexpr std::string_view checksumLabel = "checksum ";
constexpr size_t checksumDigits = 8;

// Padded with zeros to the width that `checksumDigits` states: 0x1a2b becomes "00001a2b".
std::string ChecksumDigits(uLong checksum) {
    return fmt::format("{:08x}", checksum);
}

enum class Whole { yes, no, missing };

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

File Open(const std::string& path, const char* mode) {
    return {std::fopen(path.c_str(), mode), std::fclose};
}

/// The size of a file that is open (-1 when it is not), which is then read from the start.
long SizeOf(const File& file) {
    const long size = file && std::fseek(file.get(), 0, SEEK_END) == 0 ? std::ftell(file.get()) : -1;
    return size >= 0 && std::fseek(file.get(), 0, SEEK_SET) == 0 ? size : -1;
}

/// Reads the file through once, in pieces, so that a large bundle is never all in memory.
Whole IsWhole(const std::string& path) {
    const File file = Open(path, "rb");
    if (!file) {
        return errno == ENOENT ? Whole::missing : Whole::no;
    }
    const long size = SizeOf(file);
    if (size < static_cast<long>(checksumDigits)) {
        return Whole::no;
    }
    std::vector<uint8_t> piece(1 << 20);
    uLong checksum = crc32(0, nullptr, 0);
    // The last eight bytes are left out, as they hold the digits. A file of 2,500,000 bytes is
    // read in two full pieces and one of 402,840, which leaves the position at the digits for the
    // read below.
    for (size_t left = static_cast<size_t>(size) - checksumDigits; left > 0;) {
        const size_t wanted = std::min(left, piece.size());
        if (std::fread(piece.data(), 1, wanted, file.get()) != wanted) {
            return Whole::no;
        }
        checksum = crc32_z(checksum, piece.data(), wanted);
        left -= wanted;
    }
    std::string digits(checksumDigits, '\0');
    const bool read = std::fread(digits.data(), 1, digits.size(), file.get()) == digits.size();
    return read && digits == ChecksumDigits(checksum) ? Whole::yes : Whole::no;
}

// A missing or damaged file raises an error in here and so counts as different. Names, bytes and
// order must all agree.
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

bool SealFile(const std::string& path) {
    // This mode changes the file in place without emptying it.
    const File file = Open(path, "r+b");
    const long size = SizeOf(file);
    if (size < static_cast<long>(checksumDigits)) {
        return false;
    }
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    if (std::fread(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) {
        return false;
    }
    Archive::Seal(bytes);
    // Besides finding the digits, the seek is needed because C requires one between reading and
    // writing the same stream.
    return std::fseek(file.get(), size - static_cast<long>(checksumDigits), SEEK_SET) == 0 &&
           std::fwrite(bytes.data() + bytes.size() - checksumDigits, 1, checksumDigits, file.get()) == checksumDigits;
}

}  // namespace

void Archive::Write(const std::string& path, const std::vector<Entry>& entries) {
    // The constructor takes an archive without entries for a damaged one, so none is written.
    if (entries.empty()) {
        throw Error("{} would be empty", path);
    }
    // Comparing is several times quicker than compressing, and most bakes change one bundle.
    if (AlreadyHolds(path, entries)) {
        return;
    }
    // Noon on 1 January 2000, as years count from 1900 and months from 0.
    std::tm midday{.tm_hour = 12, .tm_mday = 1, .tm_year = 100};
    const time_t fixedTime = std::mktime(&midday);  // Zip keeps local time, so this is the same in every zone.

    zip* file = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    bool written = file != nullptr;
    for (size_t i = 0; written && i < entries.size(); ++i) {
        // The zip only borrows these bytes (the last 0 leaves their ownership here) and reads them
        // in zip_close, so `entries` must live until then.
        zip_source_t* source = zip_source_buffer(file, entries[i].bytes.data(), entries[i].bytes.size(), 0);
        // The archive starts out empty, so entry i gets index i.
        written = source && zip_file_add(file, entries[i].name.c_str(), source, ZIP_FL_ENC_UTF_8) >= 0 &&
                  zip_set_file_compression(file, i, ZIP_CM_DEFLATE, quickestCompression) == 0 &&
                  zip_file_set_mtime(file, i, fixedTime, 0) == 0;
    }
    // Digits to be overwritten once the rest of the file is known.
    const std::string comment = fmt::format("{}{}", checksumLabel, std::string(checksumDigits, '0'));
    // zip_close comes last in the chain, because it frees the handle when it succeeds. After a
    // failure at any step the handle is still there for zip_discard.
    written = written && zip_set_archive_comment(file, comment.data(), comment.size()) == 0 && zip_close(file) == 0;
    if (!written) {
        zip_discard(file);
    }
    if (!written || !SealFile(path)) {
        throw Error("{} could not be written", path);
    }
}

void Archive::Seal(std::span<uint8_t> bytes) {
    if (bytes.size() < checksumDigits) {
        return;
    }
    const size_t at = bytes.size() - checksumDigits;
    const std::string digits = ChecksumDigits(crc32_z(crc32(0, nullptr, 0), bytes.data(), at));
    std::copy(digits.begin(), digits.end(), bytes.begin() + static_cast<ptrdiff_t>(at));
}

Archive::Archive(std::string filePath) : path(std::move(filePath)) {
    const Whole whole = IsWhole(path);
    if (whole == Whole::missing) {
        throw Error("The game file {} is missing.", path);
    }
    if (whole == Whole::no) {
        RaiseDamaged();
    }
    file = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, nullptr);
    if (!file || EntryCount() == 0) {
        // A constructor that throws gets no destructor call, so the handle is released here.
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
    // The stated size sets the allocation below, so it is held to 64 MiB first.
    constexpr zip_uint64_t largestEntry = 64 << 20;
    zip_stat_t facts;
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> entry(zip_fopen_index(file, index, 0), zip_fclose);
    if (!entry || zip_stat_index(file, index, 0, &facts) != 0 || facts.size > largestEntry) {
        RaiseDamaged();
    }
    // The checksum is tested by the read that finds the end.
    std::vector<uint8_t> bytes(facts.size);
    // One byte more is asked for: 0 is the proper end, 1 means an entry longer than stated, and -1
    // an error such as a wrong checksum.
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
