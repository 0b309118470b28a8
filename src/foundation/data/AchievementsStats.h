#pragma once

#include <string>

#include "foundation/core/Enums.h"
#include "foundation/data/RowIndex.h"
#include "foundation/localisation/LocIDs.h"

/// The table of achievements. Each list has an entry a tier.
class AchievementsStats {
public:
    struct AchievementsStat {
        Achievements objective;
        LocIDs description;
        std::vector<int> goals;
        std::vector<int> rewardAmount;
        std::vector<Currency> rewardType;
        std::vector<CurrencyAndCost> reward;
        LocIDs completeDescription;
        std::string idRootIOS;
        std::vector<std::string> idIOS;
        std::string idRootAndroid;
        std::vector<std::string> idAndroid;
    };

    static void Init();
    /// The id under which game services know a tier.
    static std::string GetAchievementID(Achievements achievement, int tier);

    static inline std::vector<AchievementsStat> stats;
    static inline RowIndex<Achievements, AchievementsStat> statsById;
};
