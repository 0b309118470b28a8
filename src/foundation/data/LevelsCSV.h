#pragma once

#include <optional>
#include <vector>

#include "foundation/core/LevelInfo.h"

/// The level table: the endless run in row 0, then the challenges' tracks.
class LevelsCSV {
public:
    static void Init();
    static std::optional<LevelInfo> GetLevelInfo(int levelIndex);

private:
    static inline std::vector<LevelInfo> levels;
};
