/*
 * Checks the daily rewards, missions and challenges from the hub's side, using scripts for what a
 * player presses and direct calls where a press has to be repeated or a list replaced. Several
 * tests change shared data, such as the challenge stats or the current mission, and then read the
 * screen to see that it followed.
 */
#include "engine/platform/Device.h"
#include "foundation/data/ChallengesStats.h"
#include "frontend/goals/ChallengeItem.h"
#include "frontend/goals/UIChallengeScreen.h"
#include "frontend/goals/UIDailyRewardsScreen.h"
#include "progression/economy/RewardsManager.h"
#include "progression/missions/MissionManager.h"
#include "support/GameTest.h"

using GoalScreens = GameTest;
using testing::HasSubstr;
using testing::Not;

TEST_F(GoalScreens, ADaysRewardIsPaidOnce) {
    Play("store HasBoughtIAP 1\ninclude veteran.inc\nuntil panel.DailyRewards == 1\nwait 0.5");
    UIDailyRewardsScreen::instance->ClaimReward();
    // The second call comes in the same frame, before the panel can close. The day count and the
    // single sound below show that it did nothing.
    UIDailyRewardsScreen::instance->ClaimReward();
    EXPECT_EQ(RewardsManager::instance->totalDaysClaimed, 1);
    Play("until panel.DailyRewards == 0 within 1\nexpect sounds.UI_ShinySound == 1");
}

TEST_F(GoalScreens, TheSeventhDayOpensALegendaryChestAndReturnsToTheHub) {
    // Six days are stored as claimed, so the seventh is the one on offer. The run of touches taps
    // through however many rewards the chest holds, and the final panels show that the way back
    // leads to the hub and not to the chests.
    Play(R"(
        store HasBoughtIAP 1
        store DailyRewardsDaysClaimed 6
        store DailyRewardsCurrentDays "0,1,2,3,4,5,-1"
        store DailyRewardLastClaimTime "01/07/2030 00:00:00"
        include veteran.inc
        until text.Window/Countdown == "Claim your special chest!"
        tap Day7
        until active.Rewards/Item == 1 within 5
        repeat 60 touch 0.5 0.87
        until panels == "MainMenu Currency_Menu" within 2
        expect coins > 0)");
}

TEST_F(GoalScreens, AMissionBoughtInTheMenuIsTheNextOnePlayed) {
    Play("store HasBoughtIAP 1\nstore Gems 3\ninclude hub.inc\ntap AchievementsButton\nwait 0.5");
    MissionManager& missions = *MissionManager::instance;
    // Kept as a copy, since currentMission is overwritten by the skip.
    const MileStone before = missions.currentMission;
    // The skip costs 2 of the 3 gems.
    Play("press UIDailyMissionMenu.SkipMission\nuntil gems == 1 within 1");
    const MileStone bought = missions.currentMission;
    EXPECT_NE(bought, before);
    // The description must carry the real goal in place of its "[0]" marker.
    EXPECT_THAT(Read("text.Mission/Description").Text(),
                AllOf(HasSubstr(std::to_string(missions.missionGoal)), Not(HasSubstr("[0]"))));
    // The first request after the purchase has to hand back the mission that was bought; the
    // second is free to move on. Without that hold, the player would pay for a mission and be
    // given another.
    missions.GetMission(0, -1);
    EXPECT_EQ(missions.currentMission, bought);
    missions.GetMission(0, -1);
    EXPECT_NE(missions.currentMission, bought);
}

TEST_F(GoalScreens, AShorterListOfChallengesHidesEveryRowBeyondIt) {
    Play("store HasBoughtIAP 1\ninclude hub.inc\ntap ChallengesButton\nwait 0.5");
    // All seven entries point to the same stat, which is enough because only the number of rows
    // matters here.
    ChallengesStats::statsByCharacter[CharacterType::Zenna].assign(7, &ChallengesStats::stats[0]);
    UIChallengeScreen::instance->ChangeCharacter(CharacterType::Zenna);
    EXPECT_EQ(Object::FindAll<ChallengeItem>().size(), 7u);
    UIChallengeScreen::instance->ChangeCharacter(CharacterType::Dravik);
    // Going from seven challenges to three leaves four rows with nothing to show, and these must
    // no longer be found.
    EXPECT_EQ(Object::FindAll<ChallengeItem>().size(), 3u);
}

TEST_F(GoalScreens, AChallengesWaitRunsOutOrIsSkippedForBerries) {
    Play("store HasBoughtIAP 1\nstore Berrys 20\ninclude hub.inc");
    // Restarts the wait of each challenge at the present moment, so the clock jump below is
    // measured from a known start.
    for (ChallengesStat& challenge : ChallengesStats::stats) {
        challenge.WaitTimeStart = Device::Now();
        challenge.HasFinished = false;
        challenge.Save();
    }
    Play("tap ChallengesButton\nwait 0.5\nexpect active.ChallengeRow/Play == 0");
    const int reported = Read("events.missionAvailable").Int();
    Play("clock +50m\nwait 0.5\nexpect active.ChallengeRow/Play == 1");
    // The count is compared with the one taken before the jump. Fifty minutes end two of the
    // waits, and one is still running for the berries to skip.
    EXPECT_EQ(Read("events.missionAvailable").Int(), reported + 2);

    ChallengesStat& longest = ChallengesStats::stats[1];
    // The price is taken before the press, because starting the challenge begins a new wait. A
    // price above 0 also shows that this wait had not run out.
    const int price = ChallengesStats::CostToUnlockWithBerries(longest);
    Play("press ChallengeItem.UnlockWithBerries\nuntil scene == Game_Endless within 10");
    EXPECT_GT(price, 0);
    EXPECT_EQ(Read("berries").Int(), 20 - price);
    EXPECT_EQ(longest.Attempts, 1);
    EXPECT_TRUE(longest.IsWaiting());
}
