/*
 * Loads the value packs and indexes them by ItemId, which must be unique. Only TimeActive is
 * strict: elsewhere a cell or list piece that does not convert becomes 0, so a mistyped amount
 * does not stop the load.
 */
#include "foundation/data/ValuePacksStats.h"

#include "foundation/data/TableRow.h"

using enum TableRow::Conversion;

void ValuePacksStats::Init() {
    std::vector<ValuePacksStat> rows;
    for (TableRow& row : TableRow::ReadLines("ValuePacks")) {
        rows.push_back({
            .ItemId = row.NextText(),
            .RewardTypes = row.NextList<Currency>(Tolerant),
            .RewardAmounts = row.NextList<int>(Tolerant),
            .TimeActive = row.Next<int>(Strict),
            .DaysActive = row.NextList<DayOfWeek>(Tolerant),
            .PackType = row.Next<ValuePackValue>(Tolerant),
            .Title = row.Next<LocIDs>(Tolerant),
        });
    }
    stats = std::move(rows);
    statsById.Build(stats, &ValuePacksStat::ItemId);
}
