/*
 * Declares the overlay component with a static interface, so callers name an effect instead of
 * holding a reference.
 */
#pragma once

#include "engine/core/NamedEnum.h"
#include "engine/scene/Component.h"

#include <array>
#include <vector>

class ParticleSystem;

/// The overlays that cover the whole screen, and which of them come back after a revive.
class FullScreenEffects final : public Component {
public:
    // The values double as indexes into activeOnDeath, and OnRespawn walks all of them. A new
    // effect also needs its own case in SetEffect.
    NESTED_ENUM(EffectType, FadeToBlack, GenericSpeedVignette, SpeedPadBoostVignette, SlowPadBoostVignette);

    static inline Ref<FullScreenEffects> instance;

    static void Describe(Schema<FullScreenEffects>& schema);

    static void SetEffect(EffectType effect, bool startEffect);
    static void OnDeath();
    static void OnGameOver();
    static void OnRespawn();

private:
    // Has to match the number of EffectType values, as it sizes the array they index.
    static constexpr int effectCount = 4;

    void OnCreate() override;

    static inline std::array<bool, effectCount> activeOnDeath{};

    Ref<Object> fadeToBlackHierarchy;
    Ref<Object> genericSpeedVignette;
    Ref<Object> speedPadBoostParent;
    Ref<Object> slowPadBoostParent;
    std::vector<Ref<ParticleSystem>> speedPadBoostVignette;
    std::vector<Ref<ParticleSystem>> slowPadBoostVignette;
};
