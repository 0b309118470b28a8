/*
 * Lowers rendering cost in steps when the frame rate stays too low. Loading the game scene starts
 * `WatchFramerate`, which measures for a while and calls `SetQualityLevel` one level higher after
 * each long slow stretch. The level is static, and `Init` brings it back from the stored
 * preference. Pausing stops a running watch and resuming starts a new one.
 */
#include "track/world/LowEndDevice.h"

#include "engine/Engine.h"
#include "engine/platform/Device.h"
#include "engine/render/Graphics.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "foundation/core/Helpers.h"
#include "foundation/settings/PlayerPrefsManager.h"
#include "progression/tutorial/FTUEMenuManager.h"
#include "runner/camera/ChaseCam.h"
#include "runner/run/GameLogic.h"
#include "track/kits/PathKitManager.h"
#include "track/world/QualitySwitches.h"
#include "track/world/Rotator.h"

namespace {

constexpr int gameSceneBuildIndex = 3;
constexpr int defaultMinimumFps = 30;
constexpr int lowestScaledDisplayHeight = 1080;
constexpr int lowEndMemoryMegabytes = 1500;

void ScaleResolution(float factor) {
    // The factor multiplies the present scale, so steps compound: 0.75 and then 0.5 leave 0.375 of
    // the starting scale. Displays under 1080 high are left alone.
    if (Device::facts.displayHeight >= lowestScaledDisplayHeight) {
        Graphics::SetRenderScale(Graphics::RenderScale() * factor);
    }
}

}  // namespace

void LowEndDevice::MinFramerateForLevel::Describe(Schema<MinFramerateForLevel>& schema) {
    schema.Field("kit", &MinFramerateForLevel::kit).Field("minFPS", &MinFramerateForLevel::minFPS);
}

void LowEndDevice::Describe(Schema<LowEndDevice>& schema) {
    schema.Field("fpsCheckDuration", &LowEndDevice::fpsCheckDuration)
        .Field("timeUnderMinFPSToDowngrade", &LowEndDevice::timeUnderMinFPSToDowngrade)
        .Field("delayedFramerateCheckSeconds", &LowEndDevice::delayedFramerateCheckSeconds)
        .Field("minimumFPSPerLevel", &LowEndDevice::minimumFPSPerLevel);
}
REGISTER_TYPE(LowEndDevice);

void LowEndDevice::OnCreate() {
    // An instance that fails the claim returns before it subscribes or is kept across scenes.
    if (!ClaimInstance(instance)) {
        return;
    }
    Scenes::loaded.Subscribe(this, [this](const std::string&) {
        if (Scenes::ActiveIndex() == gameSceneBuildIndex &&
            FTUEMenuManager::HasCompletedFtue(MenuFTUEType::FirstRunPlay)) {
            StartFramerateCheck();
        }
    });
    Owner()->KeepAcrossScenes();
}

void LowEndDevice::OnDestroy() {
    Scenes::loaded.Unsubscribe(this);
}

void LowEndDevice::Init() {
    // Skipping an unchanged level avoids scaling the resolution a second time.
    if (const int stored = PlayerPrefsManager::GetInt(PlayerPrefInts::LowEndDevice); stored != currentQualityLevel) {
        SetQualityLevel(stored);
    }
}

void LowEndDevice::SetQualityLevel(int newLevel) {
    LowEndSwapMaterial::SwapMaterialsAndroid(newLevel);
    // Comparing old and new levels applies this step only when it is crossed. A jump from 0 to 3
    // passes through all three blocks, just as single steps would.
    if (newLevel >= 1 && currentQualityLevel < 1) {
        if (ChaseCam::instance) {
            ChaseCam::instance->ReduceCullDistance();
        }
        Log::Error("Changing screen res to 0.75x");
        ScaleResolution(0.75f);
    }
    if (newLevel >= 2 && currentQualityLevel < 2) {
        Rotator::StopRotation();
    }
    if (newLevel >= maxQualityLevel) {
        ScaleResolution(0.5f);
    }
    // Must come before `SetBoneWeighting`, which reads the new level.
    currentQualityLevel = newLevel;
    SetBoneWeighting();
}

void LowEndDevice::SetBoneWeighting() {
    SkinnedMeshRenderer::bonesPerVertex = currentQualityLevel == 0 ? 2 : 1;
}

void LowEndDevice::RestoreBoneWeight() {
    SkinnedMeshRenderer::bonesPerVertex = 2;
}

void LowEndDevice::StartFramerateCheck() {
    if (currentQualityLevel < maxQualityLevel && !framerateCheck) {
        framerateCheck = Start(WatchFramerate());
    }
}

void LowEndDevice::StopFramerateCheck() {
    framerateCheck.Stop();
    // Stopping the sequence from outside keeps it from reaching its own last line, so the flag is
    // cleared here.
    isCheckingFrameRate = false;
}

void LowEndDevice::OnApplicationPause(bool paused) {
    if (paused && framerateCheck) {
        StopFramerateCheck();
        // Remembers that a watch was interrupted, so resuming does not start one that was not
        // running. Pause and focus events both arrive here, and the exchange below lets only the
        // first resume act on the flag.
        shouldStartFramerateCheckOnResume = true;
    } else if (!paused && std::exchange(shouldStartFramerateCheckOnResume, false)) {
        StartFramerateCheck();
    }
}

float LowEndDevice::SlowestAcceptableFrame() const {
    const KitArea area = PathKitManager::instance ? PathKitManager::instance->currentArea : KitArea::Jungle;
    const auto entry = std::ranges::find(minimumFPSPerLevel, area, &MinFramerateForLevel::kit);
    // The longest frame time allowed, in seconds: 30 frames a second gives about 0.033. Areas
    // without an entry use the default rate.
    return 1 / static_cast<float>(entry == minimumFPSPerLevel.end() ? defaultMinimumFps : entry->minFPS);
}

Sequence LowEndDevice::WatchFramerate() {
    while (GameLogic::instance && currentQualityLevel < maxQualityLevel) {
        // Repeated before each watch, so the frames right after a downgrade are not measured.
        co_await Seconds(delayedFramerateCheckSeconds);
        isCheckingFrameRate = true;
        const float slowestFrame = SlowestAcceptableFrame();
        const double endTime = Time::PreciseRealNow() + fpsCheckDuration;
        float slowTime = 0;
        while (Time::PreciseRealNow() < endTime && slowTime < timeUnderMinFPSToDowngrade) {
            co_await NextFrame();
            // Only an unbroken slow stretch counts, as one fast enough frame resets the sum. At a
            // limit of 0.033, frames of 0.04 reach 5 seconds after about 125 in a row.
            slowTime = Time::RealDelta() > slowestFrame ? slowTime + Time::RealDelta() : 0;
        }
        // The watch ran out without a long enough slow stretch, so this level is stored for `Init`
        // and the watching ends.
        if (slowTime < timeUnderMinFPSToDowngrade || currentQualityLevel >= maxQualityLevel) {
            PlayerPrefsManager::SetInt(PlayerPrefInts::LowEndDevice, currentQualityLevel);
            break;
        }
        SetQualityLevel(currentQualityLevel + 1);
    }
    isCheckingFrameRate = false;
}

bool LowEndDeviceUtils::IsLowEndDevice() {
    return Device::facts.memoryMegabytes < lowEndMemoryMegabytes;
}

void LowEndDeviceUtils::CleanUpIfNecessary() {
    if (IsLowEndDevice()) {
        Helpers::GCClear();
    }
}
