#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Value.h"

/// What `Audio::Play` finds by name, in the resources.
class SoundEvent final : public Asset {
public:
    NESTED_ENUM(Order, Random, Series);

    /// A recording in any format that libsndfile reads.
    struct Variation {
        static void Describe(Schema<Variation>& schema);

        Value data;
        float seconds = 0;
    };

    static void Describe(Schema<SoundEvent>& schema);

    std::string category = "SFX";
    std::vector<Variation> variations;
    /// `Random` never repeats the last one; `Series` steps on, and stays on its last until it is restarted.
    Order order = Order::Random;
    bool loop = false;  ///< A loop plays once at a time for each object.
    float volume = 1;
    float pitchSpread = 0;           ///< Each play is up to this share higher or lower.
    float minInterval = 0;           ///< Real seconds.
    int maxVoices = 4;               ///< Beyond this the oldest gives way.
    std::vector<std::string> stops;  ///< It never stops itself, so rivals can share one list.
};
