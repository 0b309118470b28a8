/*
 * Turns a time into a colour by blending the two keys around it. Evaluate relies on the order of
 * time that Read leaves the keys in.
 */
#include "engine/render/Gradient.h"

#include "engine/core/Value.h"

Color Gradient::Evaluate(float time) const {
    if (keys.empty()) {
        return Color::White();
    }
    // Finds the first key later than `time`, so the two that are blended differ in time. With keys
    // at 0, 0.5 and 1, a time of 0.25 blends the first two equally.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin() || next == keys.end()) {
        return (next == keys.begin() ? keys.front() : keys.back()).colour;
    }
    const Key& previous = *std::prev(next);
    return Lerp(previous.colour, next->colour, InverseLerp(previous.time, next->time, time));
}

void Read(const Value& value, Gradient& gradient) {
    gradient.keys.clear();
    if (value.IsText()) {
        gradient.keys.push_back({0, value.As<Color>()});
        return;
    }
    // Three colours give 1 / 2, so keys at 0, 0.5 and 1. The lower limit of 1 keeps a single
    // colour from dividing by zero.
    const float spacing = 1.0f / static_cast<float>(std::max(Count(value.Items()) - 1, 1));
    for (const Value& item : value.Items()) {
        if (item.IsText()) {
            gradient.keys.push_back({spacing * static_cast<float>(gradient.keys.size()), item.As<Color>()});
        } else if (item.Items().size() == 2) {
            gradient.keys.push_back({item.Items()[0].Float(), item.Items()[1].As<Color>()});
        } else {
            item.Fail("expected a colour, or [time, colour]");
        }
    }
    // Stable, so that two keys at one time keep their written order and make a sharp step.
    std::ranges::stable_sort(gradient.keys, {}, &Gradient::Key::time);
}
