/*
 * Fills the multiplier and high score labels each time the component is enabled, leaving out a
 * label that is not assigned.
 */
#include "frontend/menu/MultiplierMenuText.h"

#include "engine/Engine.h"
#include "engine/canvas/Label.h"
#include "foundation/localisation/BalanceText.h"
#include "foundation/settings/PlayerPrefsManager.h"
#include "progression/environments/EnvironmentManager.h"

void MultiplierMenuText::Describe(Schema<MultiplierMenuText>& schema) {
    schema.Field("multiplier", &MultiplierMenuText::multiplier)
        .Field("highScore", &MultiplierMenuText::highScore)
        .Field("setScoreMultMinusOneOnEnable", &MultiplierMenuText::setScoreMultMinusOneOnEnable);
    schema.Method("MultiplierIncrease", &MultiplierMenuText::MultiplierIncrease);
}
REGISTER_TYPE(MultiplierMenuText);

void MultiplierMenuText::OnEnable() {
    const float score = EnvironmentManager::instance->environmentScore;
    if (multiplier) {
        // With a score of 12 and the flag set, the label opens at 11, and MultiplierIncrease later
        // brings it to 12.
        multiplier->SetText(fmt::format("{}", setScoreMultMinusOneOnEnable ? score - 1.0f : score));
    }
    if (highScore) {
        // At least two digits, as in "05".
        constexpr int digits = 2;
        // A missing high score counts as 0, and a negative one is raised to 0.
        highScore->SetText(
            GroupedNumber(std::max(PlayerPrefsManager::GetInt(PlayerPrefInts::HighScore, 0), 0), digits));
    }
}

// Registered by name in Describe, so it can be triggered from outside the code. The `multiplier`
// label must be assigned.
void MultiplierMenuText::MultiplierIncrease() {
    multiplier->SetText(fmt::format("{}", EnvironmentManager::instance->environmentScore));
}
