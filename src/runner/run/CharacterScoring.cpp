/*
 * Scales a base score by the multiplier taken from the environment at construction and by the
 * current combo, then truncates to a whole number.
 */
#include "runner/run/CharacterScoring.h"

#include "engine/Engine.h"
#include "foundation/data/Variables.h"
#include "progression/environments/EnvironmentManager.h"
#include "runner/character/Character.h"
#include "runner/run/GameLogic.h"

CharacterScoring::CharacterScoring() {
    scoreMultiplierPerComboPoint = Variables::GetFloat("ScoreMultiplierPerComboPoint");
    baseMultiplier = EnvironmentManager::instance->environmentScore;
}

float CharacterScoring::ComboMultiplier() {
    // The cap is on steps, not on the combo: with a maximum of 12, combo 5 gives 4 steps, and 13
    // or more gives 12.
    const int steps = std::min(Character::currentCombo - 1, GameLogic::instance->maxMultiplier);
    return static_cast<float>(steps) * scoreMultiplierPerComboPoint + 1;
}

int CharacterScoring::CalculateScoreBonus(int scoreIn, ScoreTypes /*type*/) const {
    return TruncateToInt(baseMultiplier * (ComboMultiplier() * static_cast<float>(scoreIn)));
}
