/*
 * Turns the store's answer to a purchase or a restore into goods, saved records and a pop-up. A
 * product id is mapped to an item key, looked up in the two stats tables and paid into the
 * inventory at once; closing the pop-up then runs the caller's callback and any follow-up screen.
 * A restore waits for the daily rewards to close and sends the packs that are purchased but not
 * yet owned down the same path as a fresh purchase. The preference kept for each pack links the
 * two: a purchase writes it and a restore reads it.
 */
#include "engine/Engine.h"
#include "engine/platform/Store.h"
#include "foundation/core/Global.h"
#include "foundation/data/StoreStats.h"
#include "foundation/data/ValuePacksStats.h"
#include "foundation/localisation/LocManager.h"
#include "foundation/settings/PlayerPrefsManager.h"
#include "frontend/chests/UIRewardsScreen.h"
#include "frontend/store/UIStoreScreen.h"
#include "progression/chests/ChestManager.h"
#include "progression/economy/Inventory.h"
#include "progression/economy/RewardsManager.h"
#include "progression/economy/StoreManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/publishing/AppInfo.h"
#include "services/publishing/PublishingServices.h"
#include "services/publishing/PublishingServicesController.h"
#include "ui/framework/PanelManager.h"
#include "ui/framework/PopupMessageBase.h"
#include "ui/framework/SuperButton.h"

