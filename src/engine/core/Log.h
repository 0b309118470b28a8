#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/NamedEnum.h"

/// `Exception` is an error that was raised and caught by the engine.
NAMED_ENUM(LogKind, Info, Warning, Error, Assert, Exception);

/// The game's log. Each level takes a plain text, or a format with its arguments.
class Log {
public:
    static void Write(LogKind kind, std::string_view text);

    static void Info(std::string_view text) { Write(LogKind::Info, text); }
    static void Warning(std::string_view text) { Write(LogKind::Warning, text); }
    static void Error(std::string_view text) { Write(LogKind::Error, text); }

    template <class First, class... Rest>
    static void Info(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
        Info(fmt::vformat(format, fmt::make_format_args(first, rest...)));
    }
    template <class First, class... Rest>
    static void Warning(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
        Warning(fmt::vformat(format, fmt::make_format_args(first, rest...)));
    }
    template <class First, class... Rest>
    static void Error(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
        Error(fmt::vformat(format, fmt::make_format_args(first, rest...)));
    }

    /// From now on lines also go to a size-limited file, and warnings and errors to the terminal if asked.
    static void OpenFile(const std::string& path, bool echoProblems);

    /// Raised for every line, at once. What a subscriber logs is written but not raised again.
    static Event<LogKind, std::string_view>& Written();
};
