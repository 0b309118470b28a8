/*
 * Switches the full-screen overlays and carries some of them across a death. The static methods
 * work through the instance set in OnCreate, so the component has to exist first. OnDeath marks
 * effects in activeOnDeath, then either OnRespawn uses the marks up or OnGameOver wipes them.
 */
#include "ui/hud/FullScreenEffects.h"

#include "engine/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "ui/framework/PanelManager.h"

namespace {

void ShowPadVignette(Ref<Object> parent, const std::vector<Ref<ParticleSystem>>& streaks, bool shown) {
    parent->SetActive(shown);
    for (const Ref<ParticleSystem> effect : streaks) {
        effect->emitting = shown;
    }
}

}  // namespace

void FullScreenEffects::Describe(Schema<FullScreenEffects>& schema) {
    schema.Field("fadeToBlackHierarchy", &FullScreenEffects::fadeToBlackHierarchy)
        .Field("genericSpeedVignette", &FullScreenEffects::genericSpeedVignette)
        .Field("speedPadBoostParent", &FullScreenEffects::speedPadBoostParent)
        .Field("slowPadBoostParent", &FullScreenEffects::slowPadBoostParent)
        .Field("speedPadBoostVignette", &FullScreenEffects::speedPadBoostVignette)
        .Field("slowPadBoostVignette", &FullScreenEffects::slowPadBoostVignette);
}
REGISTER_TYPE(FullScreenEffects);

void FullScreenEffects::OnCreate() {
    instance = this;
    // The marks are static and outlive the component, so they are cleared here to keep an earlier
    // instance's marks from reaching this one.
    activeOnDeath.fill(false);
}

void FullScreenEffects::SetEffect(EffectType effect, bool startEffect) {
    // Only a start touches the panel; stopping an effect leaves it enabled.
    if (startEffect) {
        PanelManager::Instance->EnableScreenInstant(PanelID::FullScreenEffects);
    }
    switch (effect) {
        case EffectType::FadeToBlack: return instance->fadeToBlackHierarchy->SetActive(startEffect);
        case EffectType::GenericSpeedVignette: return instance->genericSpeedVignette->SetActive(startEffect);
        case EffectType::SpeedPadBoostVignette:
            return ShowPadVignette(instance->speedPadBoostParent, instance->speedPadBoostVignette, startEffect);
        case EffectType::SlowPadBoostVignette:
            return ShowPadVignette(instance->slowPadBoostParent, instance->slowPadBoostVignette, startEffect);
    }
}

void FullScreenEffects::OnDeath() {
    // The fade is marked but stays up, while the speed vignette below is marked and turned off.
    // The pad vignettes are not marked, so a respawn ends them.
    if (instance->fadeToBlackHierarchy->Active()) {
        At(activeOnDeath, EffectType::FadeToBlack) = true;
    }
    if (instance->genericSpeedVignette->Active()) {
        SetEffect(EffectType::GenericSpeedVignette, false);
        At(activeOnDeath, EffectType::GenericSpeedVignette) = true;
    }
}

void FullScreenEffects::OnGameOver() {
    activeOnDeath.fill(false);
}

void FullScreenEffects::OnRespawn() {
    for (const EffectType effect : EnumValues<EffectType>()) {
        // Reads and clears each mark in one step. If only the speed vignette was marked, it comes
        // on and the other three are turned off; a second respawn without a death turns off all
        // four.
        SetEffect(effect, std::exchange(At(activeOnDeath, effect), false));
    }
}
