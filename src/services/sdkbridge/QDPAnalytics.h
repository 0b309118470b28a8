#pragma once

#include <cstdint>
#include <string>

class Value;

/// The SDK's analytics.
class QDPAnalytics {
public:
    /// The destination of the game's own events.
    static constexpr int64_t gameTargets = 2;

    static void LogEvent(int64_t targets, const std::string& eventName, const Value& eventParams, bool timed,
                         bool internal);
};

/// The SDK's crash reports.
class QDPCrashTool {
public:
    static void AddBreadCrumb(const std::string& crumb);
};
