/*
 * Checks how missions are drawn, when the daily objective is renewed, how achievements move from
 * progress to popup to claim, and how challenges are judged. Most tests open the hub and work on
 * the live MissionManager, changing prefs, dates or goals just before the call they test. The
 * challenge rules need no scene, so they run as a plain table of cases.
 */
#include "progression/missions/MissionManager.h"

#include "engine/platform/Store.h"
#include "foundation/core/Global.h"
#include "foundation/data/AchievementsStats.h"
#include "foundation/settings/PlayerPrefsManager.h"
#include "progression/ProgressionTest.h"
#include "progression/economy/Inventory.h"
#include "progression/environments/EnvironmentManager.h"
#include "progression/items/CharacterLevel.h"
#include "progression/items/ItemSettings.h"
#include "progression/missions/ChallengeRules.h"

#include <set>

namespace {

using Missions = ProgressionTest;

TEST_F(Missions, AreDrawnFromThoseThatSuitThePlayer) {
    OpenHub();
    // Draws 300 times, so that a mission which may come up is very likely to be in the set.
    // CollectCurrency is passed as the one to leave out.
    const auto drawn = [](int difficulty) {
        std::set<MileStone> missions;
        for (int i = 0; i < 300; ++i) {
            missions.insert(
                MissionManager::instance->GetRandomMissionId(difficulty, ToInt(MileStone::CollectCurrency)));
        }
        return missions;
    };
    EXPECT_FALSE(drawn(0).contains(MileStone::DefeatRangedEnemies));
    EXPECT_FALSE(drawn(5).contains(MileStone::CollectCurrency));
    EXPECT_FALSE(drawn(5).contains(MileStone::PickupDravik));

    // Having seen the stampede is what lets Dravik's pickup into the draw; Zenna's still stays
    // out.
    PlayerPrefsManager::SetInt(PlayerPrefInts::HasSeenStampede, 1);
    EXPECT_TRUE(drawn(5).contains(MileStone::PickupDravik));
    EXPECT_FALSE(drawn(5).contains(MileStone::PickupZenna));
}

TEST_F(Missions, TheDailyObjectiveChangesWhenAnyPartOfTheDateHasGrown) {
    OpenHub();  // 7 January 2030.
    MissionManager& missions = *MissionManager::instance;
    // Today's date renews nothing, even with a comma at its end. In 15,12,2029 the day and the
    // month are larger than today's, so the year alone has to bring the renewal. A date that can't
    // be read renews too.
    for (const auto& [lastDate, renewed] :
         {std::pair{"07,01,2030,", false}, {"06,01,2030", true}, {"15,12,2029", true}, {"rubbish", true}}) {
        // The 3 stands for progress already made; a renewal shows as a return to 0.
        missions.dailyMissionProgress = 3;
        PlayerPrefsManager::SetString(PlayerPrefStrings::LastDailyMissionDate, lastDate);
        missions.CheckForNewDaily();
        EXPECT_EQ(missions.dailyMissionProgress == 0, renewed) << lastDate;
    }
}

TEST_F(Missions, AnAchievementIsAnnouncedOnlyOnItsExactGoalAndSurvivesAnEmptyWallet) {
    OpenHub();
    MissionManager& missions = *MissionManager::instance;
    // Goals set here keep the sums below independent of the shipped table.
    AchievementsStats::statsById[Achievements::DefeatEnemies].goals = {10, 50, 100};
    // Reports the kills and tells whether exactly one popup is up afterwards.
    const auto defeat = [&](int enemies) {
        missions.AddObjectiveProgress(Achievements::DefeatEnemies, enemies, PanelID::MainMenu, false);
        return Read("panel.Popups").As<int>() == 1;
    };

    EXPECT_FALSE(defeat(9));
    EXPECT_TRUE(defeat(1));
    // The first popup has to be gone, or it would be taken for an answer to the next report.
    Play("until panel.Popups == 0 within 4");
    missions.ClaimAchievement(Achievements::DefeatEnemies);
    EXPECT_FALSE(missions.AchievementClaimable());
    // 10 + 39 = 49 is still one short of the second goal.
    EXPECT_FALSE(defeat(39));
    // 49 + 5 = 54 steps over the goal of 50: no popup comes, yet the tier can be claimed.
    EXPECT_FALSE(defeat(5));
    EXPECT_TRUE(missions.AchievementClaimable());

    Inventory::SaveInventoryState();
    // The coins go down to 0 after the save. Once the focus is lost, the store must hold that 0
    // together with the one claimed tier and the progress of 54.
    Inventory::SubtractCurrency(Currency::Coin, Inventory::coins);
    Play(
        "focus off\nexpect store.Coins == 0\nexpect store.AchievementsCurrentUnlocked_DefeatEnemies == 1\n"
        "expect store.AchievementsProgress_DefeatEnemies == 54");
}

TEST_F(Missions, TheShippedUpgradesSufficeForEveryTopTier) {
    OpenHub();
    int boostSteps = 0;
    for (const CharacterType character : EnumValues<CharacterType>()) {
        for (const CharacterItem& costume : Global::itemSettings->GetItemSet(character)) {
            for (const BuffUpgrade& track : costume.boostCosts) {
                // Each cost buys one step, so the costs of a track count its steps.
                boostSteps += Count(track.costs);
            }
        }
    }
    const auto topGoal = [](Achievements which) { return AchievementsStats::statsById[which].goals.back(); };
    // The 1 is the multiplier before the first upgrade.
    EXPECT_LE(topGoal(Achievements::ReachMultiplier), 1 + EnvironmentManager::instance->numberOfUpgrades);
    EXPECT_LE(topGoal(Achievements::UpgradePerks), characterCount * CharacterLevel::maxLevels);
    EXPECT_LE(topGoal(Achievements::UpgradeCostumes), boostSteps);
}

TEST(ChallengeRules, JudgeTimeTrialsDownwardsAndScoreAttacksUpwards) {
    using enum ChallengeType;
    // With a goal of 60, a time has to be below it, while a score may equal it. A best of -1 is
    // not simply compared as a number: a score of 60 wins but sets no new best. Against real
    // bests, 45.9 does not beat 45, and 71 beats 70.
    const struct {
        ChallengeType type;
        float best, result;
        bool won, beatsBest;
    } cases[] = {
        {TimeTrial, -1, 45.5f, true, true}, {TimeTrial, 45, 45.9f, true, false}, {TimeTrial, -1, 60, false, false},
        {ScoreAttack, -1, 60, true, false}, {ScoreAttack, 70, 71, true, true},   {ScoreAttack, 70, 59, false, false},
    };
    for (const auto& [type, best, result, won, beatsBest] : cases) {
        ChallengesStat challenge;
        challenge.ChallengeType = type;
        challenge.Goals = 60;
        challenge.BestScore = best;
        EXPECT_EQ(ChallengeRules::IsWon(challenge, result, true), won) << result;
        EXPECT_EQ(ChallengeRules::BeatsBest(challenge, result), beatsBest) << result;
        // With false as the last argument, even a result that meets the goal is no win.
        EXPECT_FALSE(ChallengeRules::IsWon(challenge, result, false));
    }
}

}  // namespace
