#pragma once

#include <string_view>

/// A log channel that its owner can silence.
class DebugLogging {
public:
    enum class DebugTypes { None, Console, OnScreen };

    explicit DebugLogging(DebugTypes type) : DebugType(type) {}

    void Log(std::string_view text) const;
    void LogWarning(std::string_view text) const;
    void LogError(std::string_view text) const;

    DebugTypes DebugType;  ///< Only `Console` writes anything.
};
