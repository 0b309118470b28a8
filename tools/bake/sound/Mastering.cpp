/*
 * Turns raw takes into the variations of a sound event. Each take is checked for sound, mastered
 * in place and then encoded. Mastering filters first and then folds or trims, because loudness and
 * peaks have to be measured on the samples that remain. The gain follows, and the soft ceiling
 * comes last since it depends on the final level.
 */
#include "bake/sound/Mastering.h"

#include "bake/sound/Vorbis.h"

namespace {

/// No recording goes beyond this, which leaves room for several at once.
constexpr float ceiling = 0.5f;

void TrimTail(Take& take) {
    constexpr float fadeSeconds = 0.02f;
    const float audible = Peak(take.front()) * FromDecibels(-50);
    const auto last = std::find_if(take.front().rbegin(), take.front().rend(),
                                   [audible](float sample) { return std::abs(sample) > audible; });
    // The reverse iterator makes this count the samples up to and including the last audible one.
    // The fade then covers only what follows it.
    const size_t length = take.front().rend() - last + SampleCount(fadeSeconds);
    for (Signal& signal : take) {
        signal.resize(length);
        FadeOut(signal, fadeSeconds);
    }
}

/// Rounds off the few peaks that near the ceiling, and leaves the rest alone.
void SoftenPeaks(Signal& signal) {
    // With a ceiling of 0.5 the knee is 0.35. A peak of 0.65, the highest that the gain in Master
    // allows, comes out at 0.35 + 0.15 * tanh(2), about 0.495.
    constexpr float knee = 0.7f * ceiling;
    for (float& sample : signal) {
        if (const float over = std::abs(sample) - knee; over > 0) {
            sample = std::copysign(knee + (ceiling - knee) * std::tanh(over / (ceiling - knee)), sample);
        }
    }
}

void Master(Take& take, float level, double loopSeconds) {
    constexpr float settleSeconds = 0.1f;
    for (Signal& signal : take) {
        // The added silence gives the filter time to ring out; in a loop that remainder is folded
        // onto the start.
        signal.resize(signal.size() + SampleCount(settleSeconds));
        Filter(signal, {SweptFilter::Pass::High, 35});
        if (loopSeconds > 0) {
            Fold(signal, SampleCount(loopSeconds));
        }
    }
    if (loopSeconds == 0) {
        TrimTail(take);
    }
    // A click cannot be made as loud as a tone: it stays quieter, where squashing it would spoil it.
    constexpr float mostOverCeiling = 1.3f;
    const float wanted = FromDecibels(level) / (loopSeconds > 0 ? MeanLoudness(take) : PeakLoudness(take));
    const float gain = std::min(wanted, mostOverCeiling * ceiling / std::max(Peak(take.front()), Peak(take.back())));
    for (Signal& signal : take) {
        Amplify(signal, gain);
        SoftenPeaks(signal);
    }
}

}  // namespace

Value MasterEvent(const Value& source, std::vector<Take> takes, float level, double loopSeconds) {
    Value event = Value::Map();
    for (const std::string_view field : {"category", "pitchSpread", "minInterval", "maxVoices", "stops"}) {
        if (source.Has(field)) {
            event.Set(field, source[field]);
        }
    }
    event.Set("loop", loopSeconds > 0);
    Value& variations = event.Set("variations", Value::List());
    for (Take& take : takes) {
        if (!(Peak(take.front()) > 0)) {
            source.Fail("this makes no sound");
        }
        Master(take, level, loopSeconds);
        // Read after Master, which changes the length.
        const double seconds = static_cast<double>(take.front().size()) / samplesPerSecond;
        variations.Add(Value::Map{{"data", EncodeVorbis(take)}, {"seconds", seconds}});
    }
    return event;
}
