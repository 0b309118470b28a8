#pragma once

#include "foundation/core/Enums.h"

/// Turns base scores into awarded ones, by the combo and the multiplier earned on the map.
class CharacterScoring {
public:
    static inline float scoreMultiplierPerComboPoint = 0;
    static inline float baseMultiplier = 1;

    CharacterScoring();

    static float ComboMultiplier();
    int CalculateScoreBonus(int scoreIn, ScoreTypes type) const;
};
