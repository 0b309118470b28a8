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

fs::path Folders::UserData(const char* program) {
    // Worked out here and not by SDL, which gives no path at all when the folder cannot be created.
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    return (data && *data ? fs::path(data) : fs::path(home ? home : ".") / ".local" / "share") / program;
}
