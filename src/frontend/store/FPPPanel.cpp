/*
 * Fills one tile with a row of the value packs and sells that row. UIStoreScreen calls
 * InitialisePanel first, which remembers the row for BuyValuePack, and then pushes the countdown
 * in through UpdateTimer, so the tile keeps no clock of its own. BuyFPP ignores the remembered row
 * and hands over to StoreManager.
 */
#include "frontend/store/FPPPanel.h"

#include "engine/Engine.h"
#include "engine/canvas/Label.h"
#include "foundation/data/ValuePacksStats.h"
#include "foundation/localisation/UILocLabelBase.h"
#include "frontend/store/Purchasing.h"
#include "progression/economy/StoreManager.h"
#include "services/publishing/PublishingServicesController.h"

void FPPPanel::Describe(Schema<FPPPanel>& schema) {
    schema.Field("nameLoc", &FPPPanel::nameLoc)
        .Field("timer", &FPPPanel::timer)
        .Field("berryContainer", &FPPPanel::berryContainer)
        .Field("berryCount", &FPPPanel::berryCount)
        .Field("gemContainer", &FPPPanel::gemContainer)
        .Field("gemCount", &FPPPanel::gemCount)
        .Field("coinContainer", &FPPPanel::coinContainer)
        .Field("coinCount", &FPPPanel::coinCount)
        .Field("cost", &FPPPanel::cost)
        .Method("BuyValuePack", &FPPPanel::BuyValuePack)
        .Method("BuyFPP", &FPPPanel::BuyFPP);
}
REGISTER_TYPE(FPPPanel);

void FPPPanel::InitialisePanel(int statId) {
    const ValuePacksStats::ValuePacksStat& pack = At(ValuePacksStats::stats, statId);
    currentPack = statId;
    // A reward of zero hides its container: with 0 berries, 50 gems and 0 coins, just the gem
    // count is seen.
    const auto show = [&pack](Currency currency, Object& container, Label& count) {
        const int amount = At(pack.RewardAmounts, currency);
        container.SetActive(amount != 0);
        count.SetNumber(amount);
    };
    nameLoc->SetCSVLineNo(pack.Title);
    show(Currency::Berry, *berryContainer, *berryCount);
    show(Currency::Gem, *gemContainer, *gemCount);
    show(Currency::Coin, *coinContainer, *coinCount);
    // The price is looked up under the lower-case item id, the same key that BuyValuePack passes
    // on.
    cost->SetText(PublishingServicesController::LocalisedPrice(ToLower(pack.ItemId)));
}

void FPPPanel::UpdateTimer(std::string_view text) {
    timer->SetText(text);
}

void FPPPanel::BuyValuePack() {
    // InitialisePanel must have run before this, because currentPack starts at -1, which is no
    // row.
    const ValuePacksStats::ValuePacksStat& pack = At(ValuePacksStats::stats, currentPack);
    AnalyticsManager::SendShopClickedEvent("value_pack", "value_pack_store", "value_pack_store_buy_" + pack.ItemId);
    Purchasing::ReportButton(AnalyticsManager::ConvertToCamelCase("Store_Value_Pack_Buy_" + pack.ItemId),
                             AnalyticsManager::UIAction::Purchase);
    Purchasing::ConfirmWithMoney(pack.Title, ToLower(pack.ItemId));
}

void FPPPanel::BuyFPP() {
    StoreManager::BuyFPP();
}
