#include <set>

#include "engine/platform/Device.h"
#include "engine/platform/Store.h"
#include "foundation/data/AchievementsStats.h"
#include "foundation/data/ChallengesStats.h"
#include "foundation/data/DailyObjectivesStats.h"
#include "foundation/data/LevelsCSV.h"
#include "foundation/data/ScoreValuesStats.h"
#include "foundation/data/StoreStats.h"
#include "foundation/data/Variables.h"
#include "foundation/settings/PlayerPrefsManager.h"
#include "support/BundleFixture.h"
#include "support/EngineTest.h"

using testing::ElementsAre, testing::EndsWith, testing::SizeIs, testing::StrEq, testing::ThrowsMessage;
using TablesTest = EngineTest;

TEST_F(TablesTest, LevelsSkipBlankAndShortRows) {
    UseTables(
        {{"Level_Data", "head\r\n\r\nShort\t1\t0\t0\t1\t9\tS\tK\r\nRun\t1.5\t2\t0\t1 2,3\t9\tScene\tKits\t0,4\r\n"}});
    LevelsCSV::Init();
    EXPECT_THAT(TakeErrors(), ElementsAre("CSV row 1: Incorrect number of columns (has 8, expected 9"));
    const LevelInfo level = LevelsCSV::GetLevelInfo(0).value();
    EXPECT_EQ(level.levelTemplateName, "Kits");
    EXPECT_THAT(level.minigameFrequency, ElementsAre(1, 2, 3));
    EXPECT_THAT(level.difficultyProgression, ElementsAre(Difficulty::VeryEasy, Difficulty::VeryHard));
    EXPECT_FALSE(LevelsCSV::GetLevelInfo(1));
}

TEST_F(TablesTest, DataErrorsSayWhereTheyAre) {
    const struct {
        std::string table, error;
    } cases[] = {
        {"head", "There was no data in this CSV: ScoreValues"},
        {"head\nNearMis\t1\t1\t1", "ScoreValues, line 2: cannot read \"NearMis\" in cell 1"},
        {"head\n\nNearMiss\t1\t1", "ScoreValues, line 3: too few cells (it has 3)"},
        {"head\nNearMiss\t1\t1\t1\nNearMiss\t2\t2\t2", "Two rows of a table have the key NearMiss"},
    };
    for (const auto& [table, error] : cases) {
        UseTables({{"ScoreValues", table}});
        EXPECT_THAT(ScoreValuesStats::Init, ThrowsMessage<Error>(StrEq(error)));
    }
}

TEST_F(TablesTest, TolerantCellsFallBackToZero) {
    UseTables({{"Store", "\nhead\ngems\tGem\tlots\tMoney\t1.5\tNoSuchText\n  \n"},
               {"Achievements", "head\nOpenChests\tOK\t1,2\tGem\t10,20\tOK\ti\ti\troot_\ta,b"}});
    StoreStats::Init();
    EXPECT_EQ(StoreStats::statsById["gems"].Amount, 0);
    EXPECT_EQ(StoreStats::statsByReward[Currency::Gem].at(0).Title, LocIDs::None);

    AchievementsStats::Init();
    EXPECT_THAT(TakeErrors(), ElementsAre(EndsWith("amounts in achievement OpenChests")));
    EXPECT_THAT(AchievementsStats::stats[0].reward, ElementsAre(CurrencyAndCost{Currency::Gem, 10}, CurrencyAndCost{}));
    EXPECT_EQ(AchievementsStats::GetAchievementID(Achievements::OpenChests, 1), "root_b");
}

TEST_F(TablesTest, DailyObjectivesAreDrawnFromThoseWithinReach) {
    const std::string desertOnly = "head\nSlideUnderObstacles\tDesert\tIlvane\tx\t1\t1\n";
    UseTables({{"DailyObjectives", desertOnly + "DefeatEnemies\tAll\tAll\tx\t1\t1"}});
    DailyObjectivesStats::Init();
    const auto kindsDrawn = [](int environmentProgress) {
        std::set<DailyObjective> drawn;
        for (int i = 0; i < 40; ++i) {
            drawn.insert(DailyObjectivesStats::GetRandom(0, environmentProgress));
        }
        return drawn;
    };
    EXPECT_THAT(kindsDrawn(2), ElementsAre(DailyObjective::DefeatEnemies));
    EXPECT_THAT(kindsDrawn(3), SizeIs(2));

    UseTables({{"DailyObjectives", desertOnly}});
    DailyObjectivesStats::Init();
    EXPECT_THROW(DailyObjectivesStats::GetRandom(0, 0), Error);
}

