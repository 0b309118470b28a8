#include "engine/audio/OutputStage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Math.h"

namespace {

constexpr float gain = 2, ceiling = 0.8f;

/// Both sides alike, a second at the mixer's rate for each `seconds`, through a fresh stage in blocks of 441 frames.
std::vector<float> Through(const std::function<float(int)>& wave, float seconds) {
    const int frames = static_cast<int>(seconds * Audio::sampleRate);
    std::vector<float> stereo(2 * static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        stereo[2 * i] = stereo[2 * i + 1] = wave(i);
    }
    OutputStage stage(gain, ceiling);
    for (size_t from = 0; from < stereo.size(); from += 2 * 441) {
        stage.Process(std::span(stereo).subspan(from, std::min<size_t>(2 * 441, stereo.size() - from)));
    }
    return stereo;
}

float Left(const std::vector<float>& stereo, int frame) {
    return stereo[2 * static_cast<size_t>(frame)];
}

float Sine(int frame, float hertz, float amplitude, float phase = 0) {
    return amplitude * std::sin(2 * pi * hertz * static_cast<float>(frame) / Audio::sampleRate + phase);
}

TEST(OutputStageTest, UnderTheCeilingItIsOnlyTheGainALittleLate) {
    const auto wave = [](int frame) { return Sine(frame, 440, 0.3f); };
    const std::vector<float> out = Through(wave, 0.5f);
    for (int frame = OutputStage::delayFrames; frame < static_cast<int>(out.size() / 2); ++frame) {
        ASSERT_NEAR(Left(out, frame), gain * wave(frame - OutputStage::delayFrames), 1e-6f) << "at frame " << frame;
    }
}

TEST(OutputStageTest, HoldsThePeaksBetweenTheSamplesUnderTheCeiling) {
    // A quarter of the rate, a quarter cycle off: the samples lie at 71% of the wave's true height.
    const std::vector<float> out =
        Through([](int frame) { return Sine(frame, Audio::sampleRate / 4.0f, 1, pi / 4); }, 0.5f);
    float highest = 0;
    for (int frame = Audio::sampleRate / 10; frame < static_cast<int>(out.size() / 2); ++frame) {
        highest = std::max(highest, std::abs(Left(out, frame)));
    }
    EXPECT_LE(highest, ceiling * std::sqrt(0.5f) * 1.02f);
    EXPECT_GT(highest, ceiling * std::sqrt(0.5f) * 0.95f);
}

TEST(OutputStageTest, CloseBeforeASuddenBlastAndOpenSmoothlyAfterIt) {
    // A quiet tone, a tenth of a second of a square wave at full scale from nowhere, and the tone again.
    const int blastFrom = Audio::sampleRate / 2, blastTo = blastFrom + Audio::sampleRate / 10;
    const auto wave = [&](int frame) {
        if (frame >= blastFrom && frame < blastTo) {
            return (frame / 50) % 2 == 0 ? 1.0f : -1.0f;
        }
        return Sine(frame, 220, 0.1f);
    };
    const std::vector<float> out = Through(wave, 2.5f);
    float highest = 0, steepest = 0;
    for (int frame = 1; frame < static_cast<int>(out.size() / 2); ++frame) {
        highest = std::max(highest, std::abs(Left(out, frame)));
        if (frame > blastTo + OutputStage::delayFrames) {
            steepest = std::max(steepest, std::abs(Left(out, frame) - Left(out, frame - 1)));
        }
    }
    EXPECT_LE(highest, ceiling * 1.001f);
    // Letting go adds little to how fast the tone itself moves, so it does not click.
    EXPECT_LE(steepest, gain * 0.1f * 2 * pi * 220 / Audio::sampleRate * 1.1f);
    // A second after the blast, the tone has its whole gain back.
    float toneAfter = 0;
    for (int frame = blastTo + Audio::sampleRate; frame < blastTo + Audio::sampleRate * 21 / 20; ++frame) {
        toneAfter = std::max(toneAfter, std::abs(Left(out, frame)));
    }
    EXPECT_NEAR(toneAfter, gain * 0.1f, 0.01f * gain * 0.1f);
}

}  // namespace
