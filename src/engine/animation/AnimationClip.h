#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/NamedEnum.h"
#include "engine/scene/TypeInfo.h"

/// How a key is reached from the one before it. `smooth` follows the keys' slopes.
NAMED_ENUM(KeyEase, smooth, linear, step, in, out, inout, back, elastic, bounce);

/// Values over time for some of a controller's channels, and the events on the way.
struct AnimationClip {
    struct Key {
        float time = 0;
        KeyEase ease = KeyEase::smooth;
        Vec4 value;
        Vec4 slope;
    };

    struct Track {
        Vec4 Sample(float seconds) const;

        int channel = 0;
        Vec4 lanes{1};      ///< 1 for each part of the value that it drives, else 0.
        bool adds = false;  ///< To what the channel holds so far.
        std::vector<Key> keys;
    };

    struct Event {
        float time = 0;
        std::string method;
        Argument argument;
    };

    /// Changes the values, one a channel, that the tracks drive.
    void Sample(float seconds, std::span<Vec4> values) const;

    float length = 0;
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<Event> events;  ///< In order of time.
    Track motion;               ///< The root's offset and yaw. Without keys it stays where it is.
};

void Read(const Value& document, AnimationClip& clip);
