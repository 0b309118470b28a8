#pragma once

#include <string>
#include <vector>

#include "engine/audio/Audio.h"

/// One channel of sound at the mixer's rate.
using Signal = std::vector<float>;
/// One signal for mono, or two of the same length for stereo.
using Take = std::vector<Signal>;

constexpr float samplesPerSecond = Audio::sampleRate;

size_t SampleCount(double seconds);
float FromDecibels(float decibels);
float FromSemitones(float semitones);

/// A two-pole filter whose frequency can sweep without clicks.
class SweptFilter {
public:
    enum class Pass { Low, Band, High };

    SweptFilter(Pass pass, float hertz, float resonance = 0.707f);
    void Tune(float hertz);
    float Next(float input);

private:
    Pass pass;
    float damping;
    float warp = 0;
    float bandState = 0, lowState = 0;
};

/// Adds `source` from sample `at` on, making room for it.
void MixInto(Signal& mix, const Signal& source, size_t at = 0, float gain = 1);
void Amplify(Signal& signal, float gain);
void FadeOut(Signal& signal, float seconds);
void Filter(Signal& signal, SweptFilter filter);
/// Cuts to `length`, and lays what rang on beyond it over the start, so that the loop has no seam.
void Fold(Signal& signal, size_t length);
/// What a room gives back of `dry`, without `dry` itself. The two sides are unlike, which makes a pair sound wide.
Signal Reverberation(const Signal& dry, float seconds, bool rightSide = false);

float Peak(const Signal& signal);
float Peak(const Take& take);
/// Levels as the ear weighs them, as amplitudes: of the loudest 150 ms, and over all but the silences.
float PeakLoudness(const Take& take);
float MeanLoudness(const Take& take);

/// A recording in any format that libsndfile reads, a signal for each channel; empty if it cannot be read.
Take ReadRecording(const std::string& path);
