#pragma once

#include <map>

#include "engine/core/Value.h"
#include "services/sdkbridge/SdkStandIn.h"

/// Keeps the analytics events that reach the SDK while it lives.
class AnalyticsRecorder {
public:
    AnalyticsRecorder() {
        SdkStandIn::eventLogged.Subscribe(this, [this](const std::string& name, const std::string& json) {
            events[name].push_back(Value::FromJson(json));
        });
    }
    ~AnalyticsRecorder() { SdkStandIn::eventLogged.Unsubscribe(this); }

    int CountOf(const std::string& name) { return Count(events[name]); }
    /// Raises an error when there was none.
    const Value& Last(const std::string& name) { return At(events[name], CountOf(name) - 1); }

private:
    std::map<std::string, std::vector<Value>> events;
};
