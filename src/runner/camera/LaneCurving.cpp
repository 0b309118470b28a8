/*
 * Feeds the shaders the numbers that curve the world as the runner moves, and switches that
 * curving on or off. LaneCurving settles in OnCreate whether the device may bend and which area's
 * presets apply; OnEnable acts on that answer, so it has to come second. Each frame it samples two
 * presets at a point given by the distance run, mixes them while a mode change is under way, and
 * passes the result to SendBend. BendController sends fixed values through the same function, and
 * as both write the same shader globals, the later writer wins.
 */
#include "runner/camera/LaneCurving.h"

#include "engine/Engine.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/PropertySet.h"
#include "engine/render/ShaderGlobals.h"
#include "progression/environments/EnvironmentManager.h"
#include "runner/character/Character.h"
#include "track/world/LowEndDevice.h"

namespace {

constexpr PropertyId bendKeyword = "HR_CW_Enabled";
constexpr int lowestQualityWithBend = 2;

// Without a camera the right direction keeps its last value, while the four bend values are still
// sent. Near and far bend change sign here, so callers pass them unnegated: 10 reaches the shader
// as -10.
void SendBend(Ref<Camera> camera, float vertical, float side, float nearBend, float farBend) {
    if (camera) {
        ShaderGlobals::SetVector("CameraRightDir", Vec4(camera->Owner()->Right(), 0));
    }
    ShaderGlobals::SetFloat("HR_CW_VerticalStrength", vertical);
    ShaderGlobals::SetFloat("HR_CW_SideStrength", side);
    ShaderGlobals::SetFloat("HR_CW_NearBend", -nearBend);
    ShaderGlobals::SetFloat("HR_CW_FarBend", -farBend);
}

/// One family of graphics chips cannot bend under old systems.
bool DeviceCanBend() {
    const Device::Facts& device = Device::facts;
    Log::Info("Detected GPU {}", device.graphicsName);
    const auto runs = [](std::string_view system) {
        return Device::facts.operatingSystem.find(system) != std::string::npos;
    };
    if (ToLower(device.graphicsName).find("adreno") != std::string::npos &&
        (runs("OS 4") || runs("OS 5") || runs("OS 6"))) {
        Log::Info("Adreno GPU detected, world bending is being disabled, Android {}", device.operatingSystem);
        return false;
    }
    return true;
}

}  // namespace

void WorldBendingControls::Describe(Schema<WorldBendingControls>& schema) {
    schema.Field("laneCurveVertical", &WorldBendingControls::laneCurveVertical)
        .Field("laneCurveHorizontal", &WorldBendingControls::laneCurveHorizontal)
        .Field("verticalStrength", &WorldBendingControls::verticalStrength)
        .Field("horizontalStrength", &WorldBendingControls::horizontalStrength)
        .Field("propNearBend", &WorldBendingControls::propNearBend)
        .Field("propFarBend", &WorldBendingControls::propFarBend)
        .Field("timeMultiplier", &WorldBendingControls::timeMultiplier);
}

void EnvironmentLaneCurving::Describe(Schema<EnvironmentLaneCurving>& schema) {
    schema.Field("frenzyRush", &EnvironmentLaneCurving::frenzyRush)
        .Field("stampedeEscape", &EnvironmentLaneCurving::stampedeEscape)
        .Field("downhillRafting", &EnvironmentLaneCurving::downhillRafting)
        .Field("cliffClimb", &EnvironmentLaneCurving::cliffClimb);
}

// FrenzyRush breaks out to the final return, which also catches a value outside the listed modes.
const WorldBendingControls& EnvironmentLaneCurving::Of(MinigameType mode) const {
    switch (mode) {
        case MinigameType::StampedeEscape: return stampedeEscape;
        case MinigameType::DownhillRafting: return downhillRafting;
        case MinigameType::CliffCimb: return cliffClimb;
        case MinigameType::FrenzyRush: break;
    }
    return frenzyRush;
}

void LaneCurving::Describe(Schema<LaneCurving>& schema) {
    schema.Field("targetCamera", &LaneCurving::targetCamera)
        .Field("laneCurveEnabled", &LaneCurving::laneCurveEnabled)
        .Field("curvingControls", &LaneCurving::curvingControls)
        .Field("transitionLerpIntoStampede", &LaneCurving::transitionLerpIntoStampede)
        .Field("transitionLerpIntoMinigame", &LaneCurving::transitionLerpIntoMinigame)
        .Field("transitionLerpOutOfMinigame", &LaneCurving::transitionLerpOutOfMinigame);
}

