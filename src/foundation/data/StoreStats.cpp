/*
 * Loads the currency packs, indexes them by ItemID and groups them by the currency they give.
 */
#include "foundation/data/StoreStats.h"

#include "foundation/data/TableRow.h"

using enum TableRow::Conversion;

void StoreStats::Init() {
    std::vector<StoreStat> rows;
    for (TableRow& row : TableRow::ReadLines("Store")) {
        rows.push_back({
            .ItemID = row.NextText(),
            .RewardType = row.Next<Currency>(Tolerant),
            .Amount = row.Next<int>(Tolerant),
            .CostType = row.Next<StoreCurrency>(Tolerant),
            .Cost = row.Next<float>(Tolerant),
            .Title = row.Next<LocIDs>(Tolerant),
        });
    }
    stats = std::move(rows);
    statsById.Build(stats, &StoreStat::ItemID);
    // The groups hold copies of the rows, not pointers, so a later change to stats does not show
    // here. Clearing them first keeps a repeated Init from doubling the packs.
    statsByReward.clear();
    for (const StoreStat& stat : stats) {
        statsByReward[stat.RewardType].push_back(stat);
    }
}
