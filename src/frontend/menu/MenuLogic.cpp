/*
 * Prepares the menu scene when it loads. Both components look at the static
 * `overrideInitialPanel`: when it is set, the hub music plays and the given panel replaces the
 * panel manager's initial ones, and for the upgrade panel the map is opened as well.
 */
#include "frontend/menu/MenuLogic.h"

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/render/ShaderGlobals.h"
#include "foundation/core/Global.h"
#include "frontend/map/UIMapScreen.h"
#include "ui/framework/PanelManager.h"

REGISTER_TYPE(MenuLogic);

void MenuLogic::OnCreate() {
    instance = this;
    Audio::Play(InitialPanelManager::overrideInitialPanel ? "Music_HUB" : "Music_Splash");
    ShaderGlobals::SetKeyword("HR_CW_Enabled", false);
    Global::DebugKitSet = {};
}

void MenuLogic::OnApplicationPause(bool paused) {
    if (!paused) {
        Log::Info("Resume event called");
    }
}

void InitialPanelManager::Describe(Schema<InitialPanelManager>& schema) {
    schema.SoundField("musicToPlay", &InitialPanelManager::musicToPlay);
}
REGISTER_TYPE(InitialPanelManager);

void InitialPanelManager::OnCreate() {
    if (overrideInitialPanel) {
        // Replaces the whole list, so no other initial panel opens beside the requested one.
        Get<PanelManager>()->initialPanels = {*overrideInitialPanel};
    }
    if (!musicToPlay.empty()) {
        Audio::Play(musicToPlay);
    }
}

void InitialPanelManager::OnStart() {
    Start(OpenMapIfAsked());
}

Sequence InitialPanelManager::OpenMapIfAsked() {
    // UIMapScreen::instance has to be set by the time this wait ends.
    co_await NextFrame();
    // An empty optional compares unequal, so an ordinary start ends here.
    if (overrideInitialPanel == PanelID::Upgrade) {
        UIMapScreen::instance->OpenMapScreen();
    }
}
