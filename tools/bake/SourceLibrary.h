#pragma once

#include <deque>
#include <filesystem>

#include "bake/Baker.h"

/// All authored content, parsed.
class SourceLibrary {
public:
    /// Reads every file below each bundle's folder.
    void AddFolder(const std::filesystem::path& contentFolder);
    /// The file's ending says what it holds.
    void AddFile(const std::string& bundle, const std::string& fileName, const std::string& text);

    const std::deque<Source>& Sources() const { return sources; }
    /// An empty bundle, kind or name matches any.
    std::vector<const Source*> Select(std::string_view bundle, std::string_view kind, std::string_view name) const;
    /// Changes whenever what a context's queries would find changes.
    uint64_t Fingerprint(const std::set<std::string>& queries) const;

    std::vector<std::string> problems;

private:
    struct File {
        std::vector<Source> sources;
        std::string problem;
    };

    static File Parse(const std::string& bundle, const std::string& fileName, const std::string& text);
    void Add(File file);

    std::deque<Source> sources;
    std::multimap<std::string, const Source*, std::less<>> byName;
};

/// A hash of a value's content, wherever it was written.
uint64_t HashValue(const Value& value, uint64_t hash);
