#pragma once

#include <string>

#include "foundation/core/Enums.h"
#include "foundation/data/RowIndex.h"

/// The table of daily objectives.
class DailyObjectivesStats {
public:
    struct DailyObjectivesStat {
        DailyObjective Objective;
        std::vector<KitArea> Environments;
        std::vector<CharacterType> Characters;
        std::string Description;
        int ThresholdToPulse;
        std::vector<int> Goals;  ///< By tier.
    };

    static void Init();
    /// An objective that a player who has come this far can meet. Raises an error when there is none.
    static DailyObjective GetRandom(int charactersProgress, int environmentProgress);

    static inline std::vector<DailyObjectivesStat> stats;
    static inline RowIndex<DailyObjective, DailyObjectivesStat> statsById;
    static inline const std::vector<CharacterType> allCharacters = EnumValues<CharacterType>();
    static inline const std::vector<KitArea> allAreas{KitArea::Jungle, KitArea::City, KitArea::Desert, KitArea::Snow};
};
