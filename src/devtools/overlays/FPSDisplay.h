#pragma once

#include <array>

#include "engine/scene/Component.h"

class Label;

/// The frame rate over the last five seconds, and how often the player acts.
class FPSDisplay final : public Component {
public:
    static inline Ref<FPSDisplay> instance;

    static void Describe(Schema<FPSDisplay>& schema);

    void StartAPMCounter();
    void AddInput();

private:
    static constexpr int sampleCount = 5;

    void OnCreate() override { instance = this; }
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override { instance = {}; }
    void SampleFrameRate();
    void ShowActions(float now);

    Ref<Label> textDisplay;
    Ref<Label> textAvgDisplay;

    int frameCount = 0;
    float nextCheck = 0;  ///< Game time.
    std::array<int, sampleCount> frameCounts{};
    int currentFrameCountIndex = 0;
    bool averageReady = false;
    // Game times.
    float startTime = 0;
    float timeSinceLastAPMCheck = 0;
    int totalInputs = 0;
    int latestInputs = 0;
};
