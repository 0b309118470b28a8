#pragma once

#include "foundation/core/Enums.h"
#include "foundation/data/RowIndex.h"
#include "foundation/localisation/LocIDs.h"

/// The table of run missions.
class ObjectiveTypesStats {
public:
    struct ObjectiveTypesStat {
        MileStone Objective;
        LocIDs Description;
        int Threshold;           ///< The progress between two pulses of the HUD.
        std::vector<int> Goals;  ///< By Difficulty.
    };

    static void Init();

    static inline RowIndex<MileStone, ObjectiveTypesStat> statsById;

private:
    static inline std::vector<ObjectiveTypesStat> stats;
};
