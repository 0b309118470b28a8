/*
 * Fills the first-purchase pop-up with a portrait, the rewards, the price and a countdown, and
 * starts the purchase. OnEnable borrows a portrait slot that OnDisable gives back. OnFrame counts
 * down from the time read from StoreManager and cancels the pop-up at zero.
 */
#include "frontend/store/UIFPPPopup.h"

#include "engine/Engine.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/render/RenderTarget.h"
#include "frontend/store/Countdown.h"
#include "frontend/store/Purchasing.h"
#include "progression/economy/StoreManager.h"
#include "services/publishing/PublishingServicesController.h"
#include "ui/framework/PopupWindowUI.h"

namespace {

// Looked up on each call, so the texts and the purchase follow the bundle that StoreManager holds
// at that moment.
const ValuePacksStats::ValuePacksStat& Offer() {
    return At(ValuePacksStats::stats, StoreManager::fppBundle);
}

}  // namespace

void UIFPPPopup::Describe(Schema<UIFPPPopup>& schema) {
    schema.Field("rimgPortrait", &UIFPPPopup::rimgPortrait)
        .Field("portraitItems", &UIFPPPopup::portraitItems)
        .Field("berryCount", &UIFPPPopup::berryCount)
        .Field("gemCount", &UIFPPPopup::gemCount)
        .Field("coinCount", &UIFPPPopup::coinCount)
        .Field("costString", &UIFPPPopup::costString)
        .Field("timerOnScreen", &UIFPPPopup::timerOnScreen)
        .Field("popupManager", &UIFPPPopup::popupManager)
        .Method("Buy", &UIFPPPopup::Buy);
}
REGISTER_TYPE(UIFPPPopup);

void UIFPPPopup::Buy() {
    const std::string& id = Offer().ItemId;
    AnalyticsManager::SendShopClickedEvent("fpp", "fpp_popup", "fpp_popup_buy_" + id);
    Purchasing::ReportButton(AnalyticsManager::ConvertToCamelCase("Popup_Fpp_Buy_" + id),
                             AnalyticsManager::UIAction::Purchase);
    Purchasing::ConfirmWithMoney(Offer().Title, ToLower(id));
}

void UIFPPPopup::OnEnable() {
    // The slot must be kept, since OnDisable needs it to switch this portrait off. portraitItems
    // needs at least one entry.
    currentPortraitSlot = PortraitManager::instance->ShowPortrait(At(portraitItems, 0));
    rimgPortrait->texture = PortraitManager::CurrentRenderTexture(currentPortraitSlot);

    // Zero is written out too: 50 gems read "+50" and no coins read "+0".
    const auto gain = [](Currency currency) { return fmt::format("+{}", At(Offer().RewardAmounts, currency)); };
    berryCount->SetText(gain(Currency::Berry));
    gemCount->SetText(gain(Currency::Gem));
    coinCount->SetText(gain(Currency::Coin));
    costString->SetText(fmt::format("{} {}", PublishingServicesController::LocalisedPriceAmount(Offer().ItemId),
                                    PublishingServicesController::LocalisedPriceType(Offer().ItemId)));
    // The same component can be enabled again, and without this reset its countdown would stay
    // frozen after one expiry.
    closed = false;
    ReadTimer();
}

void UIFPPPopup::OnDisable() {
    // Clearing the slot while reading it makes a second disable harmless.
    const int slot = std::exchange(currentPortraitSlot, PortraitManager::noSlot);
    // The portrait manager can be gone before this component when a scene is torn down.
    if (slot != PortraitManager::noSlot && PortraitManager::instance) {
        PortraitManager::instance->TogglePortrait(slot, false);
    }
}

void UIFPPPopup::OnFrame() {
    if (closed) {
        return;
    }
    timer -= Time::Delta();
    timerOnScreen->SetText(TimeFormattedString(timer));
    if (timer <= 0) {
        // Set before the cancel call, so that further frames while the pop-up closes do not cancel
        // it again.
        closed = true;
        (popupManager ? popupManager : Owner()->GetInParents<PopupWindowUI>())->PopupCancelled();
    }
}

void UIFPPPopup::OnApplicationFocus(bool focused) {
    if (focused) {
        ReadTimer();
    }
}

void UIFPPPopup::ReadTimer() {
    timer = StoreManager::TimeForFPP();
    timerOnScreen->SetText(TimeFormattedString(timer));
}
