/*
 * Decides which special offers the store shows: a bundle chosen by the day of the week, and a
 * starter pack with a limited window. `Init` loads the tables first, since both offers are kept as
 * row numbers into `ValuePacksStats::stats`, then restores the saved state and replaces the bundle
 * if it has run out. The starter pack's window begins with `StartFPP`, and `ShowFPP` decides
 * whether it can still be offered before `ShowPackPopUp` puts it in front of the player.
 */
#include "progression/economy/StoreManager.h"

#include "engine/Engine.h"
#include "engine/platform/Device.h"
#include "foundation/core/Global.h"
#include "foundation/data/StoreStats.h"
#include "foundation/localisation/LocManager.h"
#include "foundation/settings/PlayerPrefsManager.h"
#include "progression/StoredValues.h"
#include "progression/environments/EnvironmentManager.h"
#include "progression/tutorial/FTUEMenuManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/publishing/AppInfo.h"
#include "services/publishing/PublishingServicesController.h"
#include "ui/framework/PanelManager.h"
#include "ui/framework/PopupMessageBase.h"

namespace {

constexpr float scoreForFPP = 3;

// Negative once the moment has passed, which is what the callers test for.
float SecondsUntil(DateTime moment) {
    return static_cast<float>((moment - Device::Now()).TotalSeconds());
}

bool IsOnOfferToday(const ValuePacksStats::ValuePacksStat& pack) {
    return Contains(pack.DaysActive, Device::Now().Weekday());
}

/// The starter pack is for players who have never paid.
void WithdrawFPPFromBuyers() {
    // `dontShowAds` is taken as the sign of an earlier purchase. The result is stored, so the pack
    // stays withdrawn in later sessions.
    if (!StoreManager::hasBoughtFPP && Global::dontShowAds) {
        StoreManager::hasBoughtFPP = true;
        PlayerPrefsManager::SetInt(PlayerPrefInts::HasBoughtFPP, 1);
    }
}

}  // namespace

void StoreManager::Init() {
    StoreStats::Init();
    ValuePacksStats::Init();

    // The value read belongs to this launch and the one written to the next, so they alternate: a
    // launch that reads 0 is not even and stores 1, and the one after reads 1 and stores 0.
    evenLaunch = PlayerPrefsManager::GetInt(PlayerPrefInts::EverySecondLaunch) == 1;
    PlayerPrefsManager::SetInt(PlayerPrefInts::EverySecondLaunch, evenLaunch ? 0 : 1, true);

    const std::string lastDay =
        PlayerPrefsManager::GetString(PlayerPrefStrings::StoreLastDay, Device::Now().ToString());
    // A date that is missing or cannot be read counts as now, which gives the bundle its full time
    // again.
    bundleStartDate = DateTime::Parse(lastDay).value_or(Device::Now());
    dailyBought = PlayerPrefsManager::GetInt(PlayerPrefInts::DailyBought) == 1;
    // Stored one up, so that 0 is none; anything below is none too.
    currentDailyBundle = std::max(PlayerPrefsManager::GetInt(PlayerPrefInts::CurrentDailyBundle), 0) - 1;

    LoadFPP();
    CheckForNewDailyBundle();
}

void StoreManager::LoadFPP() {
    fppStartDate = StoredDate(PlayerPrefStrings::fppLastDay);
    hasBoughtFPP = PlayerPrefsManager::GetInt(PlayerPrefInts::HasBoughtFPP) == 1;
    WithdrawFPPFromBuyers();
    // Skipped once the pack is bought, which leaves `fppBundle` as it was. The row number is
    // looked up on each launch and not saved, so the table may be reordered freely.
    for (int row = 0; !hasBoughtFPP && row < Count(ValuePacksStats::stats); ++row) {
        if (ValuePacksStats::stats[row].ItemId == ValuePacksStats::starterPackId) {
            fppBundle = row;
        }
    }
    fppAvailableTime = At(ValuePacksStats::stats, fppBundle).TimeActive;
}

void StoreManager::CheckForNewDailyBundle() {
    if (!TimeForNewBundle()) {
        return;
    }
    dailyBought = false;
    // Must come before the writes below, which store the row it picks.
    GetNewBundle();
    bundleStartDate = Device::Now();
    PlayerPrefsManager::SetInt(PlayerPrefInts::DailyBought, 0);
    PlayerPrefsManager::SetString(PlayerPrefStrings::StoreLastDay, bundleStartDate.ToString());
    // The other half of the shift in `Init`: row 2 is stored as 3, and -1 as 0.
    PlayerPrefsManager::SetInt(PlayerPrefInts::CurrentDailyBundle, currentDailyBundle + 1, true);
}

