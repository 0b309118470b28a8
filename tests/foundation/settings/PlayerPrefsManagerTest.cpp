#include "foundation/settings/PlayerPrefsManager.h"

#include "engine/platform/Store.h"
#include "foundation/core/Global.h"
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

TEST_F(PlayerPrefsTest, EveryFullWriteGathersTheLiveStateOfItsOwners) {
    Prefs::SetStatesFromPlayerPrefs();
    int balance = 10;
    Prefs::gathering.Subscribe(this, [&] { Prefs::SetInt(PlayerPrefInts::Gems, balance); });
    balance = 25;
    Prefs::SetInt(PlayerPrefInts::DravikLvl, 3, true);
    EXPECT_EQ(Store::GetInt("DravikLvl"), 3);
    EXPECT_EQ(Store::GetInt("Gems"), 25);
    Prefs::gathering.Unsubscribe(this);
}

TEST_F(PlayerPrefsTest, AChangeReachesTheStoreByTheEndOfItsFrameUnlessARunIsUnderWay) {
    Prefs::SetStatesFromPlayerPrefs();
    int balance = 0;
    Prefs::gathering.Subscribe(this, [&] { Prefs::SetInt(PlayerPrefInts::Gems, balance); });
    const auto change = [&](int gems) {
        balance = gems;
        Prefs::MarkChanged();
        Step();
        return Store::GetInt("Gems");
    };
    EXPECT_EQ(change(5), 5);
    Prefs::SetRunUnderWay(true);
    EXPECT_EQ(change(6), 5);
    Prefs::SetRunUnderWay(false);
    EXPECT_EQ(change(7), 7);
    // Nothing changed, nothing gathered.
    balance = 8;
    Step();
    EXPECT_EQ(Store::GetInt("Gems"), 7);
    Prefs::gathering.Unsubscribe(this);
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
    Prefs::SetStatesFromPlayerPrefs();
    Prefs::SetFloat(PlayerPrefFloatsWithStringKeys::ChallengeBestScore, "Dravik1", 12);
    Prefs::SetInt(AchievementsProgress, "CollectCoins", 900, true);
    Prefs::ClearData();
    Prefs::SaveToPlayerPrefs();
    EXPECT_FALSE(Store::Has("AchievementsProgress_CollectCoins"));
    EXPECT_FALSE(Store::Has("ChallengeBestScore_Dravik1"));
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
