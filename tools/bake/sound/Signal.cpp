/*
 * Holds the signal processing that the sound bakers share: unit conversions, a filter, mixing,
 * reverberation, loudness measures and the reading of recordings. A take is a list of signals, one
 * for each channel, and most functions change a signal in place. Loudness is measured in short
 * weighted blocks, from which one measure picks the loudest moment and the other averages what is
 * not silent. The reverberation feeds the dry sound to parallel combs and passes their sum through
 * diffusers in turn.
 */
#include "bake/sound/Signal.h"

#include <sndfile.h>

#include <numeric>

#include "engine/core/Math.h"

namespace {

constexpr float blockSeconds = 0.025f;

/// The mean power of each block, with the bass turned down and the treble up.
std::vector<double> WeightedPowers(const Take& take) {
    constexpr float trebleLift = 0.6f;
    const size_t block = SampleCount(blockSeconds);
    // The extra block takes the samples left over after the last full one. The first signal sets
    // the size, so no other may be longer.
    std::vector<double> powers(take.front().size() / block + 1);
    for (const Signal& signal : take) {
        // Filters carry state from sample to sample, so each channel starts with new ones.
        SweptFilter audible(SweptFilter::Pass::High, 70, 0.5f);
        SweptFilter treble(SweptFilter::Pass::High, 1500, 0.5f);
        for (size_t i = 0; i < signal.size(); ++i) {
            const double heard = audible.Next(signal[i]) + trebleLift * treble.Next(signal[i]);
            powers[i / block] += heard * heard / static_cast<double>(block * take.size());
        }
    }
    return powers;
}

void AddComb(Signal& wet, const Signal& dry, size_t delay, float decaySeconds) {
    constexpr float brightness = 0.6f;
    // The loss for one trip round the line, chosen to add up to 60 decibels over the decay. A
    // delay of 0.03 seconds and a decay of 1.5 give -1.2 decibels, a factor of about 0.87.
    const float feedback = FromDecibels(-60 * static_cast<float>(delay) / samplesPerSecond / decaySeconds);
    Signal line(delay);
    float dulled = 0;
    for (size_t i = 0, head = 0; i < wet.size(); ++i, head = head + 1 == delay ? 0 : head + 1) {
        // Read before the slot is overwritten, so the first echo comes a full delay late and no
        // dry sound gets into `wet`.
        wet[i] += line[head];
        // A gentle low-pass inside the loop: treble loses more on each trip, as it does in a room.
        dulled += brightness * (line[head] - dulled);
        line[head] = (i < dry.size() ? dry[i] : 0) + dulled * feedback;
    }
}

void Diffuse(Signal& signal, size_t delay) {
    constexpr float feedback = 0.6f;
    Signal line(delay);
    for (size_t i = 0, head = 0; i < signal.size(); ++i, head = head + 1 == delay ? 0 : head + 1) {
        const float delayed = line[head];
        line[head] = signal[i] + feedback * delayed;
        // Uses the value just stored, which makes this an all-pass: it spreads echoes in time but
        // favours no pitch. A single 1 comes out as -0.6, then 0.64 and 0.384, one delay apart.
        signal[i] = delayed - feedback * line[head];
    }
}

}  // namespace

size_t SampleCount(double seconds) {
    // Negative times become 0 first, since a negative number has no meaningful size_t.
    return static_cast<size_t>(std::llround(std::max(seconds, 0.0) * samplesPerSecond));
}

float FromDecibels(float decibels) {
    return std::pow(10.0f, decibels / 20);
}

float FromSemitones(float semitones) {
    return std::exp2(semitones / 12);
}

SweptFilter::SweptFilter(Pass pass, float hertz, float resonance) : pass(pass), damping(1 / resonance) {
    Tune(hertz);
}

void SweptFilter::Tune(float hertz) {
    // The tangent grows without bound towards half the sample rate, so the pitch stops at 0.45 of
    // it. The states stay as they are, which lets a filter be retuned while it runs.
    warp = std::tan(pi * std::min(hertz / samplesPerSecond, 0.45f));
}

float SweptFilter::Next(float input) {
    // Keeps the states clear of denormal numbers, which are very slow, during silence.
    constexpr float bias = 1e-15f;
    // The high output depends on the band and low outputs of the same sample. This solves that
    // circle directly, without a sample of delay.
    const float high = (input + bias - (damping + warp) * bandState - lowState) / (1 + warp * (damping + warp));
    const float band = bandState + warp * high;
    const float low = lowState + warp * band;
    bandState = band + warp * high;
    lowState = low + warp * band;
    // The band is scaled so that its gain at the tuned pitch is 1 whatever the resonance.
    return pass == Pass::Low ? low : (pass == Pass::Band ? band * damping : high);
}

