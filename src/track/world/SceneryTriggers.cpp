/*
 * Makes scenery react to the player: materials swap, objects switch, the camera shakes, and
 * animations or particles start. SwapMaterialTrigger remembers the original materials and puts
 * them back when disabled, and ToggleActiveIfCharacterIsIn runs a curve from entry to exit. The
 * other reactions are set off in a single call and keep nothing to undo.
 */
#include "track/world/SceneryTriggers.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/audio/PlayUnlessPlaying.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/core/SavedAnimCurve.h"
#include "runner/camera/ChaseCam.h"
#include "runner/character/Character.h"
#include "runner/run/GameLogic.h"

void SwapMaterialTrigger::Describe(Schema<SwapMaterialTrigger>& schema) {
    schema.Field("requiredAction", &SwapMaterialTrigger::requiredAction)
        .Field("renderers", &SwapMaterialTrigger::renderers)
        .Field("materials", &SwapMaterialTrigger::materials)
        .Field("fadeParam", &SwapMaterialTrigger::fadeParam)
        .Field("fadeCurve", &SwapMaterialTrigger::fadeCurve);
}
REGISTER_TYPE(SwapMaterialTrigger);

void SwapMaterialTrigger::OnPlayerEnter() {
    // Entry is remembered apart from the swap, so if the action is not yet met, a later TrySwap
    // can still succeed.
    entered = true;
    TrySwap();
}

bool SwapMaterialTrigger::ActionIsMet() const {
    switch (requiredAction) {
        // Only upward movement counts as jumping: a vertical velocity of 3 passes, while -2, on
        // the way down, does not.
        case PlayerAction::Jumping: return Character::playerInstance->yVelocity > 0;
        case PlayerAction::Sliding: return Character::playerInstance->isSliding;
        default: return true;
    }
}

void SwapMaterialTrigger::TrySwap() {
    if (!entered || swapped || !ActionIsMet()) {
        return;
    }
    // Set before the renderers are looked at, so an empty list uses up the one swap as well.
    swapped = true;
    // The first renderer answers for the whole list: if it is set, the others must be too.
    if (renderers.empty() || !renderers.front()) {
        return;
    }
    // Renderers and materials are paired by index, so there must be a material for each renderer.
    // The originals are stored in the same order for OnDisable.
    for (size_t i = 0; i < renderers.size(); ++i) {
        defaultMaterials.push_back(renderers[i]->SharedMaterial());
        renderers[i]->SetSharedMaterial(At(materials, i));
    }
    if (!fadeParam.empty()) {
        Start(Fade());
    }
}

Sequence SwapMaterialTrigger::Fade() {
    const float startTime = Time::Now();
    // Runs on the time since the swap and writes once a frame. The values go into the listed
    // materials themselves, so everything drawn with them fades along.
    while (!fadeCurve->IsTimePastEnd(Time::Now() - startTime)) {
        for (const Ref<Material> material : materials) {
            material->SetFloat(fadeParam, fadeCurve->Evaluate(Time::Now() - startTime));
        }
        co_await NextFrame();
    }
}

void SwapMaterialTrigger::OnDisable() {
    for (size_t i = 0; i < defaultMaterials.size(); ++i) {
        // A renderer may have gone since the swap.
        if (renderers[i]) {
            renderers[i]->SetSharedMaterial(defaultMaterials[i]);
        }
    }
    // Emptied so that another disable does not put old materials back again.
    defaultMaterials.clear();
}

void ToggleActiveIfCharacterIsIn::Describe(Schema<ToggleActiveIfCharacterIsIn>& schema) {
    schema.Field("objectToToggle", &ToggleActiveIfCharacterIsIn::objectToToggle)
        .Field("toggleCurve", &ToggleActiveIfCharacterIsIn::toggleCurve)
        .Field("defaultActive", &ToggleActiveIfCharacterIsIn::defaultActive);
}
REGISTER_TYPE(ToggleActiveIfCharacterIsIn);

void ToggleActiveIfCharacterIsIn::OnPlayerEnter() {
    // Noted before enabling, so that OnFrame reads the curve from its beginning.
    startTime = Time::Now();
    Audio::Play("SFX_Car_Horn");
    SetEnabled(true);
}

void ToggleActiveIfCharacterIsIn::OnFrame() {
    // The curve acts as a switch: 0.6 shows the object, while 0.5 and below hide it.
    objectToToggle->SetActive(toggleCurve->Evaluate(Time::Now() - startTime) > 0.5f);
}

void ToggleActiveIfCharacterIsIn::OnPlayerExit() {
    // Without this the object would stay in whichever state the curve gave last.
    objectToToggle->SetActive(defaultActive);
    SetEnabled(false);
}

void CameraShakeTrigger::Describe(Schema<CameraShakeTrigger>& schema) {
    schema.Field("magnitude", &CameraShakeTrigger::magnitude);
}
REGISTER_TYPE(CameraShakeTrigger);

void CameraShakeTrigger::OnPlayerEnter() {
    ChaseCam::instance->Shake(magnitude);
    if (GameLogic::instance->currentGameMode == MinigameType::CliffCimb) {
        PlayUnlessPlaying("SFX_CliffClimb_RockPass");
    }
}

void AnimTriggerBase::Describe(Schema<AnimTriggerBase>& schema) {
    schema.Field("animToTrigger", &AnimTriggerBase::animToTrigger)
        .Field("varySpeed", &AnimTriggerBase::varySpeed)
        .Field("minSpeed", &AnimTriggerBase::minSpeed)
        .Field("maxSpeed", &AnimTriggerBase::maxSpeed)
        .Field("destroyOnUse", &AnimTriggerBase::destroyOnUse);
}

void AnimTriggerBase::Fire(std::span<const Ref<Animator>> targets) {
    for (const Ref<Animator> target : targets) {
        if (target) {
            target->SetTrigger(animToTrigger);
            // Each animator draws its own speed, so a group does not move in step. Without
            // varySpeed the present speed stays.
            target->speed = varySpeed ? Random::Float(minSpeed, maxSpeed) : target->speed;
        }
    }
    // Comes after the loop, so every target is triggered before the owner goes. The owner goes
    // even if no target was set.
    if (destroyOnUse) {
        Owner()->Destroy();
    }
}

void AnimTrigger::Describe(Schema<AnimTrigger>& schema) {
    schema.Base<AnimTriggerBase>().Field("animator", &AnimTrigger::animator);
}
REGISTER_TYPE(AnimTrigger);

void MultiAnimTrigger::Describe(Schema<MultiAnimTrigger>& schema) {
    schema.Base<AnimTriggerBase>().Field("animators", &MultiAnimTrigger::animators);
}
REGISTER_TYPE(MultiAnimTrigger);

void ParticlesOnContact::Describe(Schema<ParticlesOnContact>& schema) {
    schema.Field("particles", &ParticlesOnContact::particles);
}
REGISTER_TYPE(ParticlesOnContact);

void ParticlesOnContact::OnPlayerEnter() {
    particles->Play();
}
