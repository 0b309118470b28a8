/*
 * Fills the shop's tiles from StoreManager and the stats tables and keeps two countdowns running,
 * one for the pack of the day and one for the first-purchase offer. Refresh is the single place
 * that decides which tiles are seen, and enabling, regained focus, an expired timer or a new day
 * all lead to it. Between refreshes, OnFrame just counts down and rewrites the timer texts.
 */
#include "frontend/store/UIStoreScreen.h"

#include "engine/Engine.h"
#include "engine/canvas/ScrollView.h"
#include "engine/platform/Device.h"
#include "frontend/store/Countdown.h"
#include "frontend/store/FPPPanel.h"
#include "frontend/store/Purchasing.h"
#include "frontend/store/StoreItem.h"
#include "progression/economy/StoreManager.h"
#include "services/publishing/AppInfo.h"
#include "services/publishing/PublishingServicesController.h"

namespace {

void Populate(const std::vector<Ref<StoreItem>>& tiles, Currency reward) {
    const std::vector<StoreStats::StoreStat>& rows = StoreStats::statsByReward[reward];
    // Stops at the shorter list: with 6 tiles and 4 rows the first 4 are filled, and the last 2
    // keep what they showed.
    for (size_t i = 0; i < std::min(tiles.size(), rows.size()); ++i) {
        tiles[i]->Populate(rows[i]);
    }
}

}  // namespace

void UIStoreScreen::Describe(Schema<UIStoreScreen>& schema) {
    schema.Field("berryPanels", &UIStoreScreen::berryPanels)
        .Field("coinPanels", &UIStoreScreen::coinPanels)
        .Field("fppPanel", &UIStoreScreen::fppPanel)
        .Field("valuePacksPanels", &UIStoreScreen::valuePacksPanels)
        .Field("packsContainer", &UIStoreScreen::packsContainer)
        .Field("scroll", &UIStoreScreen::scroll)
        .Field("top", &UIStoreScreen::top)
        .Method("BuyDailyBundle", &UIStoreScreen::BuyDailyBundle);
}
REGISTER_TYPE(UIStoreScreen);

void UIStoreScreen::OnCreate() {
    // The first screen stays the shared instance, and a later one removes its own component.
    if (instance) {
        DestroyComponent();
    } else {
        instance = this;
    }
}

void UIStoreScreen::OnEnable() {
    AnalyticsManager::SendShopEnteredEvent("store", "soft_Currency_packs");
    // Set before the first frame, so that the default Sunday is not taken for a change of day.
    today = Device::Now().Weekday();
    Refresh();
    ResetScroll();
}

void UIStoreScreen::OnDisable() {
    if (dailyPanel) {
        dailyPanel->Owner()->SetActive(false);
    }
}

void UIStoreScreen::OnFrame() {
    CountDownDailyPack();
    if (!fppPanel->Owner()->Active()) {
        return;
    }
    // The starter pack is only for players who have never paid, so any purchase takes it off the shelf at once.
    if (fppTimer >= 0 && StoreManager::ShowFPP()) {
        fppTimer -= Time::Delta();
        fppPanel->UpdateTimer(TimeFormattedString(fppTimer));
    } else {
        // Refresh hides the tile if the offer has ended, and the early return above then stops
        // this branch from running every frame.
        Refresh();
    }
}

void UIStoreScreen::OnApplicationFocus(bool focused) {
    if (focused) {
        Refresh();
    }
}

void UIStoreScreen::CountDownDailyPack() {
    // Tested before the subtraction, so the frame that crosses zero still shows "00:00:00" and the
    // new pack comes one frame later.
    const bool expired = dailyPanel && timer <= 0;
    if (dailyPanel && !expired) {
        timer -= Time::Delta();
        dailyPanel->UpdateTimer(TimeFormattedString(timer));
    }
    // The weekday is compared even when there is no daily tile, so a day without a pack can still
    // give way to one that has it.
    const DayOfWeek previousDay = std::exchange(today, Device::Now().Weekday());
    if (expired || today != previousDay) {
        // Must come before Refresh, which shows whatever bundle StoreManager holds.
        StoreManager::CheckForNewDailyBundle();
        Refresh();
    }
}

void UIStoreScreen::Refresh() {
    Populate(berryPanels, Currency::Berry);
    Populate(coinPanels, Currency::Coin);

    const bool offerIsLive = !StoreManager::hasBoughtFPP && StoreManager::ShowFPP();
    fppPanel->Owner()->SetActive(offerIsLive);
    if (offerIsLive) {
        fppPanel->InitialisePanel(StoreManager::fppBundle);
    }
    // Sets dailyPanel, which the container and timer lines below depend on.
    ShowDailyPack();

    timer = StoreManager::TimeUntilNextDaily();
    fppTimer = StoreManager::TimeForFPP();
    // The container shows while at least one of the two offers has a visible tile.
    packsContainer->SetActive(offerIsLive || (dailyPanel && dailyPanel->Owner()->Active()));
    // A tile may be drawn before the next countdown step, and must not show the label's placeholder then.
    if (dailyPanel) {
        dailyPanel->UpdateTimer(TimeFormattedString(timer));
    }
    if (offerIsLive) {
        fppPanel->UpdateTimer(TimeFormattedString(fppTimer));
    }
}

void UIStoreScreen::ShowDailyPack() {
    const ValuePacksStats::ValuePacksStat* pack = StoreManager::GetCurrentValuePack();
    // dailyPanel stays set after the pack is bought, although its tile is hidden. The countdown
    // therefore goes on and brings in the next pack.
    dailyPanel = pack ? At(valuePacksPanels, pack->PackType) : nullptr;
    // Goes through all the tiles, so that yesterday's is switched off when today's pack is of
    // another type.
    for (const Ref<FPPPanel>& tile : valuePacksPanels) {
        const bool shown = tile == dailyPanel && !StoreManager::dailyBought;
        tile->Owner()->SetActive(shown);
        if (shown) {
            tile->InitialisePanel(StoreManager::currentDailyBundle);
        }
    }
}

void UIStoreScreen::ResetScroll() {
    scroll->SetNormalizedPosition(top);
}

void UIStoreScreen::BuyDailyBundle() {
    const std::string& id = At(ValuePacksStats::stats, StoreManager::currentDailyBundle).ItemId;
    AnalyticsManager::SendShopClickedEvent("daily", "daily_store", "daily_store_buy_" + id);
    Purchasing::ReportButton(AnalyticsManager::ConvertToCamelCase("Store_Daily_Buy_" + id),
                             AnalyticsManager::UIAction::Purchase);
    PublishingServicesController::OnPurchaseButtonPress(AppInfo::ProductId(id));
}
