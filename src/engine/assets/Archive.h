#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct zip;

/// A zip file of named entries, each with a checksum. Every failure raises an error that names the file.
class Archive {
public:
    struct Entry {
        std::string name;
        std::vector<uint8_t> bytes;
    };

    /// The same entries always give the same bytes.
    static void Write(const std::string& path, const std::vector<Entry>& entries);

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
