#include "engine/platform/Folders.h"

namespace fs = std::filesystem;

fs::path Folders::Program() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

fs::path Folders::Content() {
    const fs::path beside = Program() / "data";
    const fs::path installed = Program().parent_path() / "share" / "wildtrail";
    return !fs::exists(beside) && fs::exists(installed) ? installed : beside;
}
