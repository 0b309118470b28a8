#include "engine/platform/Device.h"
#include "foundation/core/Global.h"
#include "foundation/data/ChallengesStats.h"
#include "foundation/data/Variables.h"
#include "foundation/settings/PlayerPrefsManager.h"
#include "frontend/store/StoreItem.h"
#include "progression/ProgressionTest.h"
#include "progression/chests/ChestManager.h"
#include "progression/economy/Inventory.h"
#include "progression/items/CharacterLevel.h"
#include "progression/items/ItemSettings.h"
#include "progression/missions/MissionManager.h"
#include "runner/character/Character.h"
#include "ui/hud/UICollectLerpManager.h"

#include <algorithm>

namespace {

/// What a player did, in a game that is then ended and launched again on the same profile.
class Relaunching : public ProgressionTest {
protected:
    /// `done` runs on the hub of a veteran with `stored`, in a game that `ending` then leaves. Returns on the
    /// relaunched hub.
    void Relaunched(const std::string& stored, const std::function<void()>& done, const std::string& ending) {
        options.profile = TemporaryFolder();
        ASSERT_EXIT(
            {
                OpenHub("store HasBoughtIAP 1\n" + stored);
                done();
                // What is done between commands ends with the frame that follows, as a tap's does.
                Step();
                Play(ending);
                std::exit(0);
            },
            testing::ExitedWithCode(0), "");
        Play("until panel.MainMenu == 1\nwait 0.5");
    }

    /// Plays a run that ends on the end of round, with `missions` completed in it.
    void EndARun(int missions) {
        Play("press UIMenuScreen.StartLevel\nuntil runner.state == Running\nuntil panel.Pregame == 0");
        Character::playerInstance->SetCurrentState(CharacterState::Stopped);
        MissionManager& manager = *MissionManager::instance;
        for (int i = 0; i < missions; ++i) {
            manager.AddObjectiveProgress(manager.currentMission, manager.missionGoal);
        }
        Play("press PauseButton.Pause\npress ReturnToMenuNotifier.TriggerEOR\nuntil panel.EOR == 1");
    }