TEST(Variables, ListsAreNamedByGameMode) {
    Variables::ReadFromString("Speed\t2.9\tnote\r\n\nBy\t10, 12,9,11,5\nOffset\t-2.9");
    EXPECT_EQ(Variables::GetInt("Speed"), 2);
    EXPECT_EQ(Variables::GetFloat("ByStampedeEscape"), 12);
    EXPECT_EQ(Variables::GetFloat("By4"), 5);
    EXPECT_EQ(Variables::GetInt("OffsetFrenzyRush"), -2);
    EXPECT_THROW(Variables::GetFloat("Offset"), Error);
}

TEST(Variables, RejectsBrokenLines) {
    const struct {
        std::string table, error;
    } cases[] = {
        {"Speed\t1\nSpeed\t2", "Duplicate Entry found for variable Speed"},
        {"By\t1,2\nByFrenzyRush\t2", "Duplicate Entry found for variable ByFrenzyRush"},
        {"Speed\t", "No value found for variable Speed"},
        {"Speed", "No value found for variable Speed"},
        {"Speed\t1,fast", "The value \"fast\" of variable SpeedStampedeEscape is not a number"},
    };
    for (const auto& test : cases) {
        EXPECT_THAT([&] { Variables::ReadFromString(test.table); }, ThrowsMessage<Error>(StrEq(test.error)));
    }
}

class ChallengesTest : public EngineTest {
protected:
    ChallengesTest() {
        UseTables({{"Challenges",
                    "head\n7\tZenna\tOK\t2\tTimeTrial\tOK\t60\tCoin,Gem\t5,6,7\tCoin\t1\t600\t0\n"
                    "8\tZenna\tOK\t1\tTimeTrial\tOK\t60\tCoin\t5\tCoin\t1\t600\t0"}});
        PlayerPrefsManager::SetStatesFromPlayerPrefs();
        ChallengesStats::Init();
    }

    static ChallengesStat& Challenge() { return ChallengesStats::statsById[7]; }
};

TEST_F(ChallengesTest, AreSortedAndStartUnplayed) {
    EXPECT_EQ(ChallengesStats::statsByCharacter[CharacterType::Zenna].at(1), &Challenge());
    EXPECT_THAT(Challenge().Rewards, ElementsAre(5, 6));
    EXPECT_EQ(Challenge().BestScore, -1);
    EXPECT_TRUE(Challenge().HasFinished);
    EXPECT_FALSE(Challenge().IsWaiting());
}

TEST_F(ChallengesTest, TheWaitIsPricedByItsWholeMinutesLeft) {
    Variables::ReadFromString("BerriesToSkipMinuteChallengeWait\t2.5");
    const struct {
        double waited;
        bool waiting;
        int cost;
    } cases[] = {{300, true, 13}, {510, true, 3}, {600, true, 3}, {601, false, 3}};
    for (const auto& [waited, waiting, cost] : cases) {
        Challenge().WaitTimeStart = Device::Now().AddSeconds(-waited);
        EXPECT_EQ(Challenge().IsWaiting(), waiting) << waited;
        EXPECT_EQ(ChallengesStats::CostToUnlockWithBerries(Challenge()), cost) << waited;
    }
}

TEST_F(ChallengesTest, TheWaitsStartSurvivesSavingExactly) {
    Device::facts.utcOffset = TimeSpan::FromHours(2);
    const DateTime lowHalfNegative = DateTime::FromTicks(Device::Now().Ticks() | 0xffff0000) + Device::facts.utcOffset;
    for (const DateTime start : {lowHalfNegative, DateTime()}) {
        Challenge().WaitTimeStart = start;
        Challenge().Save();
        ChallengesStats::Init();
        EXPECT_EQ(Challenge().WaitTimeStart, start);
    }
    EXPECT_EQ(Store::GetInt("ChallengeWaitTimeStart_Zenna2B", -1), 0);
    EXPECT_EQ(Store::GetInt("ChallengeHasSeen_Zenna2"), 1);
    EXPECT_EQ(Store::GetInt("ChallengeLastWaitSkippedCurrency_Zenna2"), -1);
}
