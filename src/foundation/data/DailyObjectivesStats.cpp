/*
 * Loads the daily objectives and draws one that suits the player's progress. Init stores the
 * table's rows and indexes them by objective; GetRandom filters those rows anew on each call, so
 * it needs Init to have run.
 */
#include "foundation/data/DailyObjectivesStats.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "foundation/data/TableRow.h"

using enum TableRow::Conversion;

namespace {

// Only the exact text "All" selects the full list. Anything else is read as a comma-separated
// list, in which an unknown name turns into the member with value 0.
template <class T>
std::vector<T> NextListOrAll(TableRow& row, const std::vector<T>& all) {
    const std::string& cell = row.NextText();
    return cell == "All" ? all : row.ConvertList<T>(cell, Tolerant);
}

template <class T>
bool AnyBelow(const std::vector<T>& members, int limit) {
    // The limit is exclusive: a progress of 2 admits the members with values 0 and 1, and a
    // progress of 0 admits none.
    return std::any_of(members.begin(), members.end(), [limit](T member) { return ToInt(member) < limit; });
}

}  // namespace

void DailyObjectivesStats::Init() {
    std::vector<DailyObjectivesStat> rows;
    for (TableRow& row : TableRow::ReadLines("DailyObjectives")) {
        rows.push_back({
            .Objective = row.Next<DailyObjective>(Tolerant),
            .Environments = NextListOrAll(row, allAreas),
            .Characters = NextListOrAll(row, allCharacters),
            .Description = row.NextText(),
            .ThresholdToPulse = row.Next<int>(Strict),
            .Goals = row.NextList<int>(Strict),
        });
    }
    stats = std::move(rows);
    statsById.Build(stats, &DailyObjectivesStat::Objective);
}

DailyObjective DailyObjectivesStats::GetRandom(int charactersProgress, int environmentProgress) {
    std::vector<DailyObjective> withinReach;
    for (const DailyObjectivesStat& stat : stats) {
        const bool forEveryone =
            stat.Characters.size() == allCharacters.size() && stat.Environments.size() == allAreas.size();
        // One character or one area within reach is enough; the objective need not match on both.
        if (forEveryone || AnyBelow(stat.Characters, charactersProgress) ||
            AnyBelow(stat.Environments, environmentProgress)) {
            withinReach.push_back(stat.Objective);
        }
    }
    if (withinReach.empty()) {
        throw Error("No daily objective is within the player's reach");
    }
    return Random::Pick(withinReach);
}
