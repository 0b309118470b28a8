/*
 * Checks the offers and rewards that depend on the clock, and the reminders scheduled while the
 * game is in the background. Each test brings up a veteran's game, moves the clock and asks the
 * managers or the store what holds at that moment. Clock steps are relative and add up, so their
 * order matters.
 */
#include "engine/platform/Phone.h"
#include "engine/platform/Store.h"
#include "foundation/core/Global.h"
#include "foundation/localisation/LocManager.h"
#include "frontend/chests/UIRewardsScreen.h"
#include "progression/ProgressionTest.h"
#include "progression/StoredValues.h"
#include "progression/chests/ChestManager.h"
#include "progression/economy/Inventory.h"
#include "progression/economy/RewardsManager.h"
#include "progression/economy/StoreManager.h"
#include "progression/environments/EnvironmentManager.h"

namespace {

using DailyPack = ProgressionTest;
using StarterPack = ProgressionTest;
using DailyRewards = ProgressionTest;
using ReminderNotices = ProgressionTest;

TEST_F(DailyPack, LastsItsDaysAndThenItsHoursUnlessBought) {
    OpenHub();  // A Monday, 10:00.
    const auto packAfter = [this](const std::string& time) {
        Play("clock " + time);
        StoreManager::CheckForNewDailyBundle();
        return StoreManager::GetCurrentValuePack()->ItemId;
    };
    // Wednesday 09:00 still has the first pack and 11:00 the second, so a pack outlasts its last
    // day by some hours.
    EXPECT_EQ(packAfter("+47h"), "ValuePack01");
    EXPECT_EQ(packAfter("+2h"), "ValuePack02");
    StoreManager::dailyBought = true;
    EXPECT_EQ(packAfter("+48h"), "ValuePack02");
    // This is Saturday 01:00. The bought pack gets no extra hours, and the mark is cleared for its
    // successor.
    EXPECT_EQ(packAfter("+14h"), "ValuePack03");
    EXPECT_FALSE(StoreManager::dailyBought);
}

TEST_F(DailyPack, IsNoneOnADayThatHasNone) {
    OpenHub();
    // Wednesday 11:00, reached below, falls to this second pack, so without its days nothing is on
    // offer.
    ValuePacksStats::stats[1].DaysActive.clear();
    Play("clock +49h");
    StoreManager::CheckForNewDailyBundle();

    EXPECT_THAT(TakeErrors(), testing::ElementsAre("No Bundle has been assigned to this day of the week."));
    EXPECT_EQ(StoreManager::GetCurrentValuePack(), nullptr);
    EXPECT_EQ(StoreManager::TimeUntilNextDaily(), 0);
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(Store::GetInt("CurrentDailyBundle", -1), 0);
}

TEST_F(StarterPack, IsLiveFromItsStartUntilItsTimeIsUpOrAnythingIsBought) {
    // Laid over the 1 that `OpenHub` stores, which would count the pack as bought.
    OpenHub("store HasBoughtFPP 0");
    EnvironmentManager::instance->environmentScore = 3;
    EXPECT_FALSE(StoreManager::ShowFPP());
    StoreManager::StartFPP();
    Play("clock +71h");
    EXPECT_TRUE(StoreManager::ShowFPP());
    Play("clock +2h");
    EXPECT_FALSE(StoreManager::ShowFPP());

    // A fresh start makes the pack live again, so the last check fails it for the flag and not for
    // elapsed time.
    StoreManager::StartFPP();
    Global::dontShowAds = true;
    EXPECT_FALSE(StoreManager::ShowFPP());
}

TEST_F(DailyRewards, PaySixDaysApartThenALegendaryChest) {
    // `OpenHub` would store a last claim time, and here the first reward must still be waiting.
    Play("include veteran.inc\nuntil panel.DailyRewards == 1\nwait 0.5");
    RewardsManager& daily = *RewardsManager::instance;
    // The days may come in any order, but each must appear once.
    EXPECT_THAT(ParseIntList(Store::GetString("DailyRewardsCurrentDays"), 7),
                testing::UnorderedElementsAre(-1, 0, 1, 2, 3, 4, 5));

    // Copied before the claim, so the later comparisons do not depend on what the claim changes.
    const DailyReward first = *daily.GetDay(0);
    Play("key escape\nkey escape\nwait 0.5");
    EXPECT_EQ(daily.totalDaysClaimed, 1);
    EXPECT_EQ(Inventory::GetAmountOfCurrency(first.type), first.dailyAmounts[0]);
    Inventory::Init();  // As after a crash: what was paid must have been saved with the claim.
    EXPECT_EQ(Inventory::GetAmountOfCurrency(first.type), first.dailyAmounts[0]);

    for (int day = 1; day < 6; ++day) {
        // 1439 minutes is one short of a day, so this claim is refused and the count stays. The
        // next minute completes 24 hours since the last claim.
        Play("clock +1439m");
        daily.ClaimReward();
        EXPECT_EQ(daily.totalDaysClaimed, day);
        Play("clock +1m");
        daily.ClaimReward();
        EXPECT_EQ(Store::GetInt("DailyRewardsDaysClaimed"), day + 1);
    }

    Play("clock +24h");
    daily.ClaimReward();
    EXPECT_EQ(UIRewardsScreen::chestRarity, Rarity::Legendary);
    // The seventh claim returns the count to 0. Coins have only a lower bound, as the earlier days
    // may have paid some too.
    Play("expect panel.RewardUnlock == 1\nexpect coins >= 2000\nexpect store.DailyRewardsDaysClaimed == 0");
}

TEST_F(ReminderNotices, AreScheduledInTheBackgroundAndWithdrawnOnReturn) {
    OpenHub("store LevelReached 4\nstore CharactersUnlocked 3");
    ChestManager::AddChest(false);
    ChestManager::StartOpeningChest();
    Play("minimise");
    ASSERT_EQ(Count(Reminders::Scheduled()), 2);
    // Both times are read a moment apart, hence the tolerance.
    EXPECT_NEAR(Reminders::Scheduled()[0].delay.TotalSeconds(), ChestManager::ChestTimeRemaining(), 2);
    EXPECT_NEAR(Reminders::Scheduled()[1].delay.TotalHours(), 8, 0.01);

    // With everyone freed and every area reached, only a general reminder is left to send.
    std::vector<std::string> general;
    // Relies on the five generic texts having consecutive ids. Which one is sent is left open.
    for (int i = 0; i < 5; ++i) {
        general.push_back(LocManager::instance->Get(ToInt(LocIDs::Push_Notifications_Generic_0) + i));
    }
    EXPECT_THAT(general, testing::Contains(Reminders::Scheduled()[1].message));

    Play("restore");
    EXPECT_TRUE(Reminders::Scheduled().empty());
}

}  // namespace
