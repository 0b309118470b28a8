/*
 * Reads authored files into sources, each with a bundle, kind, name, body and hash, and finds them
 * again by any of the first three. Parse touches no shared state, so AddFolder runs it on many
 * threads; Add then stores the results one after another. Errors in content are gathered in
 * `problems` instead of stopping the load.
 */
#include "bake/SourceLibrary.h"

#include "bake/Files.h"
#include "bake/Parallel.h"
#include "bake/Yaml.h"
#include "engine/core/Strings.h"

namespace fs = std::filesystem;

uint64_t HashValue(const Value& value, uint64_t hash) {
    if (value.IsMap()) {
        for (const auto& [key, entry] : value.Entries()) {
            // The "{" and "[" before each entry and the mark at the end keep different shapes
            // apart, and the last mark also tells the text "1" from the number 1. Entries are
            // chained in order, so moving one changes the hash, while its line number does not.
            hash = HashValue(entry, HashText(key, HashText("{", hash)));
        }
    } else if (value.IsList()) {
        for (const Value& item : value.Items()) {
            hash = HashValue(item, HashText("[", hash));
        }
    } else {
        hash = HashText(value.ToString(), hash);
    }
    return HashText(value.IsText() ? "'" : ";", hash);
}

void SourceLibrary::AddFolder(const fs::path& contentFolder) {
    const fs::path folder = fs::canonical(contentFolder);
    std::vector<fs::path> paths = FilesAt(folder);
    // The first folder below the content folder names the bundle, so files that lie directly in
    // the content folder belong to none and are skipped. "shop/items.yaml" goes to the bundle
    // "shop".
    std::erase_if(paths, [&](const fs::path& path) { return path.parent_path() == folder; });

    std::vector<File> files(paths.size());
    InParallel(paths.size(), [&](size_t i) {
        const fs::path inside = paths[i].lexically_relative(folder);
        files[i] = Parse(*inside.begin(), folder.filename() / inside, ReadFile(paths[i]));
    });
    // Added in the order of the paths, not in the order the threads finished, because the first of
    // two sources with the same name is the one that stays.
    for (File& file : files) {
        Add(std::move(file));
    }
}

void SourceLibrary::AddFile(const std::string& bundle, const std::string& fileName, const std::string& text) {
    Add(Parse(bundle, fileName, text));
}

SourceLibrary::File SourceLibrary::Parse(const std::string& bundle, const std::string& fileName,
                                         const std::string& text) {
    const fs::path path = fileName;
    File file;
    try {
        if (path.extension() == ".yaml") {
            Value document = ParseYaml(text, fileName);
            for (auto& [key, body] : document.EditEntries()) {
                // Only the first space divides the key, so a name may have spaces of its own:
                // "template Gold Coin" is the kind "template" and the name "Gold Coin".
                const size_t space = key.find(' ');
                if (space == std::string::npos) {
                    body.Fail("'{}' should be a kind and a name, such as 'template Coin'", key);
                }
                file.sources.push_back({key.substr(0, space), key.substr(space + 1), bundle, std::move(body)});
            }
        } else if (Contains(std::array{".svg", ".tsv", ".txt"}, path.extension())) {
            file.sources.push_back({path.extension() == ".svg" ? "svg" : "text", path.stem(), bundle, text});
            file.sources.back().body.origin = StartOfFile(fileName);
        } else {
            throw Error("{}:1: content is written in .yaml, .svg, .tsv and .txt files", fileName);
        }
    } catch (const Error& error) {
        // Sources read before the faulty key stay in the file and are still hashed and added;
        // those after it are lost.
        file.problem = error.what();
    }
    for (Source& source : file.sources) {
        // The hash starts from the bundle, kind and name, so equal bodies under different names
        // still differ.
        source.hash = HashValue(source.body, HashText(fmt::format("{}/{}/{}", bundle, source.kind, source.name)));
    }
    return file;
}

void SourceLibrary::Add(File file) {
    if (!file.problem.empty()) {
        problems.push_back(file.problem);
    }
    for (Source& source : file.sources) {
        if (const std::vector<const Source*> twins = Select(source.bundle, source.kind, source.name); !twins.empty()) {
            problems.push_back(fmt::format("{}the bundle {} has two assets named '{}'; see also {}",
                                           source.body.Where(), source.bundle, source.name, twins[0]->body.Where()));
            continue;
        }
        sources.push_back(std::move(source));
        // The index points into `sources`. That holds because a deque does not move its elements
        // when it grows at the end; a vector would leave these pointers dangling.
        byName.emplace(sources.back().name, &sources.back());
    }
}

std::vector<const Source*> SourceLibrary::Select(std::string_view bundle, std::string_view kind,
                                                 std::string_view name) const {
    std::vector<const Source*> found;
    // Without a name the whole index is walked, so the results come in order of name, not in the
    // order they were added.
    const auto [first, last] = name.empty() ? std::pair(byName.begin(), byName.end()) : byName.equal_range(name);
    for (auto entry = first; entry != last; ++entry) {
        const Source& source = *entry->second;
        if ((bundle.empty() || source.bundle == bundle) && (kind.empty() || source.kind == kind)) {
            found.push_back(&source);
        }
    }
    return found;
}

uint64_t SourceLibrary::Fingerprint(const std::set<std::string>& queries) const {
    uint64_t hash = HashText("");
    // The set is sorted, so the order in which queries were made does not matter. Each must split
    // into a bundle, a kind and a name. A query that finds nothing adds nothing, and the hash
    // changes once it does find something.
    for (const std::string& query : queries) {
        const std::vector<std::string> parts = Split(query, "/");
        for (const Source* source : Select(parts[0], parts[1], parts[2])) {
            hash = HashText(fmt::format("{}{}", query, source->hash), hash);
        }
    }
    return hash;
}
