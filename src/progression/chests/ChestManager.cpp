/*
 * Moves chests from being earned to being paid, and keeps the timers that hold them back.
 * `AddChest` fills the opening slot first and then storage, `StartOpeningChest` starts the clock,
 * and `OpenChest` rolls the content, pays it into `Inventory` and brings the next stored chest
 * forward. The state is static and shared by all of these methods; `LoadInfo` has to fill it
 * before `SaveInfo` will ask for a write. Timers are kept as start moments rather than as time
 * left, so they also run while the game is closed.
 */
#include "progression/chests/ChestManager.h"

#include "engine/Engine.h"
#include "engine/platform/Device.h"
#include "foundation/core/Global.h"
#include "foundation/data/Variables.h"
#include "foundation/settings/PlayerPrefsManager.h"
#include "progression/RewardReport.h"
#include "progression/StoredValues.h"
#include "progression/economy/Inventory.h"
#include "progression/missions/MissionManager.h"
#include "progression/tutorial/FTUEMenuManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/publishing/PublishingServices.h"
#include "services/publishing/PublishingServicesController.h"

#include <algorithm>

namespace {

using AchievementType = AnalyticsManager::AchievementType;
using ChestType = AnalyticsManager::ChestType;

constexpr int tutorialChestSeconds = 10;

TimeSpan TimeToOpen() {
    return TimeSpan::FromHours(Variables::GetFloat("HoursToOpenChest"));
}

DateTime FreeChestDue() {
    return ChestManager::freeStartTime.AddHours(Variables::GetFloat("HoursForFreeChest"));
}

int WholeSecondsUntil(DateTime moment) {
    const double seconds = (moment - Device::Now()).TotalSeconds();
    // The fraction is cut off, so 59.9 gives 59. A moment just past, such as -0.5, needs its own
    // case, because cutting it off would give 0 and look like time not yet passed.
    return seconds < 0 ? -1 : TruncateToInt(seconds);
}

void ReportChestAdded(bool bought) {
    const auto reward = RewardReport("Special Chest", {AnalyticsManager::CreateItemData(1, "Special Chest", "Chest")});
    if (bought) {
        AnalyticsManager::SendAchievemntEvent("chest_buy_special", "Buy Special Chest",
                                              AchievementType::miniPrizeChestWon, "chest_screen", "eor_screen", reward,
                                              ChestType::SpecialChestGold);
    } else {
        AnalyticsManager::SendAchievemntEvent("chest_earn_special", "Earn Special Chest",
                                              AchievementType::miniPrizeChestWon, "Chests", "EOR", reward,
                                              ChestType::SpecialChestRun);
    }
}

void ReportChestOpened(Rarity rarity, const ChestContent& content) {
    std::vector<AnalyticsData::VirtualCurrencyData> currencies;
    for (int index = 0; index < ChestContent::currencyCount; ++index) {
        // Currencies that the chest did not pay are left out of the report.
        if (const int amount = content.amounts[index]; amount != 0) {
            currencies.push_back(AnalyticsManager::CreateVirtualCurrencyData(static_cast<Currency>(index), amount));
        }
    }
    const auto chest = AnalyticsManager::CreateItemData(
        1, AnalyticsManager::ConvertToCamelCase(fmt::format("{} Chest Reward", rarity)),
        fmt::format("chest_{}", rarity));
    AnalyticsManager::SendAchievemntEvent(
        fmt::format("{}_chest_open", rarity), "Chest Rewards",
        rarity == Rarity::Free ? AchievementType::miniPrizeChestWon : AchievementType::chestReward, "chest_screen",
        "Chests", RewardReport("Chest Rewards", {chest}, std::move(currencies)));
}

}  // namespace

void ChestManager::Init() {
    if (!chestSettings) {
        chestSettings = Resources::Load<ChestSettings>(Global::chestSettingsPath);
    }
    LoadInfo();
}

