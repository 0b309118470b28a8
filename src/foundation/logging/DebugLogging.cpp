/*
 * Passes messages to the engine's log as information, warnings or errors, and drops them unless
 * DebugType is Console, which is looked at on each call and so can be switched at any time.
 */
#include "foundation/logging/DebugLogging.h"

#include "engine/core/Log.h"

namespace {

void Write(DebugLogging::DebugTypes type, LogKind kind, std::string_view text) {
    if (type == DebugLogging::DebugTypes::Console) {
        Log::Write(kind, text);
    }
}

}  // namespace

void DebugLogging::Log(std::string_view text) const {
    Write(DebugType, LogKind::Info, text);
}

void DebugLogging::LogWarning(std::string_view text) const {
    Write(DebugType, LogKind::Warning, text);
}

void DebugLogging::LogError(std::string_view text) const {
    Write(DebugType, LogKind::Error, text);
}
