/*
 * Runs a weekly round of daily rewards. Each table row is dealt one day of the week, and a claim
 * pays the row whose day equals the number of days already claimed; when no row matches, the week
 * is over and a chest is opened instead. The rows' days, the claim count and the time of the next
 * claim are saved together, and `Init` must have restored them before anything is claimed.
 */
#include "progression/economy/RewardsManager.h"

#include "engine/Engine.h"
#include "engine/platform/Device.h"
#include "foundation/bundles/OTAManager.h"
#include "foundation/settings/PlayerPrefsManager.h"
#include "frontend/chests/UIRewardsScreen.h"
#include "progression/RewardReport.h"
#include "progression/StoredValues.h"
#include "progression/chests/ChestManager.h"
#include "progression/economy/Inventory.h"
#include "progression/tutorial/FTUEMenuManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/publishing/PublishingServices.h"
#include "ui/framework/PanelManager.h"

namespace {

constexpr int hoursBetweenClaims = 24;

Ref<TextAsset> LoadRewardsTable() {
    try {
        // A failed load becomes a null reference, which lets `LoadRewards` log it and keep the
        // rows it had.
        return OTAManager::LoadAsset<TextAsset>("CSV/Rewards", OTAManager::BundleTypes::other);
    } catch (const Error&) {
        return {};
    }
}

// A line is a currency followed by one amount per day, split by tabs: `Berry`, 5, 10 pays 5 on day
// 0 and 10 on day 1. An unknown currency becomes coins, and an unreadable amount becomes 0 so that
// later amounts keep their days.
DailyReward ParseReward(std::string_view line) {
    const std::vector<std::string> cells = Split(line, "\t");
    DailyReward reward;
    reward.type = ParseEnum<Currency>(cells.front()).value_or(Currency::Coin);
    for (int cell = 1; cell < Count(cells); ++cell) {
        reward.dailyAmounts.push_back(ParseInt(cells[cell]).value_or(0));
    }
    return reward;
}

}  // namespace

void RewardsManager::Describe(Schema<RewardsManager>& schema) {
    schema.Field("overrideDaysClaimed", &RewardsManager::overrideDaysClaimed);
}
REGISTER_TYPE(RewardsManager);

void RewardsManager::OnCreate() {
    if (ClaimInstance(instance)) {
        Owner()->KeepAcrossScenes();
    }
}

void RewardsManager::Init() {
    // Comes first, because `StartNewWeek` deals days to the rows loaded here.
    LoadRewards();
    nextClaim = StoredDate(PlayerPrefStrings::DailyRewardLastClaimTime);
    if (nextClaim == DateTime()) {
        StartNewWeek();
        // `StartNewWeek` puts the next claim a day ahead, so this must follow it for a new
        // player's first reward to be due at once.
        nextClaim = Device::Now();
    } else if (!overrideDaysClaimed) {
        totalDaysClaimed = PlayerPrefsManager::GetInt(PlayerPrefInts::DailyRewardsDaysClaimed);
    }
    showDaily = CheckDaily();
}

void RewardsManager::LoadRewards() {
    const Ref<TextAsset> table = LoadRewardsTable();
    if (!table) {
        Log::Error("[REWARDSMANAGER] Could not load Rewards.csv");
        return;
    }
    const std::vector<std::string> lines = SplitNonEmpty(table->text, "\r\n");
    const std::vector<int> days = ParseIntList(
        PlayerPrefsManager::GetString(PlayerPrefStrings::DailyRewardsCurrentDays, "0,0,0,0,0,0,0"), Count(lines));
    rewards.clear();
    for (int line = 1; line < Count(lines); ++line) {
        rewards.push_back(ParseReward(lines[line]));
        rewards.back().currentDay = days[line - 1];
    }
}

bool RewardsManager::CheckDaily() const {
    return Device::Now() >= nextClaim;
}

