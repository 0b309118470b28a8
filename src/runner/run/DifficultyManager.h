#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "foundation/core/Enums.h"

/// Steps a run through its level's difficulties as time passes and actions are rewarded.
class DifficultyManager final : public Component {
public:
    static inline Ref<DifficultyManager> instance;

    void Initialise();
    Difficulty GetCurrentDifficulty() const;
    void AddToDifficultyTimer(float amountToAdd);

    float difficultyTimer = 0;

private:
    void OnCreate() override;
    void OnFrame() override;
    bool AtLastStep() const { return difficulty >= Count(difficulties) - 1; }

    float difficultyTimerMax = 0;
    int difficulty = 0;  ///< Index into `difficulties`.
    std::vector<Difficulty> difficulties;
};
