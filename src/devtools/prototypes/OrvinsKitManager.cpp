#include "devtools/prototypes/OrvinsKitManager.h"

#include "engine/Engine.h"
#include "engine/platform/Input.h"
#include "foundation/boot/LoadManager.h"
#include "foundation/core/Global.h"
#include "frontend/menu/MenuLogic.h"
#include "runner/input/PointerHandler.h"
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
        if (held) {
            Start(DropKeySwipe());
        }
        StartGame();
    }
}

// S is also the keyboard's swipe down, which reaches the swipe handler a frame after the key, and must not make the
// scene that it starts slide as well. Sequences run after every component's frame, so nothing has taken it by then.
Sequence OrvinsKitManager::DropKeySwipe() {
    droppingKeySwipe = true;
    co_await NextFrame();
    if (PointerHandler::instance) {
        PointerHandler::instance->ConsumeInput();
    }
    droppingKeySwipe = false;
}

void OrvinsKitManager::HoldUntilStarted() {
    held = true;
    Time::SetScale(0);
    time_goto_scale = 0;
}

void OrvinsKitManager::StartGame() {
    held = false;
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
