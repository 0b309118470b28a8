/*
 * Advances the game clock once per frame in BeginFrame; NextFixedStep then moves a second clock
 * towards it, one step per call, until it returns false.
 */
#include "engine/core/Time.h"

#include <algorithm>

void Time::SetScale(float value) {
    scale = value > 0 ? value : 0;
}

void Time::SetFixedStep(float seconds) {
    constexpr float shortestStep = 1e-4f;
    fixedStep = std::max(shortestStep, seconds);
}

void Time::BeginFrame(float realSeconds) {
    constexpr float longestFrame = 1.0f / 3;  // After a stall the game slows down instead of leaping ahead.
    ++frame;
    realDelta = realSeconds;
    realNow += realSeconds;
    delta = std::min(realSeconds, longestFrame) * scale;
    now += delta;
}

bool Time::NextFixedStep() {
    constexpr double rounding = 1e-6;
    // The slack keeps rounding in the sums from postponing a step that is due.
    inFixedStep = delta > 0 && fixedNow + fixedStep <= now + rounding;
    if (inFixedStep) {
        fixedNow += fixedStep;
    }
    return inFixedStep;
}
