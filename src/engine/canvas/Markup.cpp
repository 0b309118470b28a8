/*
 * Turns tagged text into plain characters with a style for each and the links' texts. The parser
 * eats its input from the front: a recognised tag changes the stack of open styles, and anything
 * else is appended in the style on top of that stack. Characters and styles grow together in one
 * place, so an index into one fits the other.
 */
#include "engine/canvas/Markup.h"

#include <charconv>

#include "engine/canvas/Unicode.h"
#include "engine/core/Error.h"
#include "engine/core/Strings.h"

namespace {

// Takes # and six or eight hex digits; alpha stays 1 when it is not given. "#FF8000" runs the loop
// three times and gives 1, 128 / 255 and 0.
std::optional<Color> ParseColour(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) {
        return std::nullopt;
    }
    Vec4 channels(1);
    for (int i = 0; 1 + 2 * i < Count(text); ++i) {
        const char* digits = text.data() + 1 + 2 * i;
        uint8_t channel = 0;
        if (std::from_chars(digits, digits + 2, channel, 16).ptr != digits + 2) {
            return std::nullopt;
        }
        channels[i] = channel / 255.0f;
    }
    return Color::From(channels);
}

class Parser {
public:
    explicit Parser(bool upperCase) : upperCase(upperCase) {}

    Markup Parse(std::string_view text) {
        while (!text.empty()) {
            const size_t close = text.find('>');
            if (text.front() == '<' && close != text.npos && Apply(text.substr(1, close - 1))) {
                text.remove_prefix(close + 1);
            } else {
                // The search starts at 1, so a '<' that opens no known tag is itself taken as
                // text. At least one character goes each time round, which is what ends the loop.
                const std::string_view plain = text.substr(0, text.find('<', 1));
                Append(plain);
                text.remove_prefix(plain.size());
            }
        }
        return std::move(markup);
    }

private:
    void Append(std::string_view plain) {
        markup.characters += Unicode::Decode(upperCase ? Unicode::UpperCase(plain) : plain);
        // New characters take the innermost open style. Sizing by the decoded characters, not the
        // bytes, keeps the two in step.
        markup.styles.resize(markup.characters.size(), open.back());
        if (open.back().link >= 0) {
            At(markup.links, open.back().link) += plain;
        }
    }

    /// False when it is no tag.
    bool Apply(std::string_view tag) {
        const std::string_view name = tag.substr(0, tag.find('='));
        // The min keeps a tag without '=' within bounds: for "u" the argument starts at 1, the
        // end, and is empty.
        const std::string_view argument = tag.substr(std::min(name.size() + 1, tag.size()));
        if (name == "br") {
            Append("\n");
            return true;
        }
        if (name == "/color" || name == "/size" || name == "/u" || name == "/link") {
            // A closing tag drops the latest style whatever opened it. The bottom one stays, so a
            // stray closing tag is harmless and open.back() exists.
            open.resize(std::max<size_t>(open.size() - 1, 1));
            return true;
        }
        // Starting from a copy of the current style lets nested tags add up: a size inside a
        // colour keeps the colour.
        Markup::Style style = open.back();
        const std::optional<float> percent = ParseFloat(argument.substr(0, argument.find('%')));
        if (name == "color" && ParseColour(argument)) {
            style.colour = *ParseColour(argument);
        } else if (name == "size" && argument.ends_with('%') && percent) {
            // "size=150%" gives a scale of 1.5. A nested size replaces the outer one and does not
            // multiply it.
            style.scale = *percent / 100;
        } else if (name == "u") {
            style.underlined = true;
        } else if (name == "link") {
            style.underlined = true;
            style.link = Count(markup.links);
            markup.links.emplace_back();
        } else {
            return false;
        }
        open.push_back(style);
        return true;
    }

    const bool upperCase;
    Markup markup;
    std::vector<Markup::Style> open{1};
};

}  // namespace

Markup Markup::Parse(std::string_view text, bool upperCase) {
    return Parser(upperCase).Parse(text);
}
