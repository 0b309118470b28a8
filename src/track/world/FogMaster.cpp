/*
 * Writes the fog distances of a game mode to the shaders and sets the chase camera's draw
 * distances to match. `OnCreate` orders the entries, `OnStart` applies the environment's
 * overrides, and `ChangeMinigame` then reads the result.
 */
#include "track/world/FogMaster.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/ShaderGlobals.h"
#include "foundation/core/Global.h"
#include "progression/environments/EnvironmentManager.h"
#include "runner/camera/ChaseCam.h"

void FogMaster::FogArea::Describe(Schema<FogArea>& schema) {
    schema.Field("area", &FogArea::area)
        .Field("nearFogDistance", &FogArea::nearFogDistance)
        .Field("farFogDistance", &FogArea::farFogDistance)
        .Field("groundCullDistance", &FogArea::groundCullDistance);
}

void FogMaster::FogAreaEnvironmentOverride::Describe(Schema<FogAreaEnvironmentOverride>& schema) {
    schema.Field("area", &FogAreaEnvironmentOverride::area)
        .Field("overrideAreas", &FogAreaEnvironmentOverride::overrideAreas);
}

void FogMaster::Describe(Schema<FogMaster>& schema) {
    schema.Field("areas", &FogMaster::areas).Field("overrides", &FogMaster::overrides);
}
REGISTER_TYPE(FogMaster);

void FogMaster::OnCreate() {
    // `ChangeMinigame` uses the mode as an index, so after sorting there must be exactly one entry
    // for each mode, with no gaps.
    std::ranges::stable_sort(areas, {}, &FogArea::area);
    instance = this;
}

void FogMaster::OnStart() {
    if (ChaseCam::instance) {
        // Taken before the first `ChangeMinigame`, which may raise the camera's far plane.
        initialCameraFarPlane = ChaseCam::instance->cam->farClip;
    }
    // Environments count from one above `KitArea`, so environment 1 is area 0.
    SetUpAreas(static_cast<KitArea>(EnvironmentManager::instance->currentEnvironment - 1));
    ChangeMinigame(MinigameType::FrenzyRush);
}

void FogMaster::SetUpAreas(KitArea area) {
    // Searching from the back lets the last override for an area win.
    const auto last = std::ranges::find(overrides.rbegin(), overrides.rend(), area, &FogAreaEnvironmentOverride::area);
    if (last == overrides.rend()) {
        return;
    }
    for (const FogArea& replacement : last->overrideAreas) {
        // The entry is overwritten for good; a replacement for an unlisted mode is ignored.
        if (const auto entry = std::ranges::find(areas, replacement.area, &FogArea::area); entry != areas.end()) {
            *entry = replacement;
        }
    }
}

void FogMaster::ChangeMinigame(MinigameType newArea) {
    const FogArea& fog = At(areas, newArea);
    ShaderGlobals::SetFloat("_NearFogDist", fog.nearFogDistance);
    ShaderGlobals::SetFloat("_FarFogDist", fog.farFogDistance);
    if (ChaseCam::instance) {
        Camera& camera = *ChaseCam::instance->cam;
        At(camera.layerCullDistances, Global::groundLayerIndex) = fog.groundCullDistance;
        // Never drops below the starting plane: with 500 at start, a cull distance of 600 gives
        // 600 and one of 300 gives 500.
        camera.farClip = std::max(fog.groundCullDistance, initialCameraFarPlane);
    }
}
