#pragma once

class Value;

/// Two limits, authored as `[min, max]`.
struct RangeOfFloats {
    float Min = 0;
    float Max = 0;
};

void Read(const Value& value, RangeOfFloats& range);
