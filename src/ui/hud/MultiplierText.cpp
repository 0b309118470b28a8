/*
 * Shows the score multiplier, with a pop for each new value and a quiet return to "1" when it is
 * lost.
 */
#include "ui/hud/MultiplierText.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Label.h"

void MultiplierText::Describe(Schema<MultiplierText>& schema) {
    schema.Field("text", &MultiplierText::text).Field("animator", &MultiplierText::animator);
}
REGISTER_TYPE(MultiplierText);

void MultiplierText::OnCreate() {
    instance = this;
    MultiplierLost();
}

void MultiplierText::SetMultiplier(float multiplier) {
    // Trailing zeros are dropped: 2.0 reads "2" and 1.5 reads "1.5".
    text->SetText(fmt::format("{:.6g}", multiplier));
    animator->SetTrigger("Pop");
}

void MultiplierText::MultiplierLost() {
    text->SetText("1");
}