    static int Chests() {
        return ChestManager::chestOpeningSlot +
               static_cast<int>(std::count(ChestManager::chestSlots.begin(), ChestManager::chestSlots.end(), true));
    }
};

/// What a player did on the hub, with the game killed at once or a second later and launched again on the same
/// profile. What was shown as done must still be done, and paid for: never the goods without their price.
class KeptProgress : public Relaunching, public testing::WithParamInterface<float> {
protected:
    void KilledAfter(const std::string& stored, const std::function<void()>& done) {
        Relaunched(stored, done, fmt::format("wait {}\nkill", GetParam()));
    }
};

TEST_P(KeptProgress, APerkStepKeepsItsPrice) {
    // The ninth level costs 40 gems.
    KilledAfter("store Gems 100\nstore DravikLvl 8",
                [this] { Play("tap CharactersButton\nwait 1\ntap UpgradePerk\nuntil gems == 60 within 1"); });
    Play("expect store.DravikLvl == 9\nexpect gems == 60");
}

TEST_P(KeptProgress, ACostumeKeepsItsPrice) {
    KilledAfter("store Coins 99999", [this] {
        Play(
            "tap CharactersButton\nwait 1\ntap CostumesTab\ntap Costume1\ntap BuyCostume\nuntil coins < 99999 within "
            "1");
    });
    Play(R"(expect coins < 99999
            expect store.DravikOwnedCostumes == "dravik_trailblazer,dravik_frost_ranger"
            expect store.DravikCostume == 1)");
}

TEST_P(KeptProgress, ABoostKeepsItsPriceAndTheCostumeItPutOnStaysOn) {
    // The second costume is owned, the first worn. The buggy's boost is the first on the list.
    KilledAfter("store CarTokens 30\nstore DravikOwnedCostumes \"dravik_trailblazer,dravik_frost_ranger\"", [this] {
        Play(R"(tap CharactersButton
                wait 1
                tap CostumesTab
                tap Costume1
                wait 0.5
                tap Expand
                press UICostumeUpgradeItem.UpgradeItem
                wait 0.5)");
    });
    Play("expect store.CarTokens < 30\nexpect store.DravikCostume == 1");
    EXPECT_EQ(Global::itemSettings->GetCostumesTotalLevel(), 1);
    EXPECT_EQ(Global::costumes[0], 1);
}

TEST_P(KeptProgress, AChestBoughtWithTradedCoinsKeepsBothPrices) {
    // The chest costs 900 coins, and the 400 missing are traded for berries.
    KilledAfter("store Coins 500\nstore Berrys 90", [this] {
        Play(R"(tap ChestsButton
                wait 1
                press UIChestScreen.BuyChest
                press PopupWindowUI.PopupConfirmed
                until coins == 0 within 2)");
    });
    Play("expect coins == 0\nexpect berries < 90");
    EXPECT_EQ(Chests(), 1);
}

TEST_P(KeptProgress, TheNextAreaBoughtWithBerriesKeepsItsPrice) {
    KilledAfter("store Berrys 125", [this] {
        ASSERT_EQ(Variables::GetInt("CostToUnlockCity"), 120);
        Play("swipe left\nwait 1\npress UIEnvironmentUnlockScreen.UnlockNextEnvironment\nuntil berries == 5 within 2");
    });
    Play("expect store.LevelReached == 2\nexpect berries == 5");
}

TEST_P(KeptProgress, AChallengesWaitSkippedWithBerriesStaysSkippedAndPaid) {
    KilledAfter("store Berrys 20", [this] {
        for (ChallengesStat& challenge : ChallengesStats::stats) {
            challenge.WaitTimeStart = Device::Now();
            challenge.HasFinished = false;
            challenge.Save();
        }
        Play("tap ChallengesButton\nwait 0.5\npress ChallengeItem.UnlockWithBerries\nuntil berries < 20 within 2");
    });
    const auto skipped = std::find_if(ChallengesStats::stats.begin(), ChallengesStats::stats.end(),
                                      [](const ChallengesStat& challenge) { return challenge.WasLastWaitSkipped; });
    ASSERT_NE(skipped, ChallengesStats::stats.end());
    EXPECT_EQ(skipped->Attempts, 1);
    EXPECT_LT(Read("berries").Int(), 20);
}

TEST_P(KeptProgress, AChallengesWaitLastsAcrossRelaunches) {
    KilledAfter("", [] {
        ChallengesStat& challenge = ChallengesStats::stats[0];
        challenge.WaitTimeStart = Device::Now();
        challenge.Save();
    });
    // Each launch starts at the same moment.
    const ChallengesStat& challenge = ChallengesStats::stats[0];
    EXPECT_NEAR((Device::Now() - challenge.WaitTimeStart).TotalSeconds(), 0, 10);
    EXPECT_TRUE(challenge.IsWaiting());
}

TEST_P(KeptProgress, AClaimedAchievementStaysClaimedWithItsReward) {
    // A purchase after the claim writes the wallet, which must not store the reward without the tier.
    KilledAfter(
        "store Coins 99999\nstore Gems 100\nstore AchievementsProgress_OpenChests 130\n"
        "store AchievementsCurrentUnlocked_OpenChests 3",
        [this] {
            Play(R"(tap AchievementsButton
                            press AchievementItem.ClaimReward
                            until berries == 25 within 2
                            key escape
                            wait 1
                            tap CharactersButton
                            wait 1
                            tap UpgradePerk
                            until store.DravikLvl == 2 within 1)");
        });
    Play("expect store.AchievementsCurrentUnlocked_OpenChests == 4\nexpect berries == 25");
}

TEST_P(KeptProgress, ACoinPackBoughtWithBerriesIsKept) {
    KilledAfter("store Berrys 10", [this] {
        Play("tap StoreButton\nwait 1");
        // The coins are below the berries, out of sight until scrolled to.
        Object::Find("CoinShelf")->FindChild("Tile0")->GetInChildren<StoreItem>(Search::All)->Buy();
        Play("press PopupWindowUI.PopupConfirmed\nuntil berries == 0 within 2");
    });
    Play("expect berries == 0\nexpect coins == 500");
}

TEST_P(KeptProgress, AMissionSwappedForGemsIsTheOneKept) {
    // Not even killed: a quit saved the gems, but not the swap.
    Relaunched(
        "store Gems 3",
        [this] {
            Play("tap AchievementsButton\nwait 0.5\npress UIDailyMissionMenu.SkipMission\nuntil gems == 1 within 1");
        },
        fmt::format("wait {}\nquit", GetParam()));
    EXPECT_EQ(Read("gems").Int(), 1);
    const MissionManager& missions = *MissionManager::instance;
    ASSERT_TRUE(missions.boughtMission);
    EXPECT_EQ(missions.currentMission, *missions.boughtMission);
}

TEST_P(KeptProgress, AChestEarnedFromKeysTakesTheKeys) {
    KilledAfter("store CompletedMissions 2", [this] {
        EndARun(1);
        Play("until sounds.UI_EOR_KeyBarFilled == 1 within 10");
    });
    Play("expect store.CompletedMissions == 0");
    EXPECT_EQ(Chests(), 1);
}

TEST_P(KeptProgress, TheEndOfRoundKeepsWhatItShows) {
    KilledAfter("store HighScore 1000", [this] {
        Play("press UIMenuScreen.StartLevel\nuntil runner.state == Running\nuntil panel.Pregame == 0");
        Character::playerInstance->SetCurrentState(CharacterState::Stopped);
        MissionManager& missions = *MissionManager::instance;
        missions.AddObjectiveProgress(missions.GetCurrentDaily(), 1);
        missions.AddObjectiveProgress(missions.currentMission, missions.missionGoal);
        Inventory::AddCoinsInGame(40);
        Character::currentScore = 4040;
        Play(R"(press PauseButton.Pause
                press ReturnToMenuNotifier.TriggerEOR
                until active.EOR/Exit == 1
                tap DoubleCoins
                tap Video/Window/Success
                until coins == 80 within 1)");
    });
    Play(R"(expect store.HighScore == 4040
            expect coins == 80
            expect store.CompletedMissions == 1
            expect store.DailyMissionProgress == 1
            expect store.AchievementsProgress_CompleteMissions == 1)");
}

INSTANTIATE_TEST_SUITE_P(Killed, KeptProgress, testing::Values(0.0f, 1.0f),
                         [](const testing::TestParamInfo<float>& info) {
                             return info.param == 0 ? "AtOnce" : "ASecondLater";
                         });

/// Killed in the 0.7 s between the key that fills the bar and the chest that the bar gives.
class KilledBeforeTheChest : public KeptProgress {};

TEST_P(KilledBeforeTheChest, AKeyBarFilledJustBeforeTheGameEndedIsTheChestItWasAboutToGive) {
    Relaunched(
        "store CompletedMissions 2",
        [this] {
            EndARun(1);
            Play("until sounds.UI_EOR_KeyAdd == 1 within 10");
        },
        fmt::format("wait {}\nexpect sounds.UI_EOR_KeyBarFilled == 0\nkill", GetParam()));
    Play("expect store.CompletedMissions == 0");
    EXPECT_EQ(Chests(), 1);
}

INSTANTIATE_TEST_SUITE_P(Killed, KilledBeforeTheChest, testing::Values(0.0f, 0.5f),
                         [](const testing::TestParamInfo<float>& info) {
                             return info.param == 0 ? "AtOnce" : "HalfASecondLater";
                         });

/// A veteran's end of round killed in its first frame, once its keys are kept and before its bar has filled: the
/// relaunch gives every chest that the bar was about to give, at three keys a chest, and keeps the keys left over.
struct KeysAtAKill {
    const char* name;
    int kept;           ///< Before the run.
    int earned;         ///< In it.
    const char* slots;  ///< Held before the run.
    int chests;         ///< Held after the relaunch.
    int keysLeft;
};

class KeysKilledBeforeTheirChests : public Relaunching, public testing::WithParamInterface<KeysAtAKill> {};

TEST_P(KeysKilledBeforeTheirChests, BecomeTheChestsThatTheBarWasAboutToGive) {
    const KeysAtAKill& keys = GetParam();
    Relaunched(
        fmt::format("store CompletedMissions {}\nstore ChestSlots \"{}\"", keys.kept, keys.slots),
        [&] { EndARun(keys.earned); }, "kill");
    ASSERT_EQ(Variables::GetInt("MissionsForChest"), 3);
    EXPECT_EQ(Read("store.CompletedMissions").Int(), keys.keysLeft);
    EXPECT_EQ(Chests(), keys.chests);
}

constexpr char noChest[] = "False,False,False,False,False";

INSTANTIATE_TEST_SUITE_P(
    Keys, KeysKilledBeforeTheirChests,
    testing::Values(KeysAtAKill{"BelowABar", 0, 2, noChest, 0, 2}, KeysAtAKill{"ABar", 2, 1, noChest, 1, 0},
                    KeysAtAKill{"TwoBarsAndOneKey", 2, 5, noChest, 2, 1},
                    // The third chest finds every slot taken, and is lost as a chest earned at the end of round is.
                    KeysAtAKill{"MoreThanTheSlotsHold", 2, 7, "False,True,True,False,False", 4, 0}),
    [](const testing::TestParamInfo<KeysAtAKill>& info) { return info.param.name; });

}  // namespace

