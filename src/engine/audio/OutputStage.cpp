#include "engine/audio/OutputStage.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/Audio.h"

namespace {

/// The share of the way that an exponential glide of that time constant goes in one frame.
float StepOf(double seconds) {
    return static_cast<float>(1 - std::exp(-1 / (seconds * Audio::sampleRate)));
}

}  // namespace

OutputStage::OutputStage(float gain, float ceiling)
    : wantedGain(gain), gain(gain), ceiling(ceiling), glide(StepOf(0.25)), release(StepOf(0.2)) {
    // A windowed sinc for each point between two frames, the earlier of which is at tap `peakDelay`.
    for (size_t point = 0; point < between.size(); ++point) {
        const double offset = double(point + 1) / 4;
        double sum = 0;
        for (int tap = 0; tap < taps; ++tap) {
            const double x = offset - (tap - peakDelay);
            const double sinc = std::abs(x) < 1e-9 ? 1 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
            const double window = 0.5 + 0.5 * std::cos(std::numbers::pi * x / (taps / 2.0));
            between[point][tap] = static_cast<float>(sinc * window);
            sum += sinc * window;
        }
        for (float& coefficient : between[point]) {
            coefficient = static_cast<float>(coefficient / sum);
        }
    }
    allowed.fill(1);
    cut.fill(1);
}

float OutputStage::PeakAfter(long long from) const {
    float peak = 0;
    for (const auto& side : input) {
        peak = std::max({peak, std::abs(side[At(from)]), std::abs(side[At(from + 1)])});
        for (const auto& filter : between) {
            float value = 0;
            for (int tap = 0; tap < taps; ++tap) {
                value += filter[tap] * side[At(from - peakDelay + tap)];
            }
            peak = std::max(peak, std::abs(value));
        }
    }
    return peak;
}

void OutputStage::Process(std::span<float> stereo) {
    const float wanted = wantedGain;
    for (size_t at = 0; at + 1 < stereo.size(); at += 2) {
        gain += (wanted - gain) * glide;
        const long long frame = frames++;
        input[0][At(frame)] = stereo[at] * gain;
        input[1][At(frame)] = stereo[at + 1] * gain;

        // A frame may go as high as the peaks on both of its sides allow.
        const long long checked = frame - peakDelay - 1;
        const float peak = PeakAfter(checked);
        allowed[At(checked)] = std::min(1.0f, ceiling / std::max({lastPeak, peak, 1e-9f}));
        lastPeak = peak;

        // Hold the deepest cut that any frame within the look-ahead needs, let go of it slowly, and close over the
        // look-ahead: every factor in the smoothing's span is under the one that the frame coming out needs.
        const long long held = checked - lookahead + 1;
        float needed = 1;
        for (long long ahead = held; ahead <= checked; ++ahead) {
            needed = std::min(needed, allowed[At(ahead)]);
        }
        released = needed < released ? needed : released + (needed - released) * release;
        cutSum += released - cut[At(held - lookahead)];
        cut[At(held)] = released;

        const float factor = std::min(1.0f, static_cast<float>(cutSum / lookahead));
        stereo[at] = input[0][At(held)] * factor;
        stereo[at + 1] = input[1][At(held)] * factor;
    }
}
