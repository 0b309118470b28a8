/*
 * Declares a component that runs a curve over an object's scale or position, with bound events at
 * both ends.
 */
#pragma once

#include "engine/core/Curve.h"
#include "engine/scene/BoundEvent.h"
#include "engine/scene/Component.h"

/// A press animation in game time, for any button to call.
class ButtonAnimation final : public Component {
public:
    NESTED_ENUM(AnimationTypes, Scale, MoveUpDown, MoveLeftRight);

    static void Describe(Schema<ButtonAnimation>& schema);

    void OnClick();

private:
    void OnDisable() override;

    Sequence Animate();

    Ref<Object> transformToAnimate;
    AnimationTypes animationType = AnimationTypes::Scale;
    // For Scale the value multiplies the starting scale, so 1 means unchanged. For moves it
    // multiplies `moveDistance`, so 0 means the starting place.
    Curve animCurve{{{0, 1}, {0.5f, 1.2f}, {1, 1}}};
    float animDuration = 0.2f;
    float moveDistance = 10;
    BoundEvent onAnimStart;
    BoundEvent onAnimComplete;
};
