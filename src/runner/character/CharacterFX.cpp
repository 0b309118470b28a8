/*
 * Switches the runner's effects on and off and moves the booster auras between two parents. For a
 * set piece's animation they hang on a point of the current costume; afterwards they go back to
 * fxContainer, and Glide eases them to the anchor of the mode then running. It needs a Character
 * on the same object, through which it finds the costume.
 */
#include "runner/character/CharacterFX.h"

#include "engine/Engine.h"
#include "progression/items/CharacterCostume.h"
#include "progression/items/CostumeItem.h"
#include "runner/character/Character.h"
#include "runner/run/GameLogic.h"

void CharacterFX::Describe(Schema<CharacterFX>& schema) {
    schema.Field("shieldPFX", &CharacterFX::shieldPFX)
        .Field("magnetPFX", &CharacterFX::magnetPFX)
        .Field("doubleCoinsPFX", &CharacterFX::doubleCoinsPFX)
        .Field("GeometryPFX", &CharacterFX::GeometryPFX)
        .Field("zennaPerkFX", &CharacterFX::zennaPerkFX)
        .Field("zennaPerkConsistentFX", &CharacterFX::zennaPerkConsistentFX)
        .Field("fxContainer", &CharacterFX::fxContainer)
        .Field("defaultFXTransform", &CharacterFX::defaultFXTransform)
        .Field("stampedeFXTransform", &CharacterFX::stampedeFXTransform)
        .Field("cliffClimbFXTransform", &CharacterFX::cliffClimbFXTransform)
        .Field("positionSnapSpeed", &CharacterFX::positionSnapSpeed);
}

REGISTER_TYPE(CharacterFX);

void CharacterFX::OnCreate() {
    for (const Ref<Object> effect : BoosterEffects()) {
        ToggleBooster(effect, false);
    }
    ToggleGeometry(false);
}

void CharacterFX::ToggleBooster(Ref<Object> effect, bool on) {
    effect->SetActive(on);
    // Put back at the default anchor on every toggle, since a mode may have left the aura at
    // another one.
    effect->SetLocalPosition(defaultFXTransform->LocalPosition());
}

void CharacterFX::ToggleGeometry(bool on) {
    if (GeometryPFX) {
        GeometryPFX->SetActive(on);
    }
}

void CharacterFX::PlayZennaPerkFX(int index) {
    const Ref<Object> burst = At(zennaPerkFX, index);
    // Off and on again, so that a burst still active from an earlier call is activated afresh.
    burst->SetActive(false);
    burst->SetActive(true);
}

void CharacterFX::PlayZennaConsistentPerkFX(bool on) {
    if (zennaPerkConsistentFX) {
        zennaPerkConsistentFX->SetActive(on);
    }
}

void CharacterFX::OnMinigameAnimation() {
    const Ref<Object> point = Get<Character>()->costumeCont->currentCostume->minigameAnimFXParentPoint;
    for (const Ref<Object> effect : BoosterEffects()) {
        effect->SetParent(point);
        effect->SetLocalPosition({});
    }
}

void CharacterFX::OnMinigameAnimationEnded() {
    for (const Ref<Object> effect : BoosterEffects()) {
        effect->SetParent(fxContainer);
        // Started after the change of parent, because Glide takes the local pose at its start as
        // the point to leave from.
        Start(Glide(effect, AnchorOfCurrentMode()));
    }
}

Ref<Object> CharacterFX::AnchorOfCurrentMode() const {
    switch (GameLogic::instance->currentGameMode) {
        case MinigameType::CliffCimb: return cliffClimbFXTransform;
        case MinigameType::StampedeEscape: return stampedeFXTransform;
        default: return defaultFXTransform;
    }
}

Sequence CharacterFX::Glide(Ref<Object> effect, Ref<Object> anchor) {
    const Vec3 fromPosition = effect->LocalPosition();
    const Quat fromRotation = effect->LocalRotation();
    // positionSnapSpeed is a duration: at 0.1, a step at 0.05 seconds is halfway. The loop stops
    // short of the full way, hence the exact pose set after it; with zero the loop is skipped and
    // the effect jumps there.
    for (float elapsed = 0; elapsed < positionSnapSpeed; elapsed += Time::Delta()) {
        effect->SetLocalPosition(Lerp(fromPosition, anchor->LocalPosition(), elapsed / positionSnapSpeed));
        effect->SetLocalRotation(Slerp(fromRotation, anchor->LocalRotation(), elapsed / positionSnapSpeed));
        co_await NextFrame();
    }
    effect->SetLocalPosition(anchor->LocalPosition());
    effect->SetLocalRotation(anchor->LocalRotation());
}
