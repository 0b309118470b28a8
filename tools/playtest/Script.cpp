/*
 * Turns script text into commands, and a command's words into typed arguments. Parsing splits each
 * line into words, drops lines that have none, and stores with the rest where they came from. The
 * accessors convert a word only when asked, and raise a UsageError that quotes the word if it does
 * not fit. Arguments count from 0 after the command's name, so argument 0 is the second word.
 */
#include "playtest/Script.h"

#include "engine/core/Strings.h"

namespace {

/// Quotes may cover a whole word or a part of it.
std::vector<ScriptLine::Word> SplitWords(std::string_view line) {
    std::vector<ScriptLine::Word> words;
    bool inQuotes = false, inWord = false;
    for (const char c : line) {
        if (!inQuotes && (c == ' ' || c == '\t')) {
            inWord = false;
            continue;
        }
        // A # starts a comment only where a word would start, so a#b stays whole, and so does "#1"
        // in quotes.
        if (!inWord && c == '#') {
            break;
        }
        // A quote opens a word just as a letter does, so "" yields an empty word and not nothing.
        if (!std::exchange(inWord, true)) {
            words.emplace_back();
        }
        if (c == '"') {
            inQuotes = !inQuotes;
            words.back().quoted = true;
        } else {
            words.back().text += c;
        }
    }
    return words;
}

}  // namespace

std::vector<ScriptLine> ScriptLine::Parse(const std::string& script, const std::filesystem::path& file) {
    std::vector<ScriptLine> lines;
    int number = 0;
    for (const std::string& line : Split(script, "\n")) {
        ++number;
        if (std::vector<Word> words = SplitWords(Trim(line)); !words.empty()) {
            lines.push_back({std::move(words), file, fmt::format("{}:{}: {}", file.string(), number, Trim(line))});
        }
    }
    return lines;
}

float ScriptLine::Number(int argument) const {
    if (const std::optional<float> number = ParseFloat(Text(argument))) {
        return *number;
    }
    throw UsageError("'{}' is not a number", Text(argument));
}

Value ScriptLine::Typed(int argument) const {
    const Value word = Value::FromWord(Text(argument));
    // Quotes keep a number as text: 5 becomes a number, but "5" stays a string.
    return word.IsNumber() && !At(words, argument + 1).quoted ? word : Value(Text(argument));
}

int ScriptLine::Choice(int argument, std::initializer_list<std::string_view> choices) const {
    const auto found = std::find(choices.begin(), choices.end(), Text(argument));
    if (found == choices.end()) {
        throw UsageError("'{}' is not one of {}", Text(argument), Join(choices, " "));
    }
    return static_cast<int>(found - choices.begin());
}

ScriptLine ScriptLine::From(int argument) const {
    // The argument becomes the new line's name: From(0) of "a b c" is "b c". `where` still quotes
    // the whole original line, so messages point to what was written.
    return {{words.begin() + argument + 1, words.end()}, file, where};
}
