/*
 * Loads what each action scores and indexes it by ScoreType. Every cell is read strictly, so an
 * unknown action or a bad number stops the load.
 */
#include "foundation/data/ScoreValuesStats.h"

#include "foundation/data/TableRow.h"

using enum TableRow::Conversion;

void ScoreValuesStats::Init() {
    std::vector<ScoreValuesStat> rows;
    for (TableRow& row : TableRow::ReadKeyedRows("ScoreValues")) {
        rows.push_back({
            .ScoreType = row.Next<ScoreTypes>(Strict),
            .ScoreValue = row.Next<int>(Strict),
            .ComboIncrease = row.Next<int>(Strict),
            .DifficultyTimerIncrease = row.Next<float>(Strict),
        });
    }
    stats = std::move(rows);
    statsById.Build(stats, &ScoreValuesStat::ScoreType);
}
