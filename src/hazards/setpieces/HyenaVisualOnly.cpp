/*
 * Gives each hyena its own idle speed, and hides or shows all of them together.
 */
#include "hazards/setpieces/HyenaVisualOnly.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"

void HyenaVisualOnly::Describe(Schema<HyenaVisualOnly>& schema) {
    schema.Field("animator", &HyenaVisualOnly::animator)
        .Field("minAnimationSpeed", &HyenaVisualOnly::minAnimationSpeed)
        .Field("maxAnimationSpeed", &HyenaVisualOnly::maxAnimationSpeed)
        .Field("playSecondAnim", &HyenaVisualOnly::playSecondAnim);
}

REGISTER_TYPE(HyenaVisualOnly);

void HyenaVisualOnly::OnStart() {
    if (!animator) {
        return;
    }
    // With minimum and maximum set apart, the hyenas do not move in step.
    animator->speed = Random::Float(minAnimationSpeed, maxAnimationSpeed);
    if (playSecondAnim) {
        animator->SetFloat("Idle_Variant", 1);
    }
}

void HyenaVisualOnly::ShowAll(bool show) {
    // Hidden hyenas stay registered until destroyed, so a later call can show them.
    instances.ForEach([show](HyenaVisualOnly& hyena) { hyena.Owner()->SetActive(show); });
}