bool StoreManager::TimeForNewBundle() {
    const ValuePacksStats::ValuePacksStat* pack = GetCurrentValuePack();
    // A bundle stays while its weekday lasts, even when bought or out of time. After that it goes
    // once it is bought or its hours are up: a Monday bundle of 48 hours begun on Monday at 20:00
    // is still there on Tuesday, and if nobody buys it, until Wednesday at 20:00.
    return !pack || (!IsOnOfferToday(*pack) && (dailyBought || TimeUntilNextDaily() < 0));
}

void StoreManager::GetNewBundle() {
    // The member itself is the loop counter, so returning leaves it on the row found. The first
    // match in table order wins when several packs share a weekday.
    for (currentDailyBundle = 0; currentDailyBundle < Count(ValuePacksStats::stats); ++currentDailyBundle) {
        if (IsOnOfferToday(ValuePacksStats::stats[currentDailyBundle])) {
            return;
        }
    }
    currentDailyBundle = -1;
    Log::Error("No Bundle has been assigned to this day of the week.");
}

const ValuePacksStats::ValuePacksStat* StoreManager::GetCurrentValuePack() {
    // Covers both -1 for no bundle and a saved row that a shorter table no longer has.
    const bool exists = currentDailyBundle >= 0 && currentDailyBundle < Count(ValuePacksStats::stats);
    return exists ? &ValuePacksStats::stats[currentDailyBundle] : nullptr;
}

float StoreManager::TimeUntilNextDaily() {
    const ValuePacksStats::ValuePacksStat* pack = GetCurrentValuePack();
    return pack ? SecondsUntil(bundleStartDate.AddHours(pack->TimeActive)) : 0;
}

bool StoreManager::FPPUnlocked() {
    return fppStartDate != DateTime();
}

void StoreManager::StartFPP() {
    // Calling this again restarts the window from now.
    fppStartDate = Device::Now();
    PlayerPrefsManager::SetString(PlayerPrefStrings::fppLastDay, fppStartDate.ToString());
}

bool StoreManager::ShowFPP() {
    // Repeated here because the player may have paid since `Init`.
    WithdrawFPPFromBuyers();
    return !hasBoughtFPP && TimeForFPP() >= 0 && EnvironmentManager::instance->environmentScore >= scoreForFPP;
}

float StoreManager::TimeForFPP() {
    return SecondsUntil(fppStartDate.AddHours(fppAvailableTime));
}

void StoreManager::ShowPackPopUp(bool checkForEvenLaunch) {
    const bool inTutorial = FTUEMenuManager::instance && !FTUEMenuManager::HasCompletedFtue(MenuFTUEType::UpgradeMap);
    // `ShowFPP` is tested last, so its possible write to the preferences happens only when the
    // other conditions let the popup through. Without a tutorial manager, the tutorial counts as
    // finished.
    if (inTutorial || (checkForEvenLaunch && evenLaunch) || !ShowFPP()) {
        return;
    }
    auto popup = PopupInfo::Message(LocIDs::First_Time_Purchase_Name, LocIDs::First_Time_Purchase_Name, PopupIDs::FPP);
    popup.confirmCallback = {BuyFPP};
    PanelManager::Instance->popupController->PopupOrQueue(std::move(popup));
}

void StoreManager::BuyFPP() {
    const ValuePacksStats::ValuePacksStat& pack = At(ValuePacksStats::stats, fppBundle);
    // Both events report the press itself, so they are sent even when the player then cancels or
    // has no connection.
    AnalyticsManager::SendShopClickedEvent("fpp", "fpp_store", "fpp_store_buy_" + pack.ItemId);
    AnalyticsManager::SendUIInteractionEvent(AnalyticsManager::ConvertToCamelCase("Store_Fpp_Buy_" + pack.ItemId),
                                             AnalyticsManager::UIAction::Purchase, AnalyticsManager::UIType::Button);

    // Holds its own copy of the product id, since it runs only when the player confirms, after
    // this function has returned.
    const auto buy = [product = AppInfo::ProductId(ToLower(pack.ItemId))] {
        PanelManager::Instance->EnableScreen(PanelID::Loading);
        PublishingServicesController::OnPurchaseButtonPress(product);
    };
    PanelManager::Instance->popupController->PopupOrQueue(
        Device::facts.networkReachable ? PopupInfo::ConfirmPurchase(LocManager::instance->Get(pack.Title), buy)
                                       : PopupInfo::NoConnection());
}
