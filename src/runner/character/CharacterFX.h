#pragma once

#include <array>
#include <vector>

#include "engine/scene/Component.h"

/// The effects that are bound to the runner: booster auras and perk glows.
class CharacterFX final : public Component {
public:
    static void Describe(Schema<CharacterFX>& schema);

    void ToggleShield(bool on) { ToggleBooster(shieldPFX, on); }
    void ToggleMagnet(bool on) { ToggleBooster(magnetPFX, on); }
    void ToggleDoubleCoins(bool on) { ToggleBooster(doubleCoinsPFX, on); }
    void ToggleGeometry(bool on);
    void PlayZennaPerkFX(int index);
    void PlayZennaConsistentPerkFX(bool on);

    /// The booster auras ride on the costume while a set piece's entrance or exit throws the body about.
    void OnMinigameAnimation();
    void OnMinigameAnimationEnded();

private:
    void OnCreate() override;
    void ToggleBooster(Ref<Object> effect, bool on);
    std::array<Ref<Object>, 3> BoosterEffects() const { return {shieldPFX, magnetPFX, doubleCoinsPFX}; }
    Ref<Object> AnchorOfCurrentMode() const;
    Sequence Glide(Ref<Object> effect, Ref<Object> anchor);

    Ref<Object> shieldPFX, magnetPFX, doubleCoinsPFX;
    Ref<Object> GeometryPFX;
    std::vector<Ref<Object>> zennaPerkFX;
    Ref<Object> zennaPerkConsistentFX;
    Ref<Object> fxContainer;
    Ref<Object> defaultFXTransform, stampedeFXTransform, cliffClimbFXTransform;
    float positionSnapSpeed = 0.1f;  ///< Seconds.
};
