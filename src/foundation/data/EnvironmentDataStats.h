#pragma once

#include <string>

#include "foundation/data/RowIndex.h"

/// The table of map pieces and the prices of their steps.
class EnvironmentDataStats {
public:
    struct EnvironmentDataStat {
        std::string TierName;
        std::string EnvironmentName;  ///< A KitArea member.
        int Tier;
        int NumberOfUpgrades;
        std::string Type;  ///< A Currency member a step, separated by spaces.
        std::string Cost;  ///< A price a step, separated by spaces.
    };

    static void Init();

    static inline std::vector<EnvironmentDataStat> stats;
    static inline RowIndex<std::string, EnvironmentDataStat> statsById;
};
