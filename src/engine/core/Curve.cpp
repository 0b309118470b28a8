/*
 * Builds curves from authored data and evaluates them as cubic Bezier segments. Read derives
 * tangents from neighbouring keys, then lets authored ones replace them. Evaluate finds its
 * segment by binary search, so the keys must be in order of time; Read and AddKey keep that order,
 * and code that fills `keys` directly must too.
 */
#include "engine/core/Curve.h"

#include "engine/core/Value.h"

namespace {

float Bezier(float a, float b, float c, float d, float t) {
    const float s = 1 - t;
    return s * s * s * a + 3 * s * s * t * b + 3 * s * t * t * c + t * t * t * d;
}

/// The Bezier parameter at which a weighted segment has used up `share` of its time.
float ParameterAt(float share, float outWeight, float inWeight) {
    // Each halving keeps the half that holds the answer, which works because time rises with the
    // parameter while weights are within 0 to 1. After 22 the gap is about 0.0000002, close to
    // what a float can tell apart.
    constexpr int halvings = 22;
    float low = 0, high = 1;
    for (int i = 0; i < halvings; ++i) {
        const float middle = (low + high) / 2;
        (Bezier(0, outWeight, 1 - inWeight, 1, middle) < share ? low : high) = middle;
    }
    return (low + high) / 2;
}

float Slope(const Curve::Key& from, const Curve::Key& to) {
    // Two keys at one time form a jump, and get a flat slope instead of a division by zero.
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

void SetTangents(std::vector<Curve::Key>& keys, size_t i, bool smooth) {
    const float before = i > 0 ? Slope(keys[i - 1], keys[i]) : 0;
    const float after = i + 1 < keys.size() ? Slope(keys[i], keys[i + 1]) : 0;
    // The harmonic mean, and a flat tangent at a turn, keep a smooth curve between its keys.
    const float eased = before * after > 0 ? 2 * before * after / (before + after) : 0;
    keys[i].inTangent = smooth ? eased : before;
    keys[i].outTangent = smooth ? eased : after;
}

}  // namespace

Curve Curve::Constant(float value) {
    return {{{0, value}}};
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    const float slope = Slope({startTime, startValue}, {endTime, endValue});
    return {{{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}}};
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) {
        return 0;
    }
    const auto next =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    // The search finds the first key later than `time`. Of two keys at one time the second
    // therefore counts from that time on, and the segment used below never has a zero span.
    if (next == keys.begin() || next == keys.end()) {
        return next == keys.end() ? keys.back().value : keys.front().value;
    }
    const Key &from = *(next - 1), &to = *next;
    if (std::isinf(from.outTangent) || std::isinf(to.inTangent)) {
        return from.value;
    }
    const float span = to.time - from.time;
    float t = (time - from.time) / span;
    // With both weights at a third, time runs evenly with the parameter, and the search can be
    // skipped.
    if (from.outWeight != Key().outWeight || to.inWeight != Key().inWeight) {
        t = ParameterAt(t, from.outWeight, to.inWeight);
    }
    // Measured from the first key, so that a flat segment is exactly flat.
    const float rise = to.value - from.value;
    // A handle's height is slope times its length in time: slope 2, weight 1/3 and a span of 3
    // raise it by 2.
    return from.value +
           Bezier(0, from.outTangent * from.outWeight * span, rise - to.inTangent * to.inWeight * span, rise, t);
}

void Curve::AddKey(Key key) {
    // A key goes after those of the same time, so its value is the one that holds from there.
    keys.insert(std::find_if(keys.begin(), keys.end(), [&](const Key& k) { return k.time > key.time; }), key);
}

void Read(const Value& value, Curve& curve) {
    if (value.IsNumber()) {
        curve = Curve::Constant(value.Float());
        return;
    }
    const bool smooth = value.IsMap();
    const Value::List& authored = (smooth ? value.Require("smooth") : value).Items();
    curve.keys.clear();
    for (const Value& key : authored) {
        // Equal times pass, which lets a curve jump.
        if (!curve.keys.empty() && key[0].Float() < curve.EndTime()) {
            key.Fail("a curve's keys go in order of time");
        }
        curve.keys.push_back({key[0].Float(), key[1].Float()});
    }
    // A second pass, since a tangent needs the following key as well. Authored tangents do not
    // affect the neighbours, whose slopes come from times and values alone.
    for (size_t i = 0; i < authored.size(); ++i) {
        SetTangents(curve.keys, i, smooth);
        Curve::Key& key = curve.keys[i];
        float* const extras[] = {&key.inTangent, &key.outTangent, &key.inWeight, &key.outWeight};
        // Columns 2 to 5 replace the defaults in the order of `extras`; with more than that, At
        // throws.
        for (size_t column = 2; column < authored[i].Items().size(); ++column) {
            *At(extras, column - 2) = authored[i][column].Float();
        }
    }
}
