#pragma once

#include <filesystem>

/// Where things are on this machine.
class Folders {
public:
    /// The folder that the running program is in.
    static std::filesystem::path Program();
    /// The baked content: beside the program, or where installing puts it.
    static std::filesystem::path Content();
    /// Where a program keeps the player's own files. It follows XDG_DATA_HOME.
    static std::filesystem::path UserData(const char* program);
};
