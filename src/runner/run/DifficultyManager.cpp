/*
 * Keeps a timer that climbs with frame time in FrenzyRush and with amounts added by callers, and
 * turns each full timer into one step along the level's list of difficulties. Initialise must run
 * before the current difficulty is read, because it fills that list.
 */
#include "runner/run/DifficultyManager.h"

#include "engine/Engine.h"
#include "foundation/core/Global.h"
#include "foundation/core/LevelInfo.h"
#include "foundation/data/LevelsCSV.h"
#include "foundation/data/Variables.h"
#include "runner/run/GameLogic.h"

REGISTER_TYPE(DifficultyManager);

void DifficultyManager::OnCreate() {
    instance = this;
    difficultyTimerMax = Variables::GetFloat("DifficultyTimerMax");
}

void DifficultyManager::Initialise() {
    const LevelInfo& level = Global::CurrentLevelInfo;
    difficultyTimer = level.startingDifficultyTime;
    difficulty = level.startingDifficultyLevel;
    // A level without a progression of its own borrows the one of level 0.
    difficulties = level.difficultyProgression.empty() ? LevelsCSV::GetLevelInfo(0).value().difficultyProgression
                                                       : level.difficultyProgression;
}

Difficulty DifficultyManager::GetCurrentDifficulty() const {
    return At(difficulties, difficulty);
}

void DifficultyManager::OnFrame() {
    if (GameLogic::instance->currentGameMode == MinigameType::FrenzyRush) {
        AddToDifficultyTimer(Time::Delta() * Global::CurrentLevelInfo.difficulty);
    }
}

void DifficultyManager::AddToDifficultyTimer(float amountToAdd) {
    if (AtLastStep()) {
        return;
    }
    difficultyTimer += Global::CurrentLevelInfo.difficulty * amountToAdd;
    // The remainder carries over: with a maximum of 10, a timer at 25 climbs two steps and keeps
    // 5, unless the last step comes first.
    while (difficultyTimer >= difficultyTimerMax && !AtLastStep()) {
        ++difficulty;
        difficultyTimer -= difficultyTimerMax;
    }
}
