/*
 * Registers the fields of a pop-up layout and holds no behaviour: PopupMessageBase checks each
 * part for null before filling it, and PopupWindowUI picks a layout by comparing popupId with the
 * requested one.
 */
#include "ui/framework/PopupWindowContainer.h"

#include "engine/Engine.h"
#include "foundation/localisation/UILocLabelBase.h"

void PopupWindowContainer::Describe(Schema<PopupWindowContainer>& schema) {
    schema.Field("popupId", &PopupWindowContainer::popupId)
        .Field("cancelButton", &PopupWindowContainer::cancelButton)
        .Field("titleText", &PopupWindowContainer::titleText)
        .Field("messageText", &PopupWindowContainer::messageText)
        .Field("imageContainer", &PopupWindowContainer::imageContainer)
        .Field("confirmButtonText", &PopupWindowContainer::confirmButtonText)
        .Field("cancelButtonText", &PopupWindowContainer::cancelButtonText);
}
REGISTER_TYPE(PopupWindowContainer);
