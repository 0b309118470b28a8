#pragma once

#include "engine/scene/Component.h"

class Label;

/// Shows the score multiplier, and optionally the high score.
class MultiplierMenuText final : public Component {
public:
    static void Describe(Schema<MultiplierMenuText>& schema);

    void MultiplierIncrease();

private:
    void OnEnable() override;

    Ref<Label> multiplier;
    Ref<Label> highScore;
    /// For a label that is shown after a map step and counts up to the new value.
    bool setScoreMultMinusOneOnEnable = false;
};
