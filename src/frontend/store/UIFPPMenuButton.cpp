/*
 * Counts down the first-purchase offer on a button and opens the offer's pop-up. ReadOffer takes
 * the remaining time from StoreManager when the button is enabled or the app regains focus, and
 * OnFrame counts down from there.
 */
#include "frontend/store/UIFPPMenuButton.h"

#include "engine/Engine.h"
#include "engine/canvas/Label.h"
#include "frontend/store/Countdown.h"
#include "frontend/store/Purchasing.h"
#include "progression/economy/StoreManager.h"
#include "ui/framework/PanelManager.h"
#include "ui/framework/PopupMessageBase.h"

void UIFPPMenuButton::Describe(Schema<UIFPPMenuButton>& schema) {
    schema.Field("timerOnScreen", &UIFPPMenuButton::timerOnScreen)
        .Method("OpenFPPPanel", &UIFPPMenuButton::OpenFPPPanel);
}
REGISTER_TYPE(UIFPPMenuButton);

void UIFPPMenuButton::OpenFPPPanel() {
    using Action = AnalyticsManager::UIAction;
    Purchasing::ReportButton("fppPopupOpen", Action::OpenPopup);
    PopupInfo offer =
        PopupInfo::Message(LocIDs::First_Time_Purchase_Name, LocIDs::First_Time_Purchase_Name, PopupIDs::FPP);
    // The callbacks capture nothing, so they do not depend on this button, which can hide itself
    // while the pop-up is open.
    offer.confirmCallback = {[] {
        StoreManager::BuyFPP();
        Purchasing::ReportButton("fppPopupBuy", Action::Purchase);
    }};
    offer.cancelCallback = [] { Purchasing::ReportButton("fppPopupCancel", Action::ClosePopUp); };
    PanelManager::Instance->popupController->PopupOrQueue(std::move(offer));
}

void UIFPPMenuButton::OnFrame() {
    timer -= Time::Delta();
    timerOnScreen->SetText(TimeFormattedString(timer));
    // Nothing in this class switches the button on again once it has hidden itself.
    if (timer <= 0) {
        Owner()->SetActive(false);
    }
}

void UIFPPMenuButton::OnApplicationFocus(bool focused) {
    // The local count is replaced on return, so time spent away from the app is taken into
    // account.
    if (focused) {
        ReadOffer();
    }
}

void UIFPPMenuButton::ReadOffer() {
    if (!StoreManager::ShowFPP()) {
        Owner()->SetActive(false);
        return;
    }
    timer = StoreManager::TimeForFPP();
    timerOnScreen->SetText(TimeFormattedString(timer));
}
