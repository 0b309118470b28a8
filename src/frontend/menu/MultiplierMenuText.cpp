#include "frontend/menu/MultiplierMenuText.h"

#include "engine/Engine.h"
#include "engine/canvas/Label.h"
#include "foundation/settings/PlayerPrefsManager.h"
#include "progression/environments/EnvironmentManager.h"

namespace {

/// At least two digits, with the thousands grouped.
std::string GroupedScore(int score) {
    constexpr int groupSize = 3;
    std::string text = fmt::format("{:02}", std::max(score, 0));
    for (int at = Count(text) - groupSize; at > 0; at -= groupSize) {
        text.insert(at, ",");
    }
    return text;
}

}  // namespace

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
        multiplier->SetText(fmt::format("{}", setScoreMultMinusOneOnEnable ? score - 1.0f : score));
    }
    if (highScore) {
        highScore->SetText(GroupedScore(PlayerPrefsManager::GetInt(PlayerPrefInts::HighScore, 0)));
    }
}

void MultiplierMenuText::MultiplierIncrease() {
    multiplier->SetText(fmt::format("{}", EnvironmentManager::instance->environmentScore));
}
