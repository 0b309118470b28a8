/*
 * Loads the level table into a list that is addressed by position. Init gives each accepted row
 * the next index, and GetLevelInfo returns a copy of the row at an index, or nothing past the end.
 */
#include "foundation/data/LevelsCSV.h"

#include "engine/core/Log.h"
#include "foundation/data/TableRow.h"

using enum TableRow::Conversion;

namespace {

constexpr int columnCount = 9;
constexpr std::string_view listSeparators = ", ";

// The nine cells are read in column order. The difficulty progression is the last of them, so it
// is read after the initialisers; levelIndex takes no cell.
LevelInfo ReadLevel(TableRow& row, int index) {
    LevelInfo level{
        .name = row.NextText(),
        .difficulty = row.Next<float>(Strict),
        .startingDifficultyLevel = row.Next<int>(Strict),
        .startingDifficultyTime = row.Next<float>(Strict),
        .minigameFrequency = row.NextList<int>(Strict, listSeparators),
        .maxComplexity = row.Next<int>(Strict),
        .enviromentName = row.NextText(),
        .levelIndex = index,
        .levelTemplateName = row.NextText(),
    };
    for (const int step : row.NextList<int>(Strict, listSeparators)) {
        level.difficultyProgression.push_back(static_cast<Difficulty>(step));
    }
    return level;
}

}  // namespace

void LevelsCSV::Init() {
    constexpr int firstRowLine = 2;
    levels.clear();
    for (TableRow& row : TableRow::ReadKeyedRows("Level_Data")) {
        if (row.CellCount() < columnCount) {
            Log::Error("CSV row {}: Incorrect number of columns (has {}, expected {}", row.Line() - firstRowLine,
                       row.CellCount(), columnCount);
        } else {
            levels.push_back(ReadLevel(row, Count(levels)));
        }
    }
}

std::optional<LevelInfo> LevelsCSV::GetLevelInfo(int levelIndex) {
    if (levelIndex >= Count(levels)) {
        return std::nullopt;
    }
    return At(levels, levelIndex);
}
