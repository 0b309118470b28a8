/*
 * Takes the ad panel down when the ad ends; a failure also calls the stored callback, after the
 * panel has been disabled.
 */
#include "services/publishing/AdScreen.h"

#include "engine/Engine.h"
#include "ui/framework/PanelManager.h"

void AdScreen::Describe(Schema<AdScreen>& schema) {
    schema.Method("AdComplete", &AdScreen::AdComplete).Method("AdFailed", &AdScreen::AdFailed);
}

REGISTER_TYPE(AdScreen);

void AdScreen::AdComplete() {
    PanelManager::Instance->DisableScreen(PanelID::Ad);
}

void AdScreen::AdFailed() {
    AdComplete();
    if (onFailure) {
        onFailure();
    }
}
