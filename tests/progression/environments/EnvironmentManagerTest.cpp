/*
 * Checks how the stored steps of the map become the score multiplier, and what the manager writes
 * back. Each test seeds the store or the prefs before the manager comes up, because loading reads
 * what is there at that moment, and then compares the manager's fields and the stored values.
 */
#include "progression/environments/EnvironmentManager.h"

#include "engine/platform/Store.h"
#include "foundation/settings/PlayerPrefsManager.h"
#include "progression/ProgressionTest.h"
#include "progression/missions/MissionManager.h"
#include "ui/framework/PanelManager.h"

namespace {

using MapProgress = ProgressionTest;
using UnloadedMap = EngineTest;

TEST_F(MapProgress, FiveStoredStepsGiveAMultiplierOfSixAndItsAchievement) {
    // The unreadable entry counts as no step: 1 to start with, 3 for Jungle and 2 for City make 6.
    OpenHub(
        "store JungleUpgrades \"3,junk\"\nstore CityUpgrades \"0,2\"\nstore AchievementsProgress_ReachMultiplier 6");
    EnvironmentManager::instance->Init();  // Loading twice must not count twice.

    EXPECT_EQ(EnvironmentManager::instance->environmentScore, 6);
    EXPECT_EQ(At(MissionManager::instance->achievementsProgress, Achievements::ReachMultiplier), 6);
    EXPECT_TRUE(MissionManager::instance->AchievementClaimable());
}

TEST_F(MapProgress, TheLastStepStoresTheNextAreaAndItsRewardsAtOnce) {
    OpenHub("store JungleUpgrades \"3,3,3,2\"");
    PanelManager::Instance->SwitchToScreen(PanelID::MainMenu, PanelID::Upgrade);
    Step(5);
    // The fourth piece goes from 2 to 3, which completes the area. The store is read straight
    // after, with no frame in between.
    EnvironmentManager::instance->Upgrade(KitArea::Jungle, 3);

    EXPECT_EQ(Store::GetInt("LevelReached"), 2);
    EXPECT_EQ(Store::GetInt("CharactersUnlocked"), 1);
    EXPECT_EQ(Store::GetString("DravikOwnedCostumes"), "dravik_trailblazer,dravik_sun_chief");
}

TEST_F(MapProgress, NothingUnlocksBeyondTheFourthArea) {
    OpenHub("store LevelReached 4\nstore CharactersUnlocked 3");
    EXPECT_FALSE(EnvironmentManager::instance->UnlockNextEnvironment(true));
    EXPECT_EQ(EnvironmentManager::instance->environmentReached, 4);
}

TEST_F(UnloadedMap, SavesNothingWhenItIsSwitchedOff) {
    Store::SetString("JungleUpgrades", "1,2,0,0");
    PlayerPrefsManager::SetStatesFromPlayerPrefs();
    // This manager has loaded no map, so switching it off must leave the stored steps as they
    // were.
    Make("{EnvironmentManager: {}}")->SetActive(false);
    EXPECT_EQ(PlayerPrefsManager::GetString(PlayerPrefStrings::JungleUpgrades), "1,2,0,0");
}

}  // namespace
