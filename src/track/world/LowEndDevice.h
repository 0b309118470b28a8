#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "foundation/core/Enums.h"

/// Watches the frame rate during runs and lowers the picture's cost, step by step, until the device keeps up.
class LowEndDevice final : public Component {
public:
    struct MinFramerateForLevel {
        static void Describe(Schema<MinFramerateForLevel>& schema);

        KitArea kit = KitArea::Jungle;
        int minFPS = 0;
    };

    static constexpr int maxQualityLevel = 3;

    static void Describe(Schema<LowEndDevice>& schema);

    /// Applies the stored level.
    void Init();
    void SetQualityLevel(int newLevel);
    void StartFramerateCheck();
    void StopFramerateCheck();
    void SetBoneWeighting();
    void RestoreBoneWeight();

    static inline Ref<LowEndDevice> instance;
    static inline int currentQualityLevel = 0;  ///< 0 is the best.

    bool isCheckingFrameRate = false;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override { OnApplicationPause(!focused); }
    float SlowestAcceptableFrame() const;
    Sequence WatchFramerate();

    float fpsCheckDuration = 30;
    float timeUnderMinFPSToDowngrade = 5;
    float delayedFramerateCheckSeconds = 0.1f;
    std::vector<MinFramerateForLevel> minimumFPSPerLevel;

    SequenceHandle framerateCheck;
    bool shouldStartFramerateCheckOnResume = false;
};

/// What a device with little memory needs.
class LowEndDeviceUtils {
public:
    static bool IsLowEndDevice();
    static void CleanUpIfNecessary();
};
