/*
 * Reads clips from documents and samples them at a given time. A clip applies its tracks in list
 * order to an array of channel values that the caller owns, and each track eases between the two
 * keys around that time. Sampling leaves the clip itself unchanged.
 */
#include "engine/animation/AnimationClip.h"

namespace {

float Bounce(float t) {
    // Four arcs, each half as wide as the one before it.
    constexpr float span = 2.75f;
    const float x = t * span;
    // A parabola that is 1 at both ends of its arc: arc(1.5, 0.5) gives 1 at x = 1 and x = 2, and
    // 0.75 between them. So neighbouring arcs meet without a jump.
    const auto arc = [x](float middle, float halfWidth) {
        return 1 + (x - middle) * (x - middle) - halfWidth * halfWidth;
    };
    return x < 1 ? arc(0, 1) : x < 2 ? arc(1.5f, 0.5f) : x < 2.5f ? arc(2.25f, 0.25f) : arc(2.625f, 0.125f);
}

float Eased(KeyEase ease, float t) {
    constexpr float overshoot = 1.7f;
    const float left = 1 - t;
    switch (ease) {
        case KeyEase::step: return 0;
        case KeyEase::in: return t * t;
        case KeyEase::out: return 1 - left * left * left;
        case KeyEase::inout: return t * t * (3 - 2 * t);
        // Overshoots before it settles: t = 0.5 gives 1 - 0.25 * (1.35 - 1.7) = 1.0875.
        case KeyEase::back: return 1 - left * left * ((overshoot + 1) * left - overshoot);
        case KeyEase::elastic: return 1 - left * std::exp(-4 * t) * std::cos(5 * pi * t);
        case KeyEase::bounce: return Bounce(t);
        default: return t;
    }
}

AnimationClip::Track ReadTrack(const Value& document) {
    return {document.Get("channel", 0), document.Get("lanes", Vec4(1)), document.Get("adds", false),
            document.Require("keys").Unpack<AnimationClip::Key>()};
}

}  // namespace

Vec4 AnimationClip::Track::Sample(float seconds) const {
    if (keys.empty()) {
        return {};
    }
    if (seconds >= keys.back().time) {
        return keys.back().value;
    }
    // The first key strictly later than `seconds`, so the span below is above zero even where keys
    // share a time.
    const auto next = std::ranges::upper_bound(keys, seconds, {}, &Key::time);
    if (next == keys.begin()) {
        return next->value;
    }
    const Key& from = next[-1];
    const float span = next->time - from.time;
    const float t = (seconds - from.time) / span;
    if (next->ease != KeyEase::smooth) {
        return from.value + (next->value - from.value) * Eased(next->ease, t);
    }
    // Slopes are per second, hence the factor `span`. With equal values, slopes 1 and -1 and a
    // span of 2, the middle rises by 1 * 0.5 = 0.5.
    const Vec4 bulge = (from.slope * (1 - t) - next->slope * t) * (span * t * (1 - t));
    return from.value + (next->value - from.value) * Eased(KeyEase::inout, t) + bulge;
}

void AnimationClip::Sample(float seconds, std::span<Vec4> values) const {
    for (const Track& track : tracks) {
        Vec4& value = values[track.channel];
        // With lanes (1, 0, 0, 0), a held (5, 6, 7, 8) and a sample of 2 in the first lane give
        // (2, 6, 7, 8), or (7, 6, 7, 8) when the track adds.
        value = (track.adds ? value : value * (1.0f - track.lanes)) + track.Sample(seconds) * track.lanes;
    }
}

void Read(const Value& document, AnimationClip& clip) {
    clip.length = document.Require("length").Float();
    clip.loop = document.Get("loop", false);
    for (const Value& track : document["tracks"].Items()) {
        clip.tracks.push_back(ReadTrack(track));
    }
    for (const Value& event : document["events"].Items()) {
        clip.events.push_back({event[0].Float(), event[1].Text(), {event[2]}});
    }
    if (document.Has("motion")) {
        clip.motion = ReadTrack(document["motion"]);
    }
}
