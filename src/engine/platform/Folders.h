#pragma once

#include <filesystem>

/// Where things are on this machine.
class Folders {
public:
    /// The folder that the running program is in.
    static std::filesystem::path Program();
    /// The baked content: beside the program, or where installing puts it.
    static std::filesystem::path Content();
};
