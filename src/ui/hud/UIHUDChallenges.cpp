/*
 * Shows how far the player is in a challenge: seconds passed against a limit in a time trial,
 * points against a goal otherwise. Init picks the widgets for the type of challenge and puts the
 * clock or the bar at zero, and SetScore then feeds them with new values, going through ShowTime
 * and ShakeTimer in a time trial. Both read the type and the goal from ChallengeRules on each call
 * and keep no copy.
 */
#include "ui/hud/UIHUDChallenges.h"

#include "engine/Engine.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Rect.h"
#include "engine/canvas/Slider.h"
#include "foundation/localisation/LocManager.h"
#include "progression/missions/ChallengeRules.h"

namespace {

std::string AsSeconds(int seconds) {
    return fmt::format("{}{}", seconds, LocManager::instance->Get(LocIDs::S_seconds));
}

}  // namespace

void UIHUDChallenges::Describe(Schema<UIHUDChallenges>& schema) {
    schema.Field("timer", &UIHUDChallenges::timer)
        .Field("shakeThreshold", &UIHUDChallenges::shakeThreshold)
        .Field("shakeIntensity", &UIHUDChallenges::shakeIntensity)
        .Field("timerGO", &UIHUDChallenges::timerGO)
        .Field("scoreGo", &UIHUDChallenges::scoreGo)
        .Field("scoreBarGo", &UIHUDChallenges::scoreBarGo)
        .Field("score", &UIHUDChallenges::score)
        .Field("goalText", &UIHUDChallenges::goalText)
        .Field("scoreBar", &UIHUDChallenges::scoreBar);
}
REGISTER_TYPE(UIHUDChallenges);

void UIHUDChallenges::OnCreate() {
    // The place where the clock rests, taken before anything moves it, because each shake is an
    // offset from here.
    startingPos = timer->Get<Rect>()->at;
    if (instance) {
        DestroyComponent();
    } else {
        instance = this;
    }
}

void UIHUDChallenges::Init() {
    const ChallengeType type = ChallengeRules::CurrentType();
    if (type == ChallengeType::Endless) {
        // An endless run has no goal to show, so the widgets stay as they are.
        return;
    }
    const bool timed = type == ChallengeType::TimeTrial;
    const int goal = ChallengeRules::Current().Goals;
    timerGO->SetActive(timed);
    scoreGo->SetActive(!timed);
    scoreBarGo->SetActive(!timed);
    if (timed) {
        timer->SetText(AsSeconds(0));
        goalText->SetText(AsSeconds(goal));
    } else {
        scoreBar->SetValue(0);
        goalText->SetNumber(goal);
    }
}

void UIHUDChallenges::SetScore(float value) {
    const int goal = ChallengeRules::Current().Goals;
    if (ChallengeRules::CurrentType() == ChallengeType::TimeTrial) {
        ShowTime(value, goal);
    } else {
        score->SetText(fmt::format("{}", value));
        // The bar takes a fraction of the goal: 50 points of 200 put it at 0.25.
        scoreBar->SetValue(value / static_cast<float>(goal));
    }
}

void UIHUDChallenges::ShowTime(float seconds, int goal) {
    constexpr Color outOfTime{1, 0, 0, 1};
    // With a goal of 60 and a threshold of 5, the clock rests at 54 seconds, where 6 are left,
    // shakes from 55 on, and is red from 60 on.
    const float left = static_cast<float>(goal) - seconds;
    timer->SetText(AsSeconds(TruncateToInt(seconds)));
    timer->colour = left <= 0 ? outOfTime : Color::White();
    if (left > shakeThreshold) {
        timer->Get<Rect>()->SetAnchoredPosition(startingPos);
    } else if (left > 0) {
        ShakeTimer();
    }
}

void UIHUDChallenges::ShakeTimer() {
    Vec2 offset(0);
    // Calls take turns between a random offset and the resting place. The multiplier runs 1, 0,
    // -1, 0, 1, and prevMultiplier remembers the last side while it is 0.
    if (multiplier == 0) {
        multiplier = -prevMultiplier;
    } else {
        offset.x = Random::Float(-shakeIntensity, shakeIntensity);
        offset.y = Random::Float(-shakeIntensity, shakeIntensity);
        offset *= static_cast<float>(multiplier);
        prevMultiplier = std::exchange(multiplier, 0);
    }
    timer->Get<Rect>()->SetAnchoredPosition(startingPos + offset);
}
