#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

struct zip;

/// A zip file of named entries, each with a checksum, and a checksum of the whole file in the archive's comment, which
/// also catches damage where the zip reader looks for none (a field it ignores, the gaps between entries). Every
/// failure raises an error that names the file.
class Archive {
public:
    struct Entry {
        std::string name;
        std::vector<uint8_t> bytes;
    };

    /// The same entries always give the same bytes.
    static void Write(const std::string& path, const std::vector<Entry>& entries);
    /// Writes the checksum of the rest of the file into the end of a zip file written with its comment held open for
    /// it.
    static void Seal(std::span<uint8_t> bytes);

    explicit Archive(std::string path);
    Archive(const Archive&) = delete;
    ~Archive();

    size_t EntryCount() const;
    std::string EntryName(size_t index) const;
    std::vector<uint8_t> Read(size_t index) const;

private:
    [[noreturn]] void RaiseDamaged() const;

    std::string path;
    zip* file = nullptr;
};
