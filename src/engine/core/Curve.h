#pragma once

#include <vector>

class Value;

/// A value over time: cubic segments between keys, clamped outside them. With no key it is 0.
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;  ///< Slope. An infinite one holds the earlier key's value up to the later key.
        float outTangent = 0;
        float inWeight = 1.0f / 3;  ///< Length of the tangent's handle, as a share of the segment.
        float outWeight = 1.0f / 3;
    };

    static Curve Constant(float value);
    static Curve Linear(float startTime, float startValue, float endTime, float endValue);

    float Evaluate(float time) const;
    float EndTime() const { return keys.empty() ? 0 : keys.back().time; }
    void AddKey(Key key);

    std::vector<Key> keys;  ///< In order of time.
};

/// A number is a constant, `[[time, value], ...]` is joined by straight lines and `{smooth: [...]}` by eased ones that
/// never overshoot. A key may go on with its in and out tangents, then its in and out weights.
void Read(const Value& value, Curve& curve);
