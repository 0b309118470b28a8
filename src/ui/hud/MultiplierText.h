/*
 * Declares the multiplier's label, reached through `instance`, which takes new values from outside
 * and can be put back to its starting text.
 */
#pragma once

#include "engine/scene/Component.h"

class Animator;
class Label;

/// The label of the score multiplier.
class MultiplierText final : public Component {
public:
    static inline Ref<MultiplierText> instance;

    static void Describe(Schema<MultiplierText>& schema);

    void SetMultiplier(float multiplier);
    void MultiplierLost();

private:
    void OnCreate() override;

    Ref<Label> text;
    Ref<Animator> animator;
};
