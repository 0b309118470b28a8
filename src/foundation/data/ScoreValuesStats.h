/*
 * Holds the score table as a list of rows and an index by action that points into that list, so
 * both must be refilled together.
 */
#pragma once

#include "foundation/core/Enums.h"
#include "foundation/data/RowIndex.h"

/// The table of what each action is worth.
class ScoreValuesStats {
public:
    struct ScoreValuesStat {
        ScoreTypes ScoreType;
        int ScoreValue;
        int ComboIncrease;
        float DifficultyTimerIncrease;
    };

    static void Init();

    static inline std::vector<ScoreValuesStat> stats;
    static inline RowIndex<ScoreTypes, ScoreValuesStat> statsById;
};
