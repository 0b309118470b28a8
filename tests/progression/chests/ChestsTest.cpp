/*
 * Checks how chests are rolled, queued, timed and opened. The first test rolls from settings of
 * its own, while the others load the static chest state from stored text, move the clock and
 * compare both that state and the store. Steps within a test build on each other, since each
 * opened or added chest changes the slots that the next one sees.
 */
#include "engine/platform/Store.h"
#include "progression/ProgressionTest.h"
#include "progression/chests/ChestManager.h"
#include "progression/economy/Inventory.h"
#include "progression/environments/EnvironmentManager.h"

#include <algorithm>

using testing::ElementsAre;

namespace {

using Chests = ProgressionTest;

TEST(ChestRolls, TakeTheNumberOfGroupsAskedForAndEndWhenTheyCannot) {
    ChestSettings settings;
    settings.basicContent = {{Currency::Coin, 100, {{50, 100}}},
                             {Currency::Gem, 0, {{9, 100}}},
                             {Currency::Berry, 5, {{3, 100}}},
                             {Currency::CarToken, 5, {{3, 100}}}};
    settings.maxItemsInBasic = 2;
    for (int roll = 0; roll < 50; ++roll) {
        // Coins come up in every roll and gems in none, so the second of the two places goes to
        // berries or car tokens, each worth 3.
        const auto amounts = settings.GetChest(Rarity::Special).amounts;
        EXPECT_EQ(amounts[0], 50);
        EXPECT_EQ(std::count(amounts.begin(), amounts.end(), 3), 1);
    }
    settings.maxItemsInBasic = 4;
    // Four groups are asked for but gems can never be drawn, so the roll must end with three.
    EXPECT_THAT(settings.GetChest(Rarity::Special).amounts, ElementsAre(50, 0, 3, 0, 0, 0, 3));
}

TEST_F(Chests, QueueUpBehindTheOpeningSlotAndOpenOnATimer) {
    OpenHub("store ChestSlots \"False,True,True,nonsense,True,True,True\"");
    // The queue is the third to fifth entries: the unreadable one counts as empty and the two
    // beyond are dropped.
    EXPECT_THAT(ChestManager::chestSlots, ElementsAre(true, false, true));

    ChestManager::StartOpeningChest();
    Play("clock +14m");
    EXPECT_FALSE(ChestManager::ChestReady());
    Play("clock +1m");
    EXPECT_TRUE(ChestManager::ChestReady());

    ChestManager::OpenChest(Rarity::Special, true, false);
    // Of three chests two remain, and they close up over the gap in the middle.
    EXPECT_EQ(Store::GetString("ChestSlots"), "False,True,True,False,False");
    EXPECT_EQ(Store::GetInt("Coins"), ChestManager::lastOpened.amounts[0]);

    // Two places are free, so the third chest finds none and is dropped.
    for (int i = 0; i < 3; ++i) {
        ChestManager::AddChest(false);
    }
    EXPECT_EQ(Store::GetString("ChestSlots"), "False,True,True,True,True");
    EXPECT_EQ(ChestManager::NextSlot(), -1);
}

TEST_F(Chests, ThatAreNotThereAreNeitherStartedNorPaid) {
    OpenHub("store Coins 100");
    EXPECT_FALSE(ChestManager::StartOpeningChest());
    EXPECT_FALSE(ChestManager::ChestBeingOpened());
    for (const bool lesson : {false, true}) {
        EXPECT_FALSE(ChestManager::OpenChest(Rarity::Special, true, lesson));
    }
    // A payment stored only at the end of the frame would show after this.
    Step();
    EXPECT_EQ(Store::GetInt("Coins"), 100);
    EXPECT_EQ(Store::GetInt("AchievementsProgress_OpenChests"), 0);
}

TEST_F(Chests, TheTutorialsIsReadyInTenSecondsAndPaysForTheFirstMapStep) {
    OpenHub("store MenuFTUE_Chests02 0\nstore ChestSlots \"False,True,False,False,False\"");
    EXPECT_TRUE(ChestManager::StartOpeningChest());
    Play("clock +9s");
    EXPECT_FALSE(ChestManager::ChestReady());
    Play("clock +1s");
    EXPECT_TRUE(ChestManager::ChestReady());

    ChestManager::OpenChest(Rarity::Special, true, true);
    for (const ChestItemGroup& group : ChestManager::chestSettings->ftueContent) {
        EXPECT_EQ(Inventory::GetAmountOfCurrency(group.type), group.items[0].amount);
    }
    // The lesson is over in the write that pays its chest.
    EXPECT_EQ(Store::GetInt("MenuFTUE_Chests02"), 1);
    EXPECT_TRUE(EnvironmentManager::instance->UpgradeAvailable());
}

}  // namespace