namespace {

/// What an item key buys, from either table.
struct Goods {
    LocIDs title;
    std::vector<CurrencyAndCost> rewards;
    bool isPack;
};

/// Stores know the packs by their ids in lower case.
std::string TableKey(std::string_view productId) {
    const std::string key = AppInfo::ItemKey(productId);
    for (const ValuePacksStats::ValuePacksStat& pack : ValuePacksStats::stats) {
        // The table's own spelling is returned, because the table lookups and the preference of
        // each pack are keyed by it, not by the lower-case form.
        if (ToLower(pack.ItemId) == key) {
            return pack.ItemId;
        }
    }
    // A key that matches no pack is passed on as it is: it may belong to StoreStats or to nothing
    // at all, which IsSold finds out.
    return key;
}

// GoodsOf indexes the pack table without checking that the key is there, so a key has to pass this
// test first.
bool IsSold(const std::string& key) {
    return StoreStats::statsById.Find(key) || ValuePacksStats::statsById.Find(key);
}

Goods GoodsOf(const std::string& key) {
    // StoreStats is asked first, so a key found in both tables would count as a single item and
    // not as a pack.
    if (const StoreStats::StoreStat* row = StoreStats::statsById.Find(key)) {
        return {row->Title, {{row->RewardType, row->Amount}}, false};
    }
    const ValuePacksStats::ValuePacksStat& pack = ValuePacksStats::statsById[key];
    Goods goods{pack.Title, {}, true};
    // The two lists run in parallel: types {A, B} with amounts {50, 3} give 50 of A and 3 of B.
    for (size_t i = 0; i < pack.RewardTypes.size(); ++i) {
        goods.rewards.push_back({pack.RewardTypes[i], At(pack.RewardAmounts, i)});
    }
    return goods;
}

void SendPurchaseEvent(const std::string& key, const Goods& goods) {
    using Analytics = AnalyticsManager;
    constexpr float centsPerUnit = 100;
    Breadcrumb("[QD] SendPurchaseEvent -> itemId = " + key);
    // Filled in by the first event that finds it empty and reused by later ones, whatever item
    // they are for.
    if (!Analytics::localCurrency) {
        Analytics::localCurrency = PublishingServicesController::LocalisedPriceType(key);
    }
    // The price is a float, so 4.99 * 100 may land just beside 499. Rounding gives 499 where
    // cutting off the fraction could give 498.
    const int cents = RoundToInt(PublishingServicesController::LocalisedPriceAmount(key) * centsPerUnit);

    // The two halves of the transaction mirror each other: the goods are received with a
    // real-currency amount of 0, and the real price in cents appears only in what is spent.
    AnalyticsData::Product received{
        .items = {Analytics::CreateItemData(1, Analytics::ConvertToCamelCase("store_purchase_" + key),
                                            "virtualCurrency")},
        .realCurrency = Analytics::CreateRealCurrencyData(Analytics::localCurrency, 0),
    };
    for (const auto& [currency, amount] : goods.rewards) {
        const auto type =
            goods.isPack ? Analytics::ConvertCurrencyToType(currency) : Analytics::VirtualCurrencyType::PREMIUM;
        received.virtualCurrencies.push_back(Analytics::CreateVirtualCurrencyData(type, currency, amount));
    }
    const AnalyticsData::Product spent{.realCurrency =
                                           Analytics::CreateRealCurrencyData(Analytics::localCurrency, cents)};
    Analytics::SendTransactionEvent(goods.isPack ? "daily_store" : "berry_store", "Store", "store_" + key,
                                    Analytics::TransactionType::PURCHASE, "Store Purchase", received, spent);
}

bool IsStarterPack(const std::string& key) {
    return key == ValuePacksStats::starterPackId;
}

// Each flag is set both in memory, for the running game, and in the preferences. The starter pack
// has a flag of its own and leaves the daily one alone, any other pack marks the daily offer as
// bought, and a single item sets neither.
void RecordPurchase(const std::string& key, const Goods& goods) {
    if (IsStarterPack(key)) {
        StoreManager::hasBoughtFPP = true;
        PlayerPrefsManager::SetInt(PlayerPrefInts::HasBoughtFPP, 1);
    } else if (goods.isPack) {
        StoreManager::dailyBought = true;
        PlayerPrefsManager::SetInt(PlayerPrefInts::DailyBought, 1);
    }
    if (goods.isPack) {
        // NeedsRestoring reads this flag for the pack, so leaving it out would let a restore grant
        // the pack a second time. The flag of the same name below has no key and stands for any
        // purchase.
        PlayerPrefsManager::SetInt(PlayerPrefIntsWithStringKeys::HasBoughtIAP, key, 1);
    }
    PlayerPrefsManager::SetInt(PlayerPrefInts::HasBoughtIAP, 1);
    Global::dontShowAds = true;
}

/// However the pop-up is closed, by its button or by the back key, `onClosed` runs.
void ShowResult(PopupInfo popup, std::function<void()> onClosed) {
    // The confirm callback takes a copy before the cancel callback takes the original; the other
    // way round, confirm would copy from a function already moved away.
    popup.confirmCallback = {onClosed};
    popup.cancelCallback = std::move(onClosed);
    PanelManager::Instance->popupController->PopupOrQueue(std::move(popup));
}

/// The chest was paid with the pack; this only opens it on screen.
void ShowStarterChest(const ChestContent& chest) {
    // Another chest may have been opened while the pop-up waited.
    ChestManager::lastOpened = chest;
    RewardsManager::instance->fppChest = true;
    UIRewardsScreen::chestRarity = Rarity::Legendary;
    // The first enabled panel in this order is the one left and, except for Settings, the one
    // returned to. With none of them enabled no screen opens, and the player still has what the
    // chest paid.
    for (const PanelID from : {PanelID::Store, PanelID::Upgrade, PanelID::MainMenu, PanelID::Settings}) {
        if (PanelManager::Instance->IsScreenEnabled(from)) {
            UIRewardsScreen::toReturnTo = from == PanelID::Settings ? PanelID::MainMenu : from;
            PanelManager::Instance->SwitchToScreen(from, PanelID::RewardUnlock);
            return;
        }
    }
}

bool DailyRewardsAreOpen() {
    // The scene is compared first, so the panel manager is asked only while the menu is the active
    // scene.
    return Scenes::ActiveName() == Global::sceneNameMenu &&
           PanelManager::Instance->IsScreenEnabled(PanelID::DailyRewards);
}

// Takes the pack's id in both spellings, since the preference is keyed by the table's and the
// service by the store's. Being consumable is only logged and does not affect the answer.
bool NeedsRestoring(const std::string& packId, const std::string& productId) {
    const bool isPurchased = PublishingServices::Instance->IsPurchased(productId);
    const bool isConsumable = PublishingServices::Instance->IsConsumable(productId);
    const bool isOwned = PlayerPrefsManager::GetInt(PlayerPrefIntsWithStringKeys::HasBoughtIAP, packId) == 1;
    const std::string state = fmt::format("{}, isPurchased = {}, isConsumable = {}, isOwned = {}", productId,
                                          TrueOrFalse(isPurchased), TrueOrFalse(isConsumable), TrueOrFalse(isOwned));
    Breadcrumb("[QD] RestoreSuccessfulCallback -> itemId = " + state);
    Log::Info("Restoring item " + state);
    return isPurchased && !isOwned;
}

}  // namespace

void PublishingServicesController::SubscribeToPurchases() {
    // This runs again after every purchase, so the old subscription is cleared first. If handlers
    // piled up, each of them would grant the goods again.
    PublishingServices::ClearOnPurchaseComplete();
    PublishingServices::PurchaseComplete.Subscribe(
        this, [this](const std::string& itemId, bool isSuccess) { PurchaseCompleteCallback(itemId, isSuccess); });
}

void PublishingServicesController::OnCallPurchaseSuccessful() {
    // The callback for the other outcome is dropped, and this one is taken out of its field before
    // it is called. Neither can then run for a later purchase, and the callback is free to set new
    // ones without their being wiped afterwards.
    onPurchaseFail = {};
    if (const auto callback = std::exchange(onPurchaseSuccessful, {})) {
        callback();
    }
}

