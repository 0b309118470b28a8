/*
 * Small components that turn being enabled, or a call by name from authored data, into a camera
 * shake, an animation or a particle effect. The three shake components share `ShakeCamera`, and
 * the particle methods all pass through `PlayParticleEffect::Apply`. The methods given to
 * `schema.Method` are bound by their string names, so renaming one there breaks the clips that
 * call it.
 */
#include "track/world/EventHooks.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "runner/camera/ChaseCam.h"
#include "track/world/FXMaster.h"

namespace {

void ShakeCamera(int magnitude) {
    // Art can be enabled in a scene without a chase camera, and the shake is then dropped.
    if (ChaseCam::instance) {
        ChaseCam::instance->Shake(magnitude);
    }
}

}  // namespace

void ShakeWhenEnabled::Describe(Schema<ShakeWhenEnabled>& schema) {
    schema.Field("shakeMagnitude", &ShakeWhenEnabled::shakeMagnitude);
}
REGISTER_TYPE(ShakeWhenEnabled);

void ShakeWhenEnabled::OnEnable() {
    ShakeCamera(shakeMagnitude);
}

void ScreenshakeWhenEnabled::Describe(Schema<ScreenshakeWhenEnabled>& schema) {
    schema.Field("magnitude", &ScreenshakeWhenEnabled::magnitude);
}
REGISTER_TYPE(ScreenshakeWhenEnabled);

void ScreenshakeWhenEnabled::OnEnable() {
    ShakeCamera(magnitude);
}

void ScreenshakeOnAnimEvent::Describe(Schema<ScreenshakeOnAnimEvent>& schema) {
    schema.Method("Shake", &ScreenshakeOnAnimEvent::Shake);
}
REGISTER_TYPE(ScreenshakeOnAnimEvent);

void ScreenshakeOnAnimEvent::Shake(int amount) {
    ShakeCamera(amount);
}

void AnimationControl::Describe(Schema<AnimationControl>& schema) {
    schema.Field("anim", &AnimationControl::anim)
        .Method("PlayAnimationNormalised", &AnimationControl::PlayAnimationNormalised);
}
REGISTER_TYPE(AnimationControl);

void AnimationControl::PlayAnimationNormalised(const std::string& animation) {
    anim->Play(animation, 0.0f);
}

void PlayFidgetAnim::Describe(Schema<PlayFidgetAnim>& schema) {
    schema.Field("triggers", &PlayFidgetAnim::triggers)
        .Field("minTime", &PlayFidgetAnim::minTime)
        .Field("maxTime", &PlayFidgetAnim::maxTime)
        .Field("animator", &PlayFidgetAnim::animator);
}
REGISTER_TYPE(PlayFidgetAnim);

void PlayFidgetAnim::OnEnable() {
    // An authored animator wins; otherwise the one found among the children is kept for later
    // enables.
    if (!animator) {
        animator = Owner()->GetInChildren<Animator>();
    }
    // `OnDisable` stops this handle, so switching the object off and on restarts the wait instead
    // of adding a second loop.
    fidgeting = Start(Fidget());
}

Sequence PlayFidgetAnim::Fidget() {
    while (true) {
        // The wait comes first, so enabling never triggers a fidget straight away unless the drawn
        // time is zero. A new time is drawn for each round: with 4 and 9, each gap lies between 4
        // and 9 seconds.
        co_await Seconds(Random::Float(minTime, maxTime));
        animator->SetTrigger(Random::Pick(triggers));
    }
}

void PlayParticleEffect::Describe(Schema<PlayParticleEffect>& schema) {
    schema.Field("targets", &PlayParticleEffect::targets)
        .Field("bluePrinttargets", &PlayParticleEffect::bluePrinttargets)
        .Method("PlayEffect", &PlayParticleEffect::PlayEffect)
        .Method("StopEffect", &PlayParticleEffect::StopEffect)
        .Method("StopEffectImmediately", &PlayParticleEffect::StopEffectImmediately)
        .Method("PlayAll", &PlayParticleEffect::PlayAll)
        .Method("StopAll", &PlayParticleEffect::StopAll)
        .Method("StopAllEffectsImmediately", &PlayParticleEffect::StopAllEffectsImmediately)
        .Method("UseBluePrintTargets", &PlayParticleEffect::UseBluePrintTargets);
}
REGISTER_TYPE(PlayParticleEffect);

// Without a name the action reaches all targets; with one it reaches each target whose object has
// that name, not just the first.
void PlayParticleEffect::Apply(Action action, std::optional<std::string_view> onlyName) {
    for (const Ref<ParticleSystem> target : targets) {
        if (!target || (onlyName && target->Owner()->name != *onlyName)) {
            continue;
        }
        if (action == Action::Play) {
            target->Play();
        } else {
            target->Stop();
        }
        // Clearing comes after the stop above, so the system no longer emits when its live
        // particles are removed.
        if (action == Action::Clear) {
            target->Clear();
        }
    }
}

// Makes the blueprint list the current one and destroys the objects it leaves out. With targets A
// and B and blueprints B and C, the targets become B and C, A's object is destroyed and B's is
// kept. A second call finds both lists equal and destroys nothing.
void PlayParticleEffect::UseBluePrintTargets() {
    for (const Ref<ParticleSystem> target : std::exchange(targets, bluePrinttargets)) {
        if (target && !Contains(targets, target)) {
            target->Owner()->Destroy();
        }
    }
}

void PlayFXFromAnimEvent::Describe(Schema<PlayFXFromAnimEvent>& schema) {
    schema.Field("fx", &PlayFXFromAnimEvent::fx).Method("Play", &PlayFXFromAnimEvent::Play);
}
REGISTER_TYPE(PlayFXFromAnimEvent);

void PlayFXFromAnimEvent::Play() {
    // The same art also stands in the menu, which has no effect pools.
    if (FXMaster::instance) {
        FXMaster::instance->EmitFX(fx, Owner()->Position(), Owner());
    }
}