void MixInto(Signal& mix, const Signal& source, size_t at, float gain) {
    mix.resize(std::max(mix.size(), at + source.size()));
    for (size_t i = 0; i < source.size(); ++i) {
        mix[at + i] += source[i] * gain;
    }
}

void Amplify(Signal& signal, float gain) {
    for (float& sample : signal) {
        sample *= gain;
    }
}

void FadeOut(Signal& signal, float seconds) {
    const size_t count = std::min(SampleCount(seconds), signal.size());
    for (size_t i = 0; i < count; ++i) {
        // Counts back from the end, so the final sample gets the factor for 0. The signal keeps
        // its length.
        signal[signal.size() - 1 - i] *= SmoothStep(0, 1, static_cast<float>(i) / static_cast<float>(count));
    }
}

void Filter(Signal& signal, SweptFilter filter) {
    for (float& sample : signal) {
        sample = filter.Next(sample);
    }
}

void Fold(Signal& signal, size_t length) {
    for (size_t i = length; i < signal.size(); ++i) {
        // A tail longer than the loop wraps more than once: with a length of 10, samples 10 and 20
        // both land on 0. The length must not be 0.
        signal[i % length] += signal[i];
    }
    signal.resize(length);
}

Signal Reverberation(const Signal& dry, float seconds, bool rightSide) {
    // Primes, so that no two echoes line up.
    constexpr size_t combDelays[] = {1031, 1153, 1289, 1409, 1531, 1667, 1789, 1913};
    constexpr size_t diffuserDelays[] = {587, 401, 263, 113};
    constexpr float gain = 0.2f;
    // Slightly longer delays give the right side different echoes from the same input, which makes
    // the hall sound wide.
    const size_t skew = rightSide ? 38 : 0;
    Signal wet(dry.size() + SampleCount(seconds));
    for (const size_t delay : combDelays) {
        AddComb(wet, dry, delay + skew, seconds);
    }
    for (const size_t delay : diffuserDelays) {
        Diffuse(wet, delay + skew);
    }
    Filter(wet, {SweptFilter::Pass::High, 200});
    Amplify(wet, gain);
    return wet;
}

float Peak(const Signal& signal) {
    float peak = 0;
    for (const float sample : signal) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

float Peak(const Take& take) {
    float peak = 0;
    for (const Signal& signal : take) {
        peak = std::max(peak, Peak(signal));
    }
    return peak;
}

float PeakLoudness(const Take& take) {
    constexpr size_t blocksInWindow = 6;
    const std::vector<double> powers = WeightedPowers(take);
    double loudest = 0;
    for (size_t i = 0; i < powers.size(); ++i) {
        const auto window = std::span(powers).subspan(i, std::min(blocksInWindow, powers.size() - i));
        loudest = std::max(loudest, std::accumulate(window.begin(), window.end(), 0.0));
    }
    // Always divided by the full window of 0.15 seconds, so a shorter sound counts as quieter: two
    // blocks of power p give the root of p / 3.
    return static_cast<float>(std::sqrt(loudest / blocksInWindow));
}

float MeanLoudness(const Take& take) {
    constexpr double silenceShare = 0.001;
    std::vector<double> powers = WeightedPowers(take);
    const double gate = *std::max_element(powers.begin(), powers.end()) * silenceShare;
    // Drops blocks over 30 decibels below the loudest, so pauses do not lower the mean. The
    // loudest block always stays, even in pure silence, so the count below is not 0.
    std::erase_if(powers, [gate](double power) { return power < gate; });
    return static_cast<float>(std::sqrt(std::accumulate(powers.begin(), powers.end(), 0.0) / std::ssize(powers)));
}

Take ReadRecording(const std::string& path) {
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file) {
        // A file that cannot be opened gives a take without channels, which callers have to check
        // before using front().
        return {};
    }
    Signal interleaved(info.frames * info.channels);
    sf_read_float(file, interleaved.data(), std::ssize(interleaved));
    sf_close(file);
    Take take(info.channels);
    for (size_t i = 0; i < interleaved.size(); ++i) {
        take[i % info.channels].push_back(interleaved[i]);
    }
    return take;
}