namespace {

/// A stored value as text, `none` when the store lacks it.
std::string Stored(const Value& value) {
    if (value.IsInteger()) {
        return std::to_string(value.Int());
    }
    return value.IsText() ? value.Text() : "none";
}

}  // namespace

TEST_F(ProgressionTest, ErasedProgressIsWrittenBackByNoOwner) {
    options.profile = TemporaryFolder();
    ASSERT_EXIT(
        {
            OpenHub(R"(store Coins 5000
                       store ChestSlots "False,True,True,False,False"
                       store CompletedMissions 2
                       store LevelReached 2
                       store JungleUpgrades "3,3,3,3"
                       store CityUpgrades "2,1,0,0"
                       store DravikLvl 4
                       store DravikCostumeLevels "1,1,0,0/0,0,0,0/0,0,0,0")");
            PlayerPrefsManager::ClearData();
            // Each owner writes what it holds: the wallet, the chests and the missions in every full write, a perk's
            // and a costume's step all the levels, and the map when the game ends.
            PlayerPrefsManager::SaveToPlayerPrefs();
            CharacterLevel::SaveLevels();
            Global::itemSettings->SaveCostumeLevelsToPlayerPrefs();
            Play("quit");
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
    // What the cleared settings hold, or a new player's own value.
    const struct {
        const char *key, *erased;
    } keys[] = {
        {"Coins", "0"},         {"ChestSlots", ""},   {"CompletedMissions", "0"}, {"LevelReached", "0"},
        {"JungleUpgrades", ""}, {"CityUpgrades", ""}, {"DravikLvl", "1"},         {"DravikCostumeLevels", ""},
    };
    for (const auto& [key, erased] : keys) {
        EXPECT_EQ(Stored(Read(fmt::format("store.{}", key))), erased) << key;
    }
}

TEST_F(ProgressionTest, ARunLeftWithoutItsEndOfRoundCarriesNothingIntoTheNext) {
    OpenHub();
    Play("press UIMenuScreen.StartLevel\nuntil runner.state == Running\nuntil panel.Pregame == 0");
    MissionManager& missions = *MissionManager::instance;
    missions.AddObjectiveProgress(missions.currentMission, missions.missionGoal);
    Inventory::AddCoinsInGame(40);
    // The developer menu starts another run at once.
    Play(R"(debug StartMinigameDebug 0
            until panel.LoadingWithTips == 0
            until runner.state == Running
            until panel.Pregame == 0)");
    Character::playerInstance->SetCurrentState(CharacterState::Stopped);
    EXPECT_LT(Inventory::CoinCount(true), 40);
    Play("press PauseButton.Pause\npress ReturnToMenuNotifier.TriggerEOR\nuntil panel.EOR == 1");
    EXPECT_EQ(Read("store.CompletedMissions").Int(), 0);
}
