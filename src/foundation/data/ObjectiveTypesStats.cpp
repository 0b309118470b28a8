/*
 * Loads the run missions and indexes them by objective. Unknown objective names turn into the
 * member with value 0, so two of them collide in Build and raise an error.
 */
#include "foundation/data/ObjectiveTypesStats.h"

#include "foundation/data/TableRow.h"

using enum TableRow::Conversion;

void ObjectiveTypesStats::Init() {
    std::vector<ObjectiveTypesStat> rows;
    for (TableRow& row : TableRow::ReadKeyedRows("ObjectiveTypes")) {
        rows.push_back({
            .Objective = row.Next<MileStone>(Tolerant),
            .Description = row.Next<LocIDs>(Tolerant),
            .Threshold = row.Next<int>(Strict),
            .Goals = row.NextList<int>(Strict),
        });
    }
    stats = std::move(rows);
    statsById.Build(stats, &ObjectiveTypesStat::Objective);
}