void RewardsManager::StartNewWeek() {
    std::vector<int> freeDays;
    // Starting at -1 leaves one row out each week. Seven rows share the days -1 to 5, so six are
    // paid, and the seventh claim finds no row for day 6 and opens the chest.
    for (int day = -1; day < Count(rewards) - 1; ++day) {
        freeDays.push_back(day);
    }
    for (DailyReward& reward : rewards) {
        reward.currentDay = Random::Pick(freeDays);
        // Taking the day out of the pool keeps two rows from landing on the same one.
        std::erase(freeDays, reward.currentDay);
    }
    if (!overrideDaysClaimed) {
        totalDaysClaimed = 0;
    }
    nextClaim = Device::Now().AddHours(hoursBetweenClaims);
    SaveToPlayerPrefs();
}

// The pointer is into `rewards`, so it does not survive `LoadRewards`.
const DailyReward* RewardsManager::GetDay(int day) const {
    for (const DailyReward& reward : rewards) {
        if (reward.currentDay == day) {
            return &reward;
        }
    }
    return nullptr;
}

void RewardsManager::ClaimReward() {
    // Cleared even when nothing is due, so the panel is not offered again by `OpenDailys`.
    showDaily = false;
    if (!CheckDaily()) {
        return;
    }
    if (const DailyReward* reward = GetDay(totalDaysClaimed)) {
        PayDay(*reward);
    } else {
        OpenWeekChest();
    }
}

void RewardsManager::PayDay(const DailyReward& reward) {
    const int day = reward.currentDay;
    // `day` also picks the amount, so a row needs an amount for each day it can land on.
    const int amount = At(reward.dailyAmounts, day);

    const std::string itemName = AnalyticsManager::ConvertToCamelCase(fmt::format("daily_{}_{}", day, reward.type));
    AnalyticsManager::SendAchievemntEvent(
        fmt::format("daily{}", day), fmt::format("Daily_{}", day), AnalyticsManager::AchievementType::dailyRewardClaim,
        "daily", "DailyRewards",
        RewardReport(fmt::format("Daily_{}_{}", day, reward.type),
                     {AnalyticsManager::CreateItemData(amount, itemName, "virtualCurrency")},
                     {AnalyticsManager::CreateVirtualCurrencyData(reward.type, amount)}));

    Inventory::AddCurrency(reward.type, amount);
    ++totalDaysClaimed;
    // Counted from the claim, not from when it fell due: a reward due at 9:00 and taken at 15:00
    // puts the next one at 15:00 the day after.
    nextClaim = Device::Now().AddHours(hoursBetweenClaims);
    // The claim is stored at once, so what it paid must be too.
    Inventory::SaveInventoryState();
    SaveToPlayerPrefs();
}

void RewardsManager::OpenWeekChest() {
    // Runs before the chest opens, so the new week is already stored, and the chest uses up this
    // day's claim.
    StartNewWeek();
    rewardsManagerChest = true;
    UIRewardsScreen::chestRarity = Rarity::Legendary;
    ChestManager::OpenChest(Rarity::Legendary, false, false);
    UIRewardsScreen::toReturnTo = PanelID::MainMenu;
    PanelManager::Instance->SwitchToScreen(PanelID::DailyRewards, PanelID::RewardUnlock);
}

void RewardsManager::OpenDailys() {
    if (showDaily && !FTUEMenuManager::instance->IsShowingFTUE()) {
        PanelManager::Instance->EnableScreen(PanelID::DailyRewards);
        Breadcrumb("Show Daily Rewards");
    }
}

void RewardsManager::SkipDay() {
    // Held in memory only, until the next claim or new week saves it.
    nextClaim = Device::Now();
    showDaily = true;
}

void RewardsManager::SaveToPlayerPrefs() const {
    std::vector<int> days;
    for (const DailyReward& reward : rewards) {
        // Saved by row position, not by currency, so reordering the table gives the saved days to
        // other rows until a new week is dealt.
        days.push_back(reward.currentDay);
    }
    PlayerPrefsManager::SetInt(PlayerPrefInts::DailyRewardsDaysClaimed, totalDaysClaimed);
    // Despite the key's name, this is when the next claim falls due, and `Init` reads it back as
    // such.
    PlayerPrefsManager::SetString(PlayerPrefStrings::DailyRewardLastClaimTime, nextClaim.ToString());
    PlayerPrefsManager::SetString(PlayerPrefStrings::DailyRewardsCurrentDays, Join(days, ","), true);
}
