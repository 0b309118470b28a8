/*
 * Reads and replaces whole files, raising an error when that fails, and lists the files at a path
 * in a fixed order.
 */
#include "bake/Files.h"

#include <unistd.h>

#include <fstream>
#include <sstream>

#include "engine/core/Error.h"

namespace fs = std::filesystem;

fs::path ProjectFolder() {
    return PROJECT_FOLDER;
}

std::string ReadFile(const fs::path& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw Error("{} could not be read", path.string());
    }
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void WriteFile(const fs::path& path, std::string_view bytes) {
    // Made absolute first, because a bare file name has no parent folder.
    fs::create_directories(fs::absolute(path).parent_path());
    // The thread's id keeps parallel writers of one path from sharing a draft.
    const fs::path draft = fmt::format("{}.{}", path.string(), gettid());
    // Flushed here so that a failed write shows before the old file is replaced.
    if (!std::ofstream(draft, std::ios::binary).write(bytes.data(), std::ssize(bytes)).flush()) {
        throw Error("{} could not be written", path.string());
    }
    fs::rename(draft, path);
}

std::vector<fs::path> FilesAt(const fs::path& path) {
    if (!fs::is_directory(path)) {
        // A path that does not exist gives an empty list, not an error.
        return fs::exists(path) ? std::vector{path} : std::vector<fs::path>();
    }
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(path)) {
        if (entry.is_regular_file()) {
            files.push_back(entry.path());
        }
    }
    // Folders are walked in no particular order, and `HashCode` depends on it.
    std::sort(files.begin(), files.end());
    return files;
}
