/*
 * Shows and hides the pop-up by switching its own object on and off. The popup id is ignored
 * throughout, so the layout found among the children serves each request.
 */
#include "ui/framework/PopupMessageOTA.h"

#include "engine/Engine.h"
#include "ui/framework/PopupWindowContainer.h"

void PopupMessageOTA::Describe(Schema<PopupMessageOTA>& schema) {
    schema.Base<PopupMessageBase>();
}
REGISTER_TYPE(PopupMessageOTA);

bool PopupMessageOTA::IsShowing() const {
    return Owner()->Active();
}

bool PopupMessageOTA::PopupActive(PopupIDs /*id*/) {
    return IsShowing();
}

void PopupMessageOTA::Show() {
    Owner()->SetActive(true);
}

void PopupMessageOTA::Hide() {
    Owner()->SetActive(false);
}

// Runs before Show, so the owner may still be inactive during this search.
Ref<PopupWindowContainer> PopupMessageOTA::ShowContainer(PopupIDs /*id*/) {
    return Owner()->GetInChildren<PopupWindowContainer>(Search::All);
}
