#include "foundation/settings/PlayerPrefsManager.h"

#include "engine/platform/Store.h"
#include "foundation/core/Global.h"
#include "progression/economy/Inventory.h"
#include "progression/items/ItemSettings.h"
#include "support/EngineTest.h"

using Prefs = PlayerPrefsManager;
using PlayerPrefsTest = EngineTest;
using enum PlayerPrefIntsWithStringKeys;

TEST_F(PlayerPrefsTest, AStoredZeroIsUnsetOnlyForKeysWithoutASuffix) {
    Store::SetInt("SoundOn", 0);
    Store::SetInt("MusicOn", -1);
    Store::SetInt("ChallengeHasFinished_Zenna2", 0);
    Prefs::SetStatesFromPlayerPrefs();
    EXPECT_EQ(Prefs::GetInt(PlayerPrefInts::SoundOn, 1), 1);
    EXPECT_EQ(Prefs::GetInt(PlayerPrefInts::MusicOn, 1), -1);
    EXPECT_EQ(Prefs::GetInt(ChallengeHasFinished, "Zenna2", 1), 0);
    Prefs::SaveToPlayerPrefs();
    EXPECT_EQ(Store::GetInt("SoundOn"), 1);
}

TEST_F(PlayerPrefsTest, NothingIsWrittenBeforeTheLoadOrUnasked) {
    Store::SetInt("Coins", 70);
    Prefs::SetInt(PlayerPrefInts::Coins, 1, true);
    EXPECT_EQ(Store::GetInt("Coins"), 70);

    Prefs::SetStatesFromPlayerPrefs();
    Prefs::SetInt(PlayerPrefInts::Coins, 80, false);
    EXPECT_EQ(Store::GetInt("Coins"), 70);
    Prefs::SetString(PlayerPrefStrings::ChestSlots, "1", true);
    EXPECT_EQ(Store::GetInt("Coins"), 80);
}

TEST_F(PlayerPrefsTest, AValueReadBackIsTheValueWritten) {
    // The high half of a date stored as local has its top bit set. A suffixed key is read once a process.
    const int values[] = {std::numeric_limits<int>::min(), -1'998'000'000, 1'500'000'000,
                          std::numeric_limits<int>::max()};
    for (int i = 0; i < Count(values); ++i) {
        const std::string suffix = fmt::format("Dravik{}B", i);
        Store::SetInt("Coins", values[i]);
        Store::SetInt("ChallengeWaitTimeStart_" + suffix, values[i]);
        Prefs::SetStatesFromPlayerPrefs();
        EXPECT_EQ(Prefs::GetInt(PlayerPrefInts::Coins), values[i]);
        EXPECT_EQ(Prefs::GetInt(ChallengeWaitTimeStart, suffix), values[i]);
        Prefs::SaveToPlayerPrefs();
        EXPECT_EQ(Store::GetInt("Coins"), values[i]);
        EXPECT_EQ(Store::GetInt("ChallengeWaitTimeStart_" + suffix), values[i]);
    }
}

TEST_F(PlayerPrefsTest, EveryFullWriteTakesInTheLiveStateOfTheOwnersThatHaveLoaded) {
    Store::SetInt("Gems", 10);
    Prefs::SetStatesFromPlayerPrefs();
    // A wallet that has not read this profile holds nothing of it.
    Inventory::gems = 99;
    Prefs::SetInt(PlayerPrefInts::DravikLvl, 2, true);
    EXPECT_EQ(Store::GetInt("Gems"), 10);

    Inventory::Init();
    Inventory::gems = 25;
    Prefs::SetInt(PlayerPrefInts::DravikLvl, 3, true);
    EXPECT_EQ(Store::GetInt("DravikLvl"), 3);
    EXPECT_EQ(Store::GetInt("Gems"), 25);
}

TEST_F(PlayerPrefsTest, AChangeReachesTheStoreByTheEndOfItsFrameUnlessARunHoldsIt) {
    Prefs::SetStatesFromPlayerPrefs();
    Inventory::Init();
    const auto earn = [this](int gems) {
        Inventory::AddCurrency(Currency::Gem, gems);
        Step();
        return Store::GetInt("Gems");
    };
    EXPECT_EQ(earn(5), 5);
    Prefs::BeginRun();
    EXPECT_EQ(earn(1), 5);
    // One of the run's write moments.
    Prefs::SaveToPlayerPrefs();
    EXPECT_EQ(Store::GetInt("Gems"), 6);
    EXPECT_EQ(earn(1), 6);
    Prefs::EndRun();
    EXPECT_EQ(earn(1), 8);
    // Nothing changed, nothing written.
    Inventory::gems = 50;
    Step();
    EXPECT_EQ(Store::GetInt("Gems"), 8);
}

TEST_F(PlayerPrefsTest, MigratesOldListsOnce) {
    Store::SetString("LevelsUnlocked", "1,x,3,2,");
    Store::SetString("CharactersUnlocked", "1,1,0,0");
    for (int launch = 0; launch < 2; ++launch) {
        Prefs::SetStatesFromPlayerPrefs();
        EXPECT_EQ(Prefs::GetInt(PlayerPrefInts::LevelReached), 4);
        EXPECT_EQ(Prefs::GetInt(PlayerPrefInts::CharactersUnlocked), 1);
        EXPECT_EQ(Store::GetString("LevelsUnlocked", "missing"), "");
    }
}

TEST_F(PlayerPrefsTest, ClearedDataDoesNotComeBackAtTheNextWrite) {
    Store::SetInt("Coins", 500);
    Prefs::SetStatesFromPlayerPrefs();
    Inventory::Init();
    Prefs::SetFloat(PlayerPrefFloatsWithStringKeys::ChallengeBestScore, "Dravik1", 12);
    Prefs::SetInt(AchievementsProgress, "CollectCoins", 900, true);
    Prefs::ClearData();
    Prefs::SaveToPlayerPrefs();
    EXPECT_FALSE(Store::Has("AchievementsProgress_CollectCoins"));
    EXPECT_FALSE(Store::Has("ChallengeBestScore_Dravik1"));
    // The wallet still holds the old balance until it is read again.
    EXPECT_EQ(Store::GetInt("Coins"), 0);
}

TEST_F(PlayerPrefsTest, OwnedCostumesBeginWithTheStartingOne) {
    ItemSettings items;
    items.zennaItems = {{.itemID = "b"}, {.itemID = "a", .isStartingItem = true}};
    Global::itemSettings = items;
    Prefs::SetStatesFromPlayerPrefs();
    EXPECT_FALSE(Prefs::CostumeIsOwned("b", CharacterType::Zenna));
    Prefs::AddCostumeToPrefs("b", CharacterType::Zenna);
    EXPECT_EQ(Store::GetString("ZennaOwnedCostumes"), "a,b");
    EXPECT_TRUE(Prefs::CostumeIsOwned("b", CharacterType::Zenna));
    EXPECT_FALSE(Prefs::CostumeIsOwned("A", CharacterType::Zenna));
}
