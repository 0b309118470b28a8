/*
 * Takes the player out of a run and switches parts of the HUD. Restarting and quitting both close
 * the run through FinishRun before they ask for a scene, while NextLevel moves the global level
 * info on and loads that level's scene. The remaining methods choose the swap controls and show or
 * hide the HUD.
 */
#include "ui/hud/HUDController.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "foundation/boot/LoadManager.h"
#include "foundation/core/Global.h"
#include "foundation/core/LevelInfo.h"
#include "foundation/data/LevelsCSV.h"
#include "frontend/menu/MenuLogic.h"
#include "runner/run/GameLogic.h"
#include "services/publishing/PublishingServices.h"
#include "services/publishing/PublishingServicesController.h"
#include "track/world/LowEndDevice.h"

namespace {

void ShowAll(const std::vector<Ref<Object>>& objects, bool shown) {
    for (const Ref<Object> object : objects) {
        if (object) {
            object->SetActive(shown);
        }
    }
}

void FinishRun() {
    // A run that has already ended for good is not finished twice, but the leaving step happens
    // either way.
    if (!GameLogic::instance->gameHasFinishedWithNoContinue) {
        GameLogic::instance->OnGameFinishedNoContinue();
    }
    GameLogic::instance->OnLeavingGameScene();
}

}  // namespace

void HUDController::Describe(Schema<HUDController>& schema) {
    schema.Field("renderCam", &HUDController::renderCam)
        .Field("slideSwapButton", &HUDController::slideSwapButton)
        .Field("normalSwapButtonHeirarchies", &HUDController::normalSwapButtonHeirarchies)
        .Method("SetShouldUseSlideSwap", &HUDController::SetShouldUseSlideSwap)
        .Method("ShowUIMaster", &HUDController::ShowUIMaster);
}
REGISTER_TYPE(HUDController);

void HUDController::OnCreate() {
    instance = this;
    SetShouldUseSlideSwap(Global::slideSwapSystem);
}

void HUDController::RestartLevel() {
    FinishRun();
    Breadcrumb("Loading Game Scene");
    LoadManager::LoadScene(Scenes::ActiveName());
}

void HUDController::QuitToMenu(std::optional<PanelID> panelToReturnTo) {
    FinishRun();
    if (LowEndDevice::instance) {
        LowEndDevice::instance->RestoreBoneWeight();
    }
    // Set before the load so that it is in place when the menu starts; an empty value replaces any
    // earlier override.
    InitialPanelManager::overrideInitialPanel = panelToReturnTo;
    PublishingServicesController::instance->sceneLoading = true;
    Breadcrumb("Loading Menu Scene");
    LoadManager::LoadScene(Global::sceneNameMenu);
    // The time scale is global, so a paused or slowed run would otherwise carry over into the
    // menu.
    Time::SetScale(1);
}

void HUDController::NextLevel() {
    // From level index 4 this asks for 5; if there is no such level, nothing changes and no scene
    // loads.
    if (const std::optional<LevelInfo> next = LevelsCSV::GetLevelInfo(Global::CurrentLevelInfo.levelIndex + 1)) {
        Global::CurrentLevelInfo = *next;
        LoadManager::LoadScene(next->enviromentName);
    }
}

void HUDController::SetShouldUseSlideSwap(bool useSlideSwap) {
    // The two groups get opposite states, so one call always leaves a single control scheme
    // showing.
    ShowAll(slideSwapButton, useSlideSwap);
    ShowAll(normalSwapButtonHeirarchies, !useSlideSwap);
}

void HUDController::ShowUIMaster(bool show) {
    // Only the camera is switched, so the HUD objects keep their own active state while hidden.
    renderCam->SetEnabled(show);
}