void PublishingServicesController::OnCallPurchaseFail() {
    onPurchaseSuccessful = {};
    if (const auto callback = std::exchange(onPurchaseFail, {})) {
        callback();
    }
}

// Answers the service and is also called directly by RestoreValuePacks for each pack to be
// restored. The clean-up after the branch is the same for both outcomes.
void PublishingServicesController::PurchaseCompleteCallback(const std::string& itemId, bool isSuccess) {
    Breadcrumb(
        fmt::format("[QD] PurchaseCompleteCallback -> itemId = {}, isSuccess = {}", itemId, TrueOrFalse(isSuccess)));
    Log::Info("Purchasing item {} was {}.", itemId, isSuccess ? "successfull" : "unsuccessfull");
    SuperButton::supressInputs = false;
    // A success for an id in neither table has no goods to grant, so it takes the failure branch.
    if (const std::string key = TableKey(itemId); isSuccess && IsSold(key)) {
        GrantPurchase(key);
    } else {
        ShowResult(PopupInfo::Message(LocIDs::Purchase_Failed_Title, LocIDs::Purchase_Failed_Desc),
                   [this] { OnCallPurchaseFail(); });
    }
    PanelManager::Instance->DisableScreen(PanelID::Loading);
    SubscribeToPurchases();
    if (UIStoreScreen::instance) {
        UIStoreScreen::instance->ResetScroll();
    }
}

void PublishingServicesController::GrantPurchase(const std::string& key) {
    const Goods goods = GoodsOf(key);
    Guarded(*this, "SendPurchaseEvent", [&] { SendPurchaseEvent(key, goods); });
    for (const auto& [currency, amount] : goods.rewards) {
        Inventory::AddCurrency(currency, amount);
    }
    if (IsStarterPack(key)) {
        ChestManager::OpenChest(Rarity::Legendary, false, false);
    }
    // All that was bought is owned and recorded before the save, so that the payment, the goods and the record of
    // them reach the disk in one frame, whatever becomes of the pop-up, which only shows them.
    RecordPurchase(key, goods);
    Inventory::SaveInventoryState();

    PopupInfo popup =
        PopupInfo::Message(LocIDs::Purchase_Success_Title, LocIDs::Purchase_Succes_Desc, PopupIDs::PurchaseSuccessful);
    popup.messageSubstrings = {LocManager::instance->Get(goods.title)};
    // The chest is copied here, after OpenChest has run. For anything but the starter pack the
    // copy is unrelated to the purchase, and FollowUpPurchase ignores it.
    ShowResult(std::move(popup), [this, key, chest = ChestManager::lastOpened] { FollowUpPurchase(key, chest); });
}

void PublishingServicesController::FollowUpPurchase(const std::string& key, const ChestContent& starterChest) {
    OnCallPurchaseSuccessful();
    // The starter pack is tested before isPack because it is a pack too. Other packs refresh the
    // store screen if there is one, and single items need nothing beyond the callback.
    if (IsStarterPack(key)) {
        ShowStarterChest(starterChest);
    } else if (GoodsOf(key).isPack && UIStoreScreen::instance) {
        UIStoreScreen::instance->Refresh();
    }
}

void PublishingServicesController::RestoreSuccessfulCallback() {
    // The saved flag stops a restore that an earlier one has completed, and the held handle stops
    // a second sequence from starting while the first still waits.
    if (Store::GetInt(EnumName(PlayerPrefInts::HasRestoredIAPs)) == 0 && !restoreRoutine) {
        restoreRoutine = Start(RestoreValuePacks());
    }
}

Sequence PublishingServicesController::RestoreValuePacks() {
    // The closing of the daily rewards is a quiet moment in the menu, when the pop-ups of a restore disturb nothing.
    constexpr float closedPollSeconds = 1, openPollSeconds = 0.1f;
    // First the daily rewards have to open, then close. Until they do, nothing is restored and the
    // saved flag stays unset. The second wait polls ten times as often, so the pop-ups follow the
    // closing within about a tenth of a second.
    while (!DailyRewardsAreOpen()) {
        co_await Seconds(closedPollSeconds);
    }
    while (DailyRewardsAreOpen()) {
        co_await Seconds(openPollSeconds);
    }
    for (const ValuePacksStats::ValuePacksStat& pack : ValuePacksStats::stats) {
        const std::string productId = AppInfo::ProductId(ToLower(pack.ItemId));
        if (NeedsRestoring(pack.ItemId, productId)) {
            // Uses the full purchase path, so each restored pack is granted, recorded and given
            // its own pop-up, which may queue behind the others.
            PurchaseCompleteCallback(productId, true);
        }
    }
    // Written only after the whole loop. If the game ends halfway, a later restore goes through
    // the table again and skips the packs whose own flags are already set.
    PlayerPrefsManager::SetInt(PlayerPrefInts::HasRestoredIAPs, 1, true);
}
