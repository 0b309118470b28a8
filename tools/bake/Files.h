#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// The checkout that this program was built from.
std::filesystem::path ProjectFolder();

std::string ReadFile(const std::filesystem::path& path);
/// Makes the folders on the way, and replaces the file in one step.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);
/// The file itself, or every file below the folder, sorted.
std::vector<std::filesystem::path> FilesAt(const std::filesystem::path& path);
