#include "devtools/prototypes/OrvinsKitManager.h"

#include "engine/Engine.h"
#include "engine/platform/Input.h"
#include "foundation/boot/LoadManager.h"
#include "foundation/core/Global.h"
#include "frontend/menu/MenuLogic.h"
#include "services/publishing/PublishingServices.h"

void OrvinsKitManager::Describe(Schema<OrvinsKitManager>& schema) {
    schema.Field("startPanel", &OrvinsKitManager::startPanel)
        .Field("gameplayPanel", &OrvinsKitManager::gameplayPanel)
        .Field("time_goto_scale", &OrvinsKitManager::time_goto_scale)
        .Method("StartGame", &OrvinsKitManager::StartGame)
        .Method("StopGame", &OrvinsKitManager::StopGame)
        .Method("GoBackToMenu", &OrvinsKitManager::GoBackToMenu)
        .Method("ResetGame", &OrvinsKitManager::ResetGame);
}
REGISTER_TYPE(OrvinsKitManager);

void OrvinsKitManager::OnFrame() {
    if (Input::KeyPressed(Key::S)) {
        StartGame();
    }
}

void OrvinsKitManager::StartGame() {
    if (startPanel) {
        startPanel->SetActive(false);
    }
    if (gameplayPanel) {
        gameplayPanel->SetActive(true);
    }
    Time::SetScale(1);
    time_goto_scale = 1;
}

void OrvinsKitManager::GoBackToMenu() {
    // The menu plays its opening only once, after which it opens only the panel that it is told to.
    InitialPanelManager::overrideInitialPanel = PanelID::MainMenu;
    Breadcrumb("Loading Menu Scene");
    LoadManager::LoadScene(Global::sceneNameMenu);
    // A scene left in slow motion would leave the menu slow.
    Time::SetScale(1);
}
