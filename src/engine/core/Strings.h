#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Text helpers. None of them depends on the locale; case is ASCII only.

/// Cuts at each of the characters in `separators`. Empty pieces are kept.
std::vector<std::string> Split(std::string_view text, std::string_view separators);
std::vector<std::string> SplitNonEmpty(std::string_view text, std::string_view separators);
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

// The whole text must be the number, white space around it aside.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// A hash that is the same on every machine and in every run.
constexpr uint64_t HashText(std::string_view text, uint64_t hash = 14695981039346656037ull) {
    for (const char c : text) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    }
    return hash;
}

template <class List>
std::string Join(const List& items, std::string_view separator) {
    std::string text;
    std::string_view before;
    for (const auto& item : items) {
        text += fmt::format("{}{}", before, item);
        before = separator;
    }
    return text;
}