void ChestManager::LoadInfo() {
    constexpr int leadingFlags = 2;
    std::vector<bool> flags;
    for (const std::string& word : Split(PlayerPrefsManager::GetString(PlayerPrefStrings::ChestSlots), ",")) {
        flags.push_back(ToLower(Trim(word)) == "true");
    }
    // The first two words are the opening flags and the rest are storage. With a storage size of 3
    // the list becomes five flags: absent ones read as false, and words beyond the fifth are
    // dropped. This also guarantees that the two reads below have something to index.
    flags.resize(leadingFlags + Variables::GetInt("ChestStorageSize"));
    chestBeingOpened = flags[0];
    chestOpeningSlot = flags[1];
    chestSlots.assign(flags.begin() + leadingFlags, flags.end());

    chestStartTime = StoredDate(PlayerPrefStrings::ChestOpenStartTime);
    freeStartTime = StoredDate(PlayerPrefStrings::FreeChestStartTime);
    loaded = true;
    // Runs last, since it tests the slots that were just read.
    EndLessonWithoutChest();
}

void ChestManager::EndLessonWithoutChest() {
    // Older versions stored the lesson's end only once its rewards screen was left: a game closed before then kept
    // what the chest paid, and came back to a lesson with no chest left to open, which nothing could end.
    const bool lessonOn = FTUEMenuManager::HasCompletedFtue(MenuFTUEType::Chests) &&
                          !FTUEMenuManager::HasCompletedFtue(MenuFTUEType::Chests02);
    const bool chestPaid = PlayerPrefsManager::GetInt(PlayerPrefIntsWithStringKeys::AchievementsProgress,
                                                      EnumName(Achievements::OpenChests)) > 0;
    // A chest in the opening slot or on its timer can still end the lesson through `OpenChest`, so
    // the lesson is closed here only when neither is present.
    if (lessonOn && chestPaid && !chestOpeningSlot && !chestBeingOpened) {
        FTUEMenuManager::ForceCompleteFTUE(MenuFTUEType::Chests02);
    }
}

void ChestManager::SaveInfo() {
    // Until `LoadInfo` has run, the fields hold defaults, and a write could replace the player's
    // chests with them.
    if (loaded) {
        PlayerPrefsManager::SaveToPlayerPrefs();
    }
}

void ChestManager::PutProgress() {
    // The order must match what `LoadInfo` reads: being opened, opening slot, then storage from
    // index 0.
    std::vector words{TrueOrFalse(chestBeingOpened), TrueOrFalse(chestOpeningSlot)};
    for (const bool full : chestSlots) {
        words.push_back(TrueOrFalse(full));
    }
    PlayerPrefsManager::SetString(PlayerPrefStrings::ChestSlots, Join(words, ","));
    PlayerPrefsManager::SetString(PlayerPrefStrings::ChestOpenStartTime, chestStartTime.ToString());
    PlayerPrefsManager::SetString(PlayerPrefStrings::FreeChestStartTime, freeStartTime.ToString());
}

void ChestManager::AddChest(bool bought) {
    ReportChestAdded(bought);
    const int slot = NextSlot();
    if (slot < 0) {
        return;
    }
    if (slot == 0) {
        chestOpeningSlot = true;
    } else {
        // `NextSlot` counts storage from 1, so slot 1 is storage index 0.
        chestSlots[slot - 1] = true;
    }
    SaveInfo();
}

bool ChestManager::StartOpeningChest() {
    if (!HasChestToOpen()) {
        return false;
    }
    chestBeingOpened = true;
    chestStartTime = Device::Now();
    if (!FTUEMenuManager::HasCompletedFtue(MenuFTUEType::Chests02)) {
        // During the lesson the start is moved into the past so that ten seconds remain. If chests
        // take 3 hours, the start becomes 3 hours ago plus 10 seconds, and adding the 3 hours back
        // lands 10 seconds from now. The readiness and time checks then need no case for the
        // lesson.
        chestStartTime = (chestStartTime - TimeToOpen()).AddSeconds(tutorialChestSeconds);
    }
    SaveInfo();
    return true;
}

