/*
 * Sends each line to up to three places in turn: the log file once it is open, stderr for anything
 * but Info if asked, and the subscribers. The state is static and unlocked, and the file sink is
 * spdlog's single-threaded kind, so writes must come from one thread.
 */
#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

namespace {

constexpr size_t fileLimitBytes = 512 * 1024;

std::unique_ptr<spdlog::logger> file;
bool echo = false;
bool raising = false;

spdlog::level::level_enum LevelOf(LogKind kind) {
    switch (kind) {
        case LogKind::Info: return spdlog::level::info;
        case LogKind::Warning: return spdlog::level::warn;
        default: return spdlog::level::err;
    }
}

}  // namespace

void Log::Write(LogKind kind, std::string_view text) {
    if (file) {
        file->log(LevelOf(kind), spdlog::string_view_t(text.data(), text.size()));
    }
    if (echo && kind != LogKind::Info) {
        fmt::print(stderr, "{}: {}\n", kind, text);
    }
    if (!raising) {
        // A handler that logs comes back into Write with this flag set, so its line cannot set off
        // another round of handlers.
        raising = true;
        Written().Raise(kind, text);
        raising = false;
    }
}

void Log::OpenFile(const std::string& path, bool echoProblems) {
    // Set before the attempt, so the warning about a failed file can itself reach stderr.
    echo = echoProblems;
    try {
        const auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_st>(path, fileLimitBytes, 1);
        file = std::make_unique<spdlog::logger>("game", sink);
        file->set_pattern("%Y-%m-%d %T.%e %l: %v");
        file->flush_on(spdlog::level::info);
        file->set_error_handler([](const std::string&) {});  // A full disk is the store's to report.
    } catch (const spdlog::spdlog_ex& error) {
        Warning("There will be no log file: {}", error.what());
    }
}

Event<LogKind, std::string_view>& Log::Written() {
    static auto* event = new Event<LogKind, std::string_view>;  // Never freed: statics may log as they go.
    return *event;
}
