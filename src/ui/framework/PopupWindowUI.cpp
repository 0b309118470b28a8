/*
 * Drives pop-ups through the Popups panel: the panel is enabled to show and disabled to hide, and
 * the layout with the requested id is the one left active. The panel's disable callback feeds back
 * into TryShowNext, so waiting requests continue even when the panel was closed without an answer.
 */
#include "ui/framework/PopupWindowUI.h"

#include "engine/Engine.h"
#include "ui/framework/PanelManager.h"
#include "ui/framework/PopupWindowContainer.h"

void PopupWindowUI::Describe(Schema<PopupWindowUI>& schema) {
    schema.Base<PopupMessageBase>().Field("popups", &PopupWindowUI::popups);
}
REGISTER_TYPE(PopupWindowUI);

void PopupWindowUI::OnEnable() {
    // A pop-up may also be closed from outside, by a screen that turns all the others off.
    PanelManager::Instance->SetPanelDisableCallback(PanelID::Popups, [self = Ref(this)] {
        // The component may be gone by the time the panel closes, and the panel may be open again.
        if (self && !self->IsShowing()) {
            self->TryShowNext();
        }
    });
}

bool PopupWindowUI::IsShowing() const {
    return PanelManager::Instance->IsScreenEnabled(PanelID::Popups);
}

void PopupWindowUI::Show() {
    PanelManager::Instance->EnableScreen(PanelID::Popups);
}

void PopupWindowUI::Hide() {
    PanelManager::Instance->DisableScreen(PanelID::Popups);
}

// An empty `popups` list means search the children; the result is kept for later calls.
const std::vector<Ref<PopupWindowContainer>>& PopupWindowUI::Layouts() {
    if (popups.empty()) {
        popups = Owner()->GetAllInChildren<PopupWindowContainer>(Search::All);
    }
    return popups;
}

// With no match, all layouts end up switched off and the result is null.
Ref<PopupWindowContainer> PopupWindowUI::ShowContainer(PopupIDs id) {
    Ref<PopupWindowContainer> shown;
    for (const Ref<PopupWindowContainer> layout : Layouts()) {
        layout->Owner()->SetActive(layout->popupId == id);
        if (layout->popupId == id) {
            shown = layout;
        }
    }
    return shown;
}

bool PopupWindowUI::PopupActive(PopupIDs id) {
    for (const Ref<PopupWindowContainer> layout : Layouts()) {
        if (layout->popupId == id) {
            return layout->IsRunning();
        }
    }
    return false;
}
