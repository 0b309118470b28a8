/*
 * Turns a shortfall of one currency into a popup that offers a way out of it. `CurrencyPopUp`
 * first hands the caller's success and failure callbacks to the publishing controller, then fills
 * in one popup from a table row and a helper for that kind of currency: berries buy coins, a store
 * pack buys berries, and gems and tokens lead to the chests. The controller holds a single pair of
 * callbacks, so an exit that starts no purchase goes through `ClearPurchases`.
 */
#include "progression/economy/Inventory.h"

#include "engine/Engine.h"
#include "foundation/data/StoreStats.h"
#include "foundation/data/Variables.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/publishing/AppInfo.h"
#include "services/publishing/PublishingServices.h"
#include "services/publishing/PublishingServicesController.h"
#include "ui/framework/PanelManager.h"
#include "ui/framework/PopupMessageBase.h"
#include "ui/framework/SuperButton.h"

namespace {

/// How a shortfall of one currency is announced.
struct Shortage {
    // Goes into the breadcrumb text only; the player sees the title and the layout.
    std::string_view name;
    LocIDs title;
    PopupIDs layout;
};

/// By `Currency`.
constexpr Shortage shortages[] = {
    {"coins", LocIDs::Not_Enough_Coins_Title, PopupIDs::Coins},
    {"gems", LocIDs::Not_Enough_Gems_Title, PopupIDs::Gems},
    {"berries", LocIDs::Not_Enough_Berrys_Title, PopupIDs::Berries},
    {"double coins tokens", LocIDs::Not_Enough_Tokens_Title, PopupIDs::TokenDoubleCoins},
    {"magnet tokens", LocIDs::Not_Enough_Tokens_Title, PopupIDs::TokenMagnet},
    {"shield tokens", LocIDs::Not_Enough_Tokens_Title, PopupIDs::TokenShield},
    {"car tokens", LocIDs::Not_Enough_Tokens_Title, PopupIDs::TokenVehicle},
};

// The price is rounded up, so the berries paid cover at least the coins given: 250 coins at 100 to
// the berry make 2.5, which costs 3. The player still receives 250 coins, not 300.
void OfferCoinsForBerries(PopupInfo& popup, int coins, PanelID currentPanel) {
    const int berries = CeilToInt(static_cast<float>(coins) / Variables::GetFloat("BerrysToCoins"));
    popup.confirmLabelsID = {LocIDs::Value_Replacement};
    popup.confirmSubstrings = {std::to_string(berries)};
    // Captured by value, because the popup may wait in the queue and run this long after the
    // function has returned.
    popup.confirmCallback = {[=] {
        // The balance is read at the press, not when the popup is built, since it may have changed
        // in between.
        if (!Inventory::HasEnoughCurrency(Currency::Berry, berries)) {
            Inventory::ClearPurchases();
            Breadcrumb("Open Shop");
            PanelManager::Instance->SwitchToScreen(currentPanel, PanelID::Store);
            return;
        }
        Inventory::SubtractCurrency(Currency::Berry, berries);
        Inventory::AddCurrency(Currency::Coin, coins);
        // Comes after both balances have changed, so whatever reacts to the success finds the
        // coins already there.
        PublishingServicesController::instance->OnCallPurchaseSuccessful();
    }};
}

/// The smallest pack above the shortfall, or else the largest; null when the store sells no berries.
const StoreStats::StoreStat* BerryPackFor(int shortfall) {
    const StoreStats::StoreStat* best = nullptr;
    for (const StoreStats::StoreStat& pack : StoreStats::statsByReward[Currency::Berry]) {
        // An exact match does not count as covering. With packs of 50, 100, 250 and 600 and a
        // shortfall of 100, `best` moves from 50 to 100 to 250 and stays there, as 600 is larger
        // than needed.
        const bool bestCovers = best && best->Amount > shortfall;
        if (!best ||
            (bestCovers ? pack.Amount > shortfall && pack.Amount < best->Amount : pack.Amount > best->Amount)) {
            best = &pack;
        }
    }
    return best;
}

void OfferBerryPack(PopupInfo& popup, int shortfall, std::function<void()> onPurchase) {
    const StoreStats::StoreStat* pack = BerryPackFor(shortfall);
    if (!pack) {
        popup.confirmLabelsID = {LocIDs::OK};
        // With nothing to sell, the popup keeps the shortfall as its message and OK only drops the
        // callbacks.
        popup.confirmCallback = {Inventory::ClearPurchases};
        return;
    }
    // Replaces the shortfall that `CurrencyPopUp` put here: the message now gives the size of the
    // pack.
    popup.messageSubstrings = {std::to_string(pack->Amount)};
    popup.confirmLabelsID = {LocIDs::Value_Replacement};
    popup.confirmSubstrings = {PublishingServicesController::LocalisedPrice(pack->ItemID)};
    popup.confirmCallback = {[onPurchase = std::move(onPurchase), product = AppInfo::ProductId(pack->ItemID)] {
        // Calling an empty `std::function` throws, and callers may pass none.
        if (onPurchase) {
            onPurchase();
        }
        // Set before the purchase is requested, so that it already holds while the request is
        // under way.
        SuperButton::supressInputs = true;
        PublishingServicesController::OnPurchaseButtonPress(product);
    }};
}

void OfferChests(PopupInfo& popup) {
    popup.confirmLabelsID = {LocIDs::Open_Chests};
    popup.confirmCallback = {[] {
        PanelManager::Instance->EnableOnlyScreens({PanelID::Chests, PanelID::Currency_Menu});
        // Going to the chests is no purchase, so the callbacks must not stay behind for a later
        // one.
        Inventory::ClearPurchases();
    }};
}

}  // namespace

void Inventory::CurrencyPopUp(Currency type, int amount, std::function<void()> onPurchase,
                              std::function<void()> onPurchaseComplete, std::function<void()> onPurchaseFail,
                              PanelID currentPanel) {
    PublishingServicesController::instance->SetOnPurchaseSuccessful(std::move(onPurchaseComplete));
    PublishingServicesController::instance->SetOnPurchaseFail(std::move(onPurchaseFail));

    // `Currency::Ad` has no row in `shortages`, so it gets no popup; its callbacks are still set
    // and the event below is still sent.
    if (type != Currency::Ad) {
        const Shortage& shortage = At(shortages, type);
        Breadcrumb(fmt::format("Not enough {} popup", shortage.name));
        PopupInfo popup{.popupId = shortage.layout,
                        .titleLabelsID = shortage.title,
                        .messageLabelsID = LocIDs::Value_Replacement,
                        .messageSubstrings = {std::to_string(amount)},
                        .cancelCallback = ClearPurchases};
        if (type == Currency::Coin) {
            OfferCoinsForBerries(popup, amount, currentPanel);
        } else if (type == Currency::Berry) {
            // Berries are the only case that uses `onPurchase`; for the others it is never called.
            OfferBerryPack(popup, amount, std::move(onPurchase));
        } else {
            OfferChests(popup);
        }
        PanelManager::Instance->popupController->PopupOrQueue(std::move(popup));
    }
    AnalyticsManager::SendUIInteractionEvent(fmt::format("not_enough_{}_{}", ToLower(EnumName(type)), amount),
                                             AnalyticsManager::UIAction::Purchase, AnalyticsManager::UIType::Button);
}

void Inventory::ClearPurchases() {
    PublishingServicesController::instance->SetOnPurchaseSuccessful({});
    PublishingServicesController::instance->SetOnPurchaseFail({});
}
