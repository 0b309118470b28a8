#pragma once

#include <string>
#include <vector>

#include "foundation/core/Enums.h"

/// One row of the level table.
struct LevelInfo {
    std::string name = "Default";
    float difficulty = 1;
    int startingDifficultyLevel = 0;
    float startingDifficultyTime = 0;
    std::vector<int> minigameFrequency{1, 1, 1, 1, 1};
    int maxComplexity = 10;
    std::string enviromentName = "Game";  ///< The scene to load.
    int levelIndex = 0;
    std::string levelTemplateName = "LEVEL_Game_Endless";  ///< The kit set.
    std::vector<Difficulty> difficultyProgression;
};
