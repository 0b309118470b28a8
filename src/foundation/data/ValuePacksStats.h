#pragma once

#include <string>

#include "engine/core/DateTime.h"
#include "foundation/core/Enums.h"
#include "foundation/data/RowIndex.h"
#include "foundation/localisation/LocIDs.h"

/// The table of the starter pack and the daily value packs.
class ValuePacksStats {
public:
    struct ValuePacksStat {
        std::string ItemId;
        std::vector<Currency> RewardTypes;
        std::vector<int> RewardAmounts;
        int TimeActive;  ///< Hours on offer.
        std::vector<DayOfWeek> DaysActive;
        ValuePackValue PackType;
        LocIDs Title;
    };

    static constexpr char starterPackId[] = "StarterPack";

    static void Init();

    static inline std::vector<ValuePacksStat> stats;
    static inline RowIndex<std::string, ValuePacksStat> statsById;
};