bool ChestManager::OpenChest(Rarity rarity, bool stored, bool ftue) {
    // Tested before anything is rolled, reported or paid, so a refused call changes nothing.
    // Whether the timer has run out is not tested here; `ChestReady` answers that.
    if (stored && !chestBeingOpened) {
        return false;
    }
    lastOpened = ftue ? chestSettings->GetFTUEChest() : GetRandomChest(rarity);
    ReportChestOpened(rarity, lastOpened);
    for (int index = 0; index < ChestContent::currencyCount; ++index) {
        Inventory::AddCurrency(static_cast<Currency>(index), lastOpened.amounts[index]);
    }

    // A stored chest frees the opening slot, whatever its rarity. Otherwise only a `Free` one
    // restarts the free timer, and other rarities leave both slots and timers as they are.
    if (stored) {
        AdvanceQueue();
    } else if (rarity == Rarity::Free) {
        freeStartTime = Device::Now();
    }
    // Comes before either write below, so that the objective's progress is counted by the time
    // progress is stored.
    MissionManager::instance->AddObjectiveProgress(Achievements::OpenChests, 1, PanelID::Chests, false);
    if (ftue) {
        // Its full write stores the lesson's end with what the chest paid, and the slot it emptied.
        FTUEMenuManager::ForceCompleteFTUE(MenuFTUEType::Chests02);
    } else {
        SaveInfo();
    }
    return true;
}

void ChestManager::AdvanceQueue() {
    // Searches from the back for the last full storage slot, whose chest moves into the opening
    // slot. With storage full, full, empty, index 1 is cleared and index 0 stays. As `NextSlot`
    // fills from the front, this leaves no gap between stored chests. With storage empty the
    // opening slot becomes empty too.
    const auto last = std::find(chestSlots.rbegin(), chestSlots.rend(), true);
    chestBeingOpened = false;
    chestOpeningSlot = last != chestSlots.rend();
    if (chestOpeningSlot) {
        *last = false;
    }
}

ChestContent ChestManager::GetRandomChest(Rarity rarity) {
    return chestSettings->GetChest(rarity);
}

std::vector<int> ChestManager::GetLastOpenedAsArray() {
    return {lastOpened.amounts.begin(), lastOpened.amounts.end()};
}

int ChestManager::ChestTimeRemaining() {
    return WholeSecondsUntil(chestStartTime + TimeToOpen());
}

int ChestManager::FreeChestTimeRemaining() {
    return WholeSecondsUntil(FreeChestDue());
}

bool ChestManager::ChestReady() {
    // The start time keeps its old value after a chest is opened, so the flag must be tested with
    // it.
    return chestBeingOpened && chestStartTime + TimeToOpen() <= Device::Now();
}

bool ChestManager::FreeReady() {
    const DateTime now = Device::Now();
    return FreeChestDue() == now || (FreeChestDue() < now && PublishingServicesController::RvReady());
}

bool ChestManager::HasChestToOpen() {
    // One chest at a time: while one is on its timer, the others do not count.
    return !chestBeingOpened && (chestOpeningSlot || Contains(chestSlots, true));
}

int ChestManager::NextSlot() {
    if (!chestOpeningSlot) {
        return 0;
    }
    const auto empty = std::find(chestSlots.begin(), chestSlots.end(), false);
    // With the opening slot and storage index 0 full and index 1 empty, the answer is 2.
    return empty == chestSlots.end() ? -1 : 1 + static_cast<int>(empty - chestSlots.begin());
}

bool ChestManager::CheckForFreeSlot(int slot) {
    // For -1 the opening slot counts as well. For other values the range is tested before the
    // index is used, so a slot outside storage answers false.
    if (slot == -1) {
        return NextSlot() >= 0;
    }
    return slot >= 0 && slot < Count(chestSlots) && !chestSlots[slot];
}
