#pragma once

#include <string>

#include "foundation/core/Enums.h"
#include "foundation/data/RowIndex.h"
#include "foundation/localisation/LocIDs.h"

/// What a store row is paid with.
NAMED_ENUM(StoreCurrency, Coin, Gem, Berry, Money);

/// The table of currency packs.
class StoreStats {
public:
    struct StoreStat {
        std::string ItemID;
        Currency RewardType;
        int Amount;
        StoreCurrency CostType;
        float Cost;
        LocIDs Title;
    };

    static void Init();

    static inline std::vector<StoreStat> stats;
    static inline RowIndex<std::string, StoreStat> statsById;
    static inline std::map<Currency, std::vector<StoreStat>> statsByReward;  ///< Each list in table order.
};
