#pragma once

#include <string>

class Value;

/// Renders an event's parameters for the log. It is for reading, and is not what goes to the SDK.
class JsonUtils {
public:
    /// A map's scalars are all quoted, and a list's are bare.
    static std::string ToJsonString(const Value& parameters);
};
