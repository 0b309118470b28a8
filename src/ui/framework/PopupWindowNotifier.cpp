/*
 * Turns calls from bound events into requests to the PanelManager's popup controller: two
 * components open a pop-up, by id or by a whole PopupInfo, and a third cancels the one on show.
 */
#include "ui/framework/PopupWindowNotifier.h"

#include "engine/Engine.h"
#include "engine/platform/Device.h"
#include "ui/framework/PanelManager.h"

void PopupWindowNotifier::Describe(Schema<PopupWindowNotifier>& schema) {
    schema.Field("popupID", &PopupWindowNotifier::popupID).Method("ShowPopup", &PopupWindowNotifier::ShowPopup);
}
REGISTER_TYPE(PopupWindowNotifier);

void PopupWindowNotifier::ShowPopup() {
    PanelManager::Instance->popupController->PopupOrQueue(popupID);
}

void PopupWindowNotifierWithPopulate::Describe(Schema<PopupWindowNotifierWithPopulate>& schema) {
    schema.Field("popupInfo", &PopupWindowNotifierWithPopulate::popupInfo)
        .Method("ShowPopup", &PopupWindowNotifierWithPopulate::ShowPopup);
}
REGISTER_TYPE(PopupWindowNotifierWithPopulate);

void PopupWindowNotifierWithPopulate::ShowPopup() {
    if (popupInfo.messageOverrideAndroid != LocIDs::None && Device::facts.operatingSystem.starts_with("Android")) {
        // Overwrites the component's own field, so later presses find the override already in
        // place.
        popupInfo.messageLabelsID = popupInfo.messageOverrideAndroid;
    }
    PanelManager::Instance->popupController->PopupOrQueue(popupInfo);
}

void Deactivate::Describe(Schema<Deactivate>& schema) {
    schema.Method("DeactivatePopUp", &Deactivate::DeactivatePopUp);
}
REGISTER_TYPE(Deactivate);

void Deactivate::DeactivatePopUp() {
    // Must come before PopupCancelled, which may show the next request in this same layout; hiding
    // afterwards would switch that one off.
    Owner()->SetActive(false);
    PanelManager::Instance->popupController->PopupCancelled();
}
