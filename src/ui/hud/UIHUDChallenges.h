#pragma once

#include "engine/scene/Component.h"

class Label;
class Slider;

/// The clock of a time trial, or the score bar of a score attack.
class UIHUDChallenges final : public Component {
public:
    static inline Ref<UIHUDChallenges> instance;

    static void Describe(Schema<UIHUDChallenges>& schema);

    void Init();
    void SetScore(float value);

private:
    void OnCreate() override;

    void ShowTime(float seconds, int goal);
    void ShakeTimer();

    Ref<Label> timer;
    float shakeThreshold = 5.0f;  ///< Seconds left at which the clock starts to shake.
    float shakeIntensity = 3.0f;  ///< Canvas units.
    Ref<Object> timerGO;
    Ref<Object> scoreGo;
    Ref<Object> scoreBarGo;
    Ref<Label> score;
    Ref<Label> goalText;
    Ref<Slider> scoreBar;

    Vec2 startingPos{0.0f};
    int multiplier = 1;  ///< The side of the next shake; 0 returns to rest first.
    int prevMultiplier = 1;
};
