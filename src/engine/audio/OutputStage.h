#pragma once

#include <array>
#include <atomic>
#include <span>

/// The last stage of the mix, after the mixer and before the speakers or a recording: a fixed gain that brings the mix
/// to the loudness of other games, and a limiter that holds its true peak, the peak between the samples too, under a
/// ceiling. The limiter looks a little ahead, so what comes out lags what goes in by `delayFrames`.
class OutputStage {
public:
    static constexpr int delayFrames = 128;  ///< 2.9 ms at the mixer's rate.

    /// `gain` as a factor, `ceiling` as an amplitude.
    OutputStage(float gain, float ceiling);
    /// Interleaved stereo, in place.
    void Process(std::span<float> stereo);
    /// The gain glides there within about a second, so that a change is not heard as a step. Safe on any thread.
    void SetGain(float wanted) { wantedGain = wanted; }

private:
    static constexpr int taps = 12;  ///< Of the filter that finds the peaks between the samples.
    /// The peak between two frames is found this many frames after the later of them is in.
    static constexpr int peakDelay = taps / 2 - 1;
    /// Frames over which the limiter closes before a peak.
    static constexpr int lookahead = delayFrames - peakDelay;
    static constexpr int ring = 256;  ///< Frames kept, a power of two above `delayFrames`.
    static_assert(ring > delayFrames + taps);

    /// The highest the signal goes from frame `from` to the next, at the samples and between them.
    float PeakAfter(long long from) const;
    static int At(long long frame) { return static_cast<int>(frame & (ring - 1)); }

    std::atomic<float> wantedGain;
    float gain;
    float ceiling;
    float glide;    ///< The share of the way to the wanted gain that the gain goes each frame.
    float release;  ///< The share of the way back to no cut that the limiter goes each frame.
    std::array<std::array<float, taps>, 3> between{};  ///< The filter for a quarter, a half and three quarters.
    std::array<std::array<float, ring>, 2> input{};    ///< After the gain.
    std::array<float, ring>
        allowed{};                  ///< The largest factor that keeps each frame and its two sides under the ceiling.
    std::array<float, ring> cut{};  ///< The factor after the hold and the release, before the smoothing.
    long long frames = 0;           ///< Taken in so far.
    float lastPeak = 0;
    float released = 1;
    double cutSum = lookahead;  ///< Of the last `lookahead` cuts.
};
