/*
 * Shows one row of the currency packs and sells it, either for real money or for another currency
 * in the wallet. Populate copies the row, and the later steps read that copy. Buy reports the
 * press and then splits: money goes to Purchasing::ConfirmWithMoney, while a wallet exchange is
 * confirmed and then carried out here by PurchaseSuccessful.
 */
#include "frontend/store/StoreItem.h"

#include "engine/Engine.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "foundation/core/Global.h"
#include "foundation/localisation/UILocLabelBase.h"
#include "frontend/store/Purchasing.h"
#include "frontend/store/UIStoreScreen.h"
#include "progression/economy/Inventory.h"
#include "services/publishing/PublishingServices.h"
#include "services/publishing/PublishingServicesController.h"
#include "ui/framework/GlobalIcons.h"
#include "ui/framework/PanelManager.h"
#include "ui/framework/PopupMessageBase.h"

using Analytics = AnalyticsManager;

void StoreItem::Describe(Schema<StoreItem>& schema) {
    schema.Field("titleLoc", &StoreItem::titleLoc)
        .Field("amount", &StoreItem::amount)
        .Field("cost", &StoreItem::cost)
        .Field("costCurrencyImage", &StoreItem::costCurrencyImage)
        .Method("Buy", &StoreItem::Buy);
}
REGISTER_TYPE(StoreItem);

void StoreItem::Populate(const StoreStats::StoreStat& newItem) {
    // Kept as a copy, so the tile does not depend on the caller's row staying alive until the
    // player buys.
    currentStoreItem = newItem;
    titleLoc->SetCSVLineNo(newItem.Title);
    amount->SetNumber(newItem.Amount);
    // A localised price brings its own currency sign, so the icon is shown for wallet prices
    // alone.
    costCurrencyImage->Owner()->SetActive(!CostsMoney());
    if (CostsMoney()) {
        cost->SetText(PublishingServicesController::LocalisedPrice(newItem.ItemID));
    } else {
        costCurrencyImage->picture = At(Global::icons->currencyIcons, newItem.CostType);
        cost->SetText(fmt::format("{}", newItem.Cost));
    }
}

void StoreItem::Buy() {
    const std::string& id = currentStoreItem.ItemID;
    Analytics::SendShopClickedEvent(CostsMoney() ? "berrys" : "coins", CostsMoney() ? "berry_packs" : "coin_packs", id);
    Breadcrumb("Buy " + id);
    Purchasing::ReportButton(Analytics::ConvertToCamelCase("Store_" + id), Analytics::UIAction::Purchase);
    if (CostsMoney()) {
        Purchasing::ConfirmWithMoney(currentStoreItem.Title, id);
    } else {
        // The callback holds a Ref to the tile because it runs later, when the player confirms.
        Purchasing::Confirm(currentStoreItem.Title, [self = Ref(this)] { self->PurchaseSuccessful(); });
    }
}

// Runs after the confirmation but before anything is paid, so despite its name it can still end in
// a refusal.
void StoreItem::PurchaseSuccessful() {
    // Confirm put the loading panel up. It comes down before the affordability check, so both
    // outcomes leave the screen usable.
    PanelManager::Instance->DisableScreen(PanelID::Loading);
    PopupMessageBase& popups = *PanelManager::Instance->popupController;
    const auto paidWith = static_cast<::Currency>(currentStoreItem.CostType);
    // The fraction is dropped, so a cost of 99.9 takes 99.
    const int price = TruncateToInt(currentStoreItem.Cost);
    // The early return leaves the wallet as it was and sends no transaction event.
    if (!Inventory::HasEnoughCurrency(paidWith, price)) {
        popups.PopupOrQueue(PopupInfo::Message(LocIDs::Purchase_Failed_Title, LocIDs::Purchase_Failed_Desc));
        return;
    }
    ReportExchange(paidWith, price);
    Inventory::SubtractCurrency(paidWith, price);
    Inventory::AddCurrency(currentStoreItem.RewardType, currentStoreItem.Amount);

    PopupInfo done =
        PopupInfo::Message(LocIDs::Purchase_Success_Title, LocIDs::Purchase_Succes_Desc, PopupIDs::PurchaseSuccessful);
    done.messageSubstrings = {LocManager::instance->Get(currentStoreItem.Title)};
    done.confirmCallback = {[] {
        // The shop may no longer exist by the time the player closes the message.
        if (UIStoreScreen::instance) {
            UIStoreScreen::instance->ResetScroll();
        }
    }};
    popups.PopupOrQueue(std::move(done));
}

// Describes the trade as two sides. Paying 20 gems for 500 coins gives a received side with one
// item and 500 coins, and a lost side with 20 gems.
void StoreItem::ReportExchange(::Currency paidWith, int price) const {
    using Kind = Analytics::VirtualCurrencyType;
    const StoreStats::StoreStat& row = currentStoreItem;
    const AnalyticsData::Product received =
        Purchasing::Goods({Analytics::CreateItemData(1, Analytics::ConvertToCamelCase("store_purchase_" + row.ItemID),
                                                     "virtualCurrency")},
                          {Analytics::CreateVirtualCurrencyData(Kind::GRIND, row.RewardType, row.Amount)});
    const AnalyticsData::Product lost =
        Purchasing::Goods({}, {Analytics::CreateVirtualCurrencyData(Kind::PREMIUM, paidWith, price)});
    Analytics::SendTransactionEvent("coin_store", "Store", "store_" + row.ItemID, Analytics::TransactionType::TRADE,
                                    "collect", received, lost);
}