REGISTER_TYPE(LaneCurving);

void LaneCurving::OnCreate() {
    instance = this;
    // Level 2 still bends and level 3 does not. Only the keyword depends on this flag; the bend
    // values go on being sent.
    if (!DeviceCanBend() || LowEndDevice::currentQualityLevel > lowestQualityWithBend) {
        laneCurveEnabled = false;
    }
    // Environments count from 1 and the list from 0, so environment 3 takes entry 2. The entry is
    // copied, so a later change of environment does not reach presets.
    presets = At(curvingControls, EnvironmentManager::instance->currentEnvironment - 1);
}

void LaneCurving::OnEnable() {
    ShaderGlobals::SetKeyword(bendKeyword, laneCurveEnabled);
}

void LaneCurving::OnDisable() {
    // The keyword is global and would outlast this component if it were not cleared here.
    ShaderGlobals::SetKeyword(bendKeyword, false);
}

// The mode being left becomes the starting end of the blend. The first call has none to leave, so
// its preset applies at once. Repeating the current mode keeps previousMode but restarts the
// clock.
void LaneCurving::ChangeGamemode(MinigameType newMode) {
    if (minigameType && *minigameType != newMode) {
        previousMode = minigameType;
    }
    minigameType = newMode;
    lastWorldChangeTime = Time::Now();
    RefreshBendShaderVariables();
}

float LaneCurving::TransitionSecondsInto(MinigameType mode) const {
    switch (mode) {
        case MinigameType::FrenzyRush: return transitionLerpOutOfMinigame;
        case MinigameType::StampedeEscape: return transitionLerpIntoStampede;
        default: return transitionLerpIntoMinigame;
    }
}

void LaneCurving::RefreshBendShaderVariables() {
    if (!minigameType) {
        return;
    }
    // With the default 10 seconds into StampedeEscape, 2.5 seconds gives 0.25, and a strength
    // going from 1 to 2 then stands at 1.25.
    const float progress = (Time::Now() - lastWorldChangeTime) / TransitionSecondsInto(*minigameType);
    // This has to come before the presets are picked: without previousMode both ends are equal, so
    // a progress above 1 cannot carry the blend past its target.
    if (progress > 1) {
        previousMode.reset();
    }
    // Outside a transition both ends are the same preset.
    const WorldBendingControls& from = presets.Of(previousMode.value_or(*minigameType));
    const WorldBendingControls& to = presets.Of(*minigameType);
    const auto blend = [&](float WorldBendingControls::*value) { return Lerp(from.*value, to.*value, progress); };

    // The distance run sets the place on the curves: 500 units at 0.05 give 25, which wraps to 5
    // on curves 10 long. Taking the shorter length keeps the position inside both vertical curves,
    // and the horizontal ones are read at the same position.
    const float evalPos = Repeat(Character::distanceRun * blend(&WorldBendingControls::timeMultiplier),
                                 std::min(from.AnimLength(), to.AnimLength()));
    const auto mean = [&](Curve WorldBendingControls::*curve) {
        return ((from.*curve).Evaluate(evalPos) + (to.*curve).Evaluate(evalPos)) / 2;
    };
    SendBend(targetCamera,
             mean(&WorldBendingControls::laneCurveVertical) * blend(&WorldBendingControls::verticalStrength),
             mean(&WorldBendingControls::laneCurveHorizontal) * blend(&WorldBendingControls::horizontalStrength),
             blend(&WorldBendingControls::propNearBend), blend(&WorldBendingControls::propFarBend));
}

void BendController::Describe(Schema<BendController>& schema) {
    schema.Field("targetCamera", &BendController::targetCamera)
        .Field("bendVerticalAmount", &BendController::bendVerticalAmount)
        .Field("bendSideAmount", &BendController::bendSideAmount)
        .Field("nearBend", &BendController::nearBend)
        .Field("farBend", &BendController::farBend);
}

REGISTER_TYPE(BendController);

// Runs once from OnCreate, so later changes to the fields show only after another call. The bend
// keyword is left as it is.
void BendController::RefreshShaderVariables() {
    SendBend(targetCamera, bendVerticalAmount, bendSideAmount, nearBend, farBend);
}
