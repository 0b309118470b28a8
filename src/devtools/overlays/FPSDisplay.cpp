/*
 * Counts frames and player inputs and turns both into on-screen text. OnFrame drives it by game
 * time: about once a second it files the frame count in a ring of five samples, and about every
 * ten seconds it reports the inputs that AddInput has counted.
 */
#include "devtools/overlays/FPSDisplay.h"

#include "engine/Engine.h"
#include "engine/canvas/Label.h"

namespace {

constexpr float sampleSeconds = 1;
constexpr float actionReportSeconds = 10;
constexpr float targetFrameRate = 60;
constexpr Color slow{1, 0, 0, 1}, onTarget{0, 1, 0, 1};

}  // namespace

void FPSDisplay::Describe(Schema<FPSDisplay>& schema) {
    schema.Field("textDisplay", &FPSDisplay::textDisplay)
        .Field("textAvgDisplay", &FPSDisplay::textAvgDisplay)
        .Method("StartAPMCounter", &FPSDisplay::StartAPMCounter)
        .Method("AddInput", &FPSDisplay::AddInput);
}
REGISTER_TYPE(FPSDisplay);

void FPSDisplay::StartAPMCounter() {
    startTime = Time::Now();
    totalInputs = latestInputs = 0;
    // This holds the game time of the last report, not a duration. At zero, the next OnFrame
    // reports at once if the game clock is past ten seconds.
    timeSinceLastAPMCheck = 0;
}

void FPSDisplay::AddInput() {
    ++totalInputs;
    ++latestInputs;
}

// Every sample is a whole second, so the first average is not dragged down by the moment of creation.
void FPSDisplay::OnStart() {
    nextCheck = Time::Now() + sampleSeconds;
}

void FPSDisplay::OnFrame() {
    const float now = Time::Now();
    if (now > nextCheck) {
        nextCheck = now + sampleSeconds;
        SampleFrameRate();
    }
    if (now > timeSinceLastAPMCheck + actionReportSeconds) {
        timeSinceLastAPMCheck = now;
        ShowActions(now);
    }
    // Counted after sampling, so the frame that closes one sample is the first of the next.
    ++frameCount;
}

void FPSDisplay::SampleFrameRate() {
    At(frameCounts, currentFrameCountIndex) = frameCount;
    // The index wraps from 4 to 0. After the first wrap the ring stays full, and each new sample
    // replaces the oldest.
    if (++currentFrameCountIndex == sampleCount) {
        currentFrameCountIndex = 0;
        averageReady = true;
    }
    frameCount = 0;
    if (!averageReady) {
        return;
    }
    int sum = 0;
    for (const int count : frameCounts) {
        sum += count;
    }
    // Counts of 60, 60, 58, 60 and 60 sum to 298 and average 59.6, which is below the target and
    // shows red.
    const float average = static_cast<float>(sum) / sampleCount;
    textAvgDisplay->colour = average < targetFrameRate ? slow : onTarget;
    textAvgDisplay->SetText(fmt::format("{} avg fps", average));
}

// Just after the counter is restarted no time has passed, and there is no rate to show yet.
void FPSDisplay::ShowActions(float now) {
    const float minutes = (now - startTime) / 60;
    // With 30 inputs in 15 seconds, minutes is 0.25 and the rate is 120.
    const int perMinute = minutes > 0 ? static_cast<int>(static_cast<float>(totalInputs) / minutes) : 0;
    textDisplay->SetText(fmt::format("Last 10s: {} Avg APM: {}", latestInputs, perMinute));
    latestInputs = 0;
}
