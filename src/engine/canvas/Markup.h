#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

/// A text with its tags taken out. What is no known tag stays as it was written.
struct Markup {
    struct Style {
        std::optional<Color> colour;  ///< In place of the label's.
        float scale = 1;
        bool underlined = false;
        int link = -1;

        bool operator==(const Style&) const = default;
    };

    static Markup Parse(std::string_view text, bool upperCase);

    std::u32string characters;
    std::vector<Style> styles;       ///< One a character.
    std::vector<std::string> links;  ///< Each link's text, as written.
};
