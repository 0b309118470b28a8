#pragma once

#include <string>
#include <string_view>
#include <vector>

/// What text needs to know of its language. All texts are UTF-8.
class Unicode {
public:
    /// A tag such as "tr", "ja" or "zh-Hant". It decides capitals, line breaks and the forms of Han characters.
    static void SetLanguage(std::string_view tag);
    static const std::string& Language();

    static std::string UpperCase(std::string_view text);
    /// Malformed bytes become the replacement character.
    static std::u32string Decode(std::string_view text);
    /// For each character, whether a line may begin with it.
    static std::vector<bool> LineStarts(std::u32string_view text);
};
