/*
 * Logs each analytics event and crash breadcrumb and forwards it to the SDK, except for events
 * with one reserved name, which are dropped with a warning.
 */
#include "services/sdkbridge/QDPAnalytics.h"

#include "services/sdkbridge/QDPService.h"

namespace {

QDPService analytics("QDPAnalytics", "getAnalytics");
QDPService crashTool("QDPCrashTool", "getCrashTool");

}  // namespace

void QDPAnalytics::LogEvent(int64_t targets, const std::string& eventName, const Value& eventParams, bool timed,
                            bool internal) {
    Log::Info("QDPAnalytics::LogEvent:eventName=" + eventName);
    if (eventName == "ad_impression") {
        Log::Warning(
            "QDPAnalytics::LogEvent: eventName is ad_impression. This is a reserved event name and should not be used. "
            "It will not be sent.");
        return;
    }
    // The parameters travel as JSON text. A null value becomes an empty object, so the SDK
    // receives an object where there are no parameters.
    analytics.Call("logEvent", {targets, eventName, eventParams.IsNull() ? std::string("{}") : eventParams.ToJson(),
                                timed, internal});
}

void QDPCrashTool::AddBreadCrumb(const std::string& crumb) {
    Log::Info("QDPCrashTool::AddBreadCrumb:crumb=" + crumb);
    crashTool.Call("addBreadCrumb", {crumb});
}
