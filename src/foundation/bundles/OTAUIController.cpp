/*
 * Switches the loading screen between three views, of which at most one is active, and fills in
 * the progress view. Every change of view goes through ShowOnly; creation publishes the instance
 * and starts on the waiting view. A popup leaves all three hidden.
 */
#include "foundation/bundles/OTAUIController.h"

#include "engine/Engine.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"

void OTAUIController::Describe(Schema<OTAUIController>& schema) {
    schema.Field("OTAHierarchy", &OTAUIController::OTAHierarchy)
        .Field("PleaseWaitHierarchy", &OTAUIController::PleaseWaitHierarchy)
        .Field("LoadingHierarchy", &OTAUIController::LoadingHierarchy)
        .Field("StatusText", &OTAUIController::StatusText)
        .Field("StatusProgressBar", &OTAUIController::StatusProgressBar)
        .Field("ProgressText", &OTAUIController::ProgressText)
        .Field("PopupWindow", &OTAUIController::PopupWindow)
        .Method("LoadGameScene", &OTAUIController::LoadGameScene);
}

REGISTER_TYPE(OTAUIController);

void OTAUIController::OnCreate() {
    Instance = this;
    ShowOnly(DisplayTypes::PleaseWait);
}

// An empty `type` equals none of the three values, so each comparison is false and everything is
// hidden.
void OTAUIController::ShowOnly(std::optional<DisplayTypes> type) {
    OTAHierarchy->SetActive(type == DisplayTypes::OTAProgress);
    PleaseWaitHierarchy->SetActive(type == DisplayTypes::PleaseWait);
    LoadingHierarchy->SetActive(type == DisplayTypes::Loading);
}

void OTAUIController::ShowOTAProgress(const std::string& statusMessage, float progressFillAmount,
                                      const std::string& progressText) {
    ShowOnly(DisplayTypes::OTAProgress);
    StatusText->SetText(statusMessage);
    StatusProgressBar->fillAmount = progressFillAmount;
    ProgressText->SetText(progressText);
}

void OTAUIController::ShowPopupMessage(const PopupInfo& popupInfo) {
    PopupWindow->PopupOrQueue(popupInfo);
    ShowOnly(std::nullopt);
}

void OTAUIController::LoadGameScene() {
    ShowOnly(DisplayTypes::Loading);
    // The scene change waits for the end of the frame, so the Loading view is already switched on
    // when it starts.
    After(EndOfFrame(), [] { Scenes::Load("Game"); });
}
