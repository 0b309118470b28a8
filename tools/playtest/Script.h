#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/Value.h"

/// A script or a command line that makes no sense, as opposed to a game that misbehaves.
class UsageError : public Error {
public:
    using Error::Error;
};

/// A command found nothing to press, or waited in vain.
class GaveUp : public Error {
public:
    using Error::Error;
};

/// One command of a script.
struct ScriptLine {
    struct Word {
        std::string text;
        bool quoted = false;
    };

    static std::vector<ScriptLine> Parse(const std::string& script, const std::filesystem::path& file);

    const std::string& Name() const { return words.front().text; }
    int ArgumentCount() const { return Count(words) - 1; }
    const std::string& Text(int argument) const { return At(words, argument + 1).text; }
    float Number(int argument) const;
    /// A bare number is a number, and anything else a text.
    Value Typed(int argument) const;
    /// The position of the argument among `choices`.
    int Choice(int argument, std::initializer_list<std::string_view> choices) const;
    bool IsOn(int argument) const { return Choice(argument, {"off", "on"}) == 1; }
    /// The line that begins at the argument.
    ScriptLine From(int argument) const;

    std::vector<Word> words;
    std::filesystem::path file;
    std::string where;  ///< "file:line: text".
};
