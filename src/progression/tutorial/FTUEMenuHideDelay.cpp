/*
 * Times a menu tutorial step in real seconds and calls Progress when the delay runs out or a touch
 * begins. Progress closes the step and can switch screens and open a following step. A separate
 * button component closes the step together with its screen.
 */
#include "progression/tutorial/FTUEMenuHideDelay.h"

#include "engine/Engine.h"
#include "engine/platform/Input.h"
#include "progression/tutorial/FTUEMenuManager.h"
#include "ui/framework/PanelManager.h"

void FTUEMenuHideDelay::Describe(Schema<FTUEMenuHideDelay>& schema) {
    schema.Field("delay", &FTUEMenuHideDelay::delay)
        .Field("openAnotherFtue", &FTUEMenuHideDelay::openAnotherFtue)
        .Field("ftueToOpenAfterDelay", &FTUEMenuHideDelay::ftueToOpenAfterDelay)
        .Field("changePanel", &FTUEMenuHideDelay::changePanel)
        .Field("destinationPanels", &FTUEMenuHideDelay::destinationPanels)
        .Method("Progress", &FTUEMenuHideDelay::Progress);
}
REGISTER_TYPE(FTUEMenuHideDelay);

void FTUEMenuHideDelay::OnEnable() {
    currentTime = 0;
}

void FTUEMenuHideDelay::OnFrame() {
    constexpr float minTimeUntilSkip = 0.05f;
    currentTime += Time::RealDelta();
    const bool pressed = !Input::Touches().empty() && Input::Touches().front().phase == Touch::Phase::Began;
    // A touch beginning in the first 0.05 seconds is ignored, so the step does not vanish the
    // moment it appears.
    if ((pressed && currentTime > minTimeUntilSkip) || currentTime > delay) {
        Progress();
    }
}

void FTUEMenuHideDelay::Progress() {
    // The tutorial screen stays on here because another step may follow. Screens are switched
    // before that step opens, since EnableOnlyScreens afterwards could close it again.
    FTUEMenuManager::instance->HideFTUE(false);
    if (changePanel) {
        PanelManager::Instance->EnableOnlyScreens(destinationPanels);
    }
    if (openAnotherFtue) {
        FTUEMenuManager::ShowFTUE(ftueToOpenAfterDelay, false);
    }
}

void FTUEDismissButton::Describe(Schema<FTUEDismissButton>& schema) {
    schema.Method("DissmissFTUE", &FTUEDismissButton::DissmissFTUE);
}
REGISTER_TYPE(FTUEDismissButton);

void FTUEDismissButton::DissmissFTUE() {
    if (FTUEMenuManager::instance) {
        FTUEMenuManager::instance->HideFTUE(true);
    }
}
