/*
 * Loads the achievements table and builds platform IDs from it. Init parses each line into a row,
 * pairs its reward lists, then indexes the finished rows by objective, which GetAchievementID
 * needs.
 */
#include "foundation/data/AchievementsStats.h"

#include "engine/core/Log.h"
#include "foundation/data/TableRow.h"

using enum TableRow::Conversion;

namespace {

void PairRewards(AchievementsStats::AchievementsStat& stat) {
    stat.reward.resize(stat.rewardAmount.size());
    for (size_t i = 0; i < stat.rewardAmount.size(); ++i) {
        // With three amounts and two types, the first two pairs are filled, the mismatch is logged
        // and the third keeps its default.
        if (i >= stat.rewardType.size()) {
            Log::Error("There are different amount of reward types and amounts in achievement {}", stat.objective);
            return;
        }
        stat.reward[i] = {stat.rewardType[i], stat.rewardAmount[i]};
    }
}

}  // namespace

void AchievementsStats::Init() {
    std::vector<AchievementsStat> rows;
    for (TableRow& row : TableRow::ReadLines("Achievements")) {
        AchievementsStat& stat = rows.emplace_back();
        // Each read takes the next column, so this order must match the table's.
        stat.objective = row.Next<Achievements>(Tolerant);
        stat.description = row.Next<LocIDs>(Tolerant);
        stat.goals = row.NextList<int>(Tolerant);
        stat.rewardType = row.NextList<Currency>(Tolerant);
        stat.rewardAmount = row.NextList<int>(Tolerant);
        stat.completeDescription = row.Next<LocIDs>(Tolerant);
        stat.idRootIOS = row.NextText();
        stat.idIOS = Split(row.NextText(), ",");
        stat.idRootAndroid = row.NextText();
        stat.idAndroid = Split(row.NextText(), ",");
        PairRewards(stat);
    }
    stats = std::move(rows);
    statsById.Build(stats, &AchievementsStat::objective);
}

std::string AchievementsStats::GetAchievementID(Achievements achievement, int tier) {
    const AchievementsStat& stat = statsById[achievement];
    // A root "a." with the list "x,y" gives "a.y" for tier 1.
    return stat.idRootAndroid + At(stat.idAndroid, tier);
}
