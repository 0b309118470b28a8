/*
 * Turns an achievement id into its English name by trying each family's root with the tiers 1 to 5
 * and putting that tier's goal into the family's name. The table is the only source, so an id
 * outside it has no name.
 */
#include "services/publishing/AchievementNames.h"

#include <array>

#include "engine/core/Strings.h"

namespace {

/// The ids of a family's tiers are its root followed by 1 to 5.
struct Family {
    // The "#" in a name marks the place of the goal.
    std::string_view idRoot, name;
    // Goals are text, so separators such as the comma in "1,000" appear as written here.
    std::array<std::string_view, 5> goals;
};

constexpr Family families[] = {
    {"reach_multiplier_", "Reach a Score Multiplier of x#", {"10", "20", "30", "40", "50"}},
    {"collect_coins_", "Collect a Total of # Gold Bars", {"1,000", "5,000", "20,000", "50,000", "100,000"}},
    {"upgrade_perks_", "Upgrade Special Abilities # Times", {"5", "10", "20", "30", "40"}},
    {"upgrade_costumes_", "Upgrade Power Ups # Times", {"20", "40", "50", "75", "100"}},
    {"complete_missions_", "Complete # Missions", {"25", "100", "250", "500", "1000"}},
    {"collect_boosters_", "Collect # Boosters", {"10", "50", "100", "250", "500"}},
    {"defeat_enemies_", "Defeat # Enemies", {"50", "250", "500", "1000", "10000"}},
    {"collect_vehicle_", "Drive the Dune Buggy # times", {"5", "50", "100", "250", "500"}},
    {"complete_challenges_", "Complete # Challenge Levels", {"1", "2", "4", "6", "8"}},
    {"dravik_ability_", "Collect Dravik's Boomerang # Times", {"5", "50", "100", "250", "500"}},
    {"zenna_ability_", "Collect Zenna's Nunchucks # Times", {"5", "50", "100", "250", "500"}},
    {"tobbel_ability_", "Collect Tobbel's Whistle # Times", {"5", "50", "100", "250", "500"}},
    {"ilvane_ability_", "Collect Ilvane's Compass # Times", {"5", "50", "100", "250", "500"}},
    {"open_chests_", "Open # Chests", {"5", "50", "100", "250", "500"}},
};

}  // namespace

std::optional<std::string> AchievementName(const std::string& achievementID) {
    for (const Family& family : families) {
        for (size_t tier = 0; tier < family.goals.size(); ++tier) {
            // "reach_multiplier_3" matches when tier is 2, whose goal "30" gives "Reach a Score
            // Multiplier of x30".
            if (achievementID == fmt::format("{}{}", family.idRoot, tier + 1)) {
                std::string name = ReplaceAll(family.name, "#", family.goals[tier]);
                // Only "complete_challenges_1" has this goal, and "Complete 1 Challenge Levels"
                // becomes "Complete 1 Challenge Level". Another family with a goal of "1" needs a
                // name that ends in the plural's "s" too.
                if (family.goals[tier] == "1") {
                    name.pop_back();  // The plural's "s".
                }
                return name;
            }
        }
    }
    return std::nullopt;
}
