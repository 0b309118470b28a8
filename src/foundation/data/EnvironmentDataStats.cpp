/*
 * Loads the map pieces and indexes them by TierName, which must be unique. The initialisers take
 * cells from left to right, so their order has to match the table's columns.
 */
#include "foundation/data/EnvironmentDataStats.h"

#include "foundation/data/TableRow.h"

using enum TableRow::Conversion;

void EnvironmentDataStats::Init() {
    std::vector<EnvironmentDataStat> rows;
    for (TableRow& row : TableRow::ReadLines("EnvironmentData")) {
        rows.push_back({
            .TierName = row.NextText(),
            .EnvironmentName = row.NextText(),
            .Tier = row.Next<int>(Strict),
            .NumberOfUpgrades = row.Next<int>(Strict),
            .Type = row.NextText(),
            .Cost = row.NextText(),
        });
    }
    stats = std::move(rows);
    statsById.Build(stats, &EnvironmentDataStat::TierName);
}
