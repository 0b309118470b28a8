#include <regex>
#include <set>

#include "bake/Files.h"
#include "foundation/core/Global.h"
#include "foundation/data/AchievementsStats.h"
#include "foundation/data/DailyObjectivesStats.h"
#include "foundation/data/ObjectiveTypesStats.h"
#include "progression/ProgressionTest.h"
#include "progression/environments/EnvironmentManager.h"
#include "progression/items/CharacterLevel.h"
#include "progression/items/ItemSettings.h"

// Every goal in the shipped tables must be one the player can finish: its event is raised by the game, and a goal
// that counts something the game has only so much of asks for no more than there is.

namespace {

using ShippedGoals = ProgressionTest;

/// The goals that the game reports progress on, as "MileStone::PickupShield": those named in a call that passes
/// progress on, or in one of the kinds of kill that the death of an enemy passes on. The debug menu's reports do not
/// count.
std::set<std::string> ReportedGoals() {
    const std::regex report(R"(\b(?:AddObjectiveProgress|Achieve|ReportPowerUp)\(|return \{ScoreTypes::)");
    const std::regex goal(R"(\b(?:MileStone|DailyObjective|Achievements)::\w+)");
    std::set<std::string> reported;
    for (const std::filesystem::path& file : FilesAt(ProjectFolder() / "src")) {
        if (file.string().find("devtools") != std::string::npos) {
            continue;
        }
        const std::string text = ReadFile(file);
        for (std::sregex_iterator call(text.begin(), text.end(), report), end; call != end; ++call) {
            const auto from = text.begin() + call->position();
            if (std::string_view(text.data(), call->position()).ends_with("::")) {
                continue;  // The definition.
            }
            const auto to = std::find(from, text.end(), ';');
            for (std::sregex_iterator name(from, to, goal); name != end; ++name) {
                reported.insert(name->str());
            }
        }
    }
    return reported;
}

std::vector<const ObjectiveTypesStats::ObjectiveTypesStat*> Missions() {
    std::vector<const ObjectiveTypesStats::ObjectiveTypesStat*> rows;
    for (const MileStone mission : EnumValues<MileStone>()) {
        if (const auto* row = ObjectiveTypesStats::statsById.Find(mission)) {
            rows.push_back(row);
        }
    }
    return rows;
}

TEST_F(ShippedGoals, AreAllReportedByTheGame) {
    OpenHub();
    const std::set<std::string> reported = ReportedGoals();
    const auto expectReported = [&](const std::string& name) { EXPECT_TRUE(reported.contains(name)) << name; };
    for (const auto* mission : Missions()) {
        expectReported(fmt::format("MileStone::{}", mission->Objective));
    }
    for (const auto& daily : DailyObjectivesStats::stats) {
        expectReported(fmt::format("DailyObjective::{}", daily.Objective));
    }
    for (const auto& achievement : AchievementsStats::stats) {
        expectReported(fmt::format("Achievements::{}", achievement.objective));
    }
}

TEST_F(ShippedGoals, AskForRisingAmountsOfRunnersAndAreasThatCanBeReached) {
    OpenHub();
    // The runner after the first is freed by opening each area in turn.
    const int areas = ToInt(EnvironmentManager::instance->finalEnvironment);
    const auto reachable = [areas](const auto& members) {
        return std::ranges::any_of(members, [areas](auto member) { return ToInt(member) < areas; });
    };
    const std::vector<const ObjectiveTypesStats::ObjectiveTypesStat*> missions = Missions();
    EXPECT_FALSE(missions.empty());
    for (const auto* mission : missions) {
        const std::vector<int>& goals = mission->Goals;
        EXPECT_TRUE(std::ranges::any_of(goals, [](int goal) { return goal > 0; })) << EnumName(mission->Objective);
        EXPECT_TRUE(std::ranges::none_of(goals, [](int goal) { return goal < 0; })) << EnumName(mission->Objective);
    }
    const auto expectRising = [](const std::vector<int>& goals, auto name) {
        ASSERT_FALSE(goals.empty()) << EnumName(name);
        EXPECT_GT(goals.front(), 0) << EnumName(name);
        EXPECT_TRUE(std::ranges::is_sorted(goals)) << EnumName(name);
    };
    for (const auto& daily : DailyObjectivesStats::stats) {
        expectRising(daily.Goals, daily.Objective);
        EXPECT_TRUE(reachable(daily.Characters) && reachable(daily.Environments)) << EnumName(daily.Objective);
    }
    for (const auto& achievement : AchievementsStats::stats) {
        expectRising(achievement.goals, achievement.objective);
    }
}

TEST_F(ShippedGoals, CountNoMoreUpgradesThanThereAre) {
    OpenHub();
    int mapSteps = 0;
    for (int area = 1; area <= ToInt(EnvironmentManager::instance->finalEnvironment); ++area) {
        for (const UpgradeGroup& piece :
             EnvironmentManager::instance->GetUpgradeGroups(static_cast<KitArea>(area - 1))) {
            mapSteps += piece.numberOfUpgrades;
        }
    }
    int perkLevels = 0;
    int boostLevels = 0;
    for (const CharacterType character : EnumValues<CharacterType>()) {
        perkLevels += CharacterLevel::maxLevels - 1;
        for (int costume = 0; costume < Count(Global::itemSettings->GetItemSet(character)); ++costume) {
            for (const int levels : Global::itemSettings->GetCostumeLevelsMax(character, costume)) {
                boostLevels += levels;
            }
        }
    }
    // The multiplier starts at 1, and each step of the map adds 1.
    for (const auto& [achievement, most] : {std::pair{Achievements::ReachMultiplier, 1 + mapSteps},
                                            {Achievements::UpgradePerks, perkLevels},
                                            {Achievements::UpgradeCostumes, boostLevels}}) {
        EXPECT_LE(AchievementsStats::statsById[achievement].goals.back(), most) << EnumName(achievement);
    }
}

}  // namespace
