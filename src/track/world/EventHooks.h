#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "foundation/core/Enums.h"

class Animator;
class ParticleSystem;

/// Shakes the chase camera, if there is one, whenever it is switched on.
class ShakeWhenEnabled final : public Component {
public:
    static void Describe(Schema<ShakeWhenEnabled>& schema);

private:
    void OnEnable() override;

    int shakeMagnitude = 3;
};

/// `ShakeWhenEnabled` with no shake of its own until one is authored.
class ScreenshakeWhenEnabled final : public Component {
public:
    static void Describe(Schema<ScreenshakeWhenEnabled>& schema);

private:
    void OnEnable() override;

    int magnitude = 0;
};

/// Lets a clip shake the chase camera.
class ScreenshakeOnAnimEvent final : public Component {
public:
    static void Describe(Schema<ScreenshakeOnAnimEvent>& schema);

    void Shake(int amount);
};

/// Lets a clip or a button restart a state of an animator.
class AnimationControl final : public Component {
public:
    static void Describe(Schema<AnimationControl>& schema);

    void PlayAnimationNormalised(const std::string& animation);

private:
    Ref<Animator> anim;
};

/// Breaks up an idle animation with one of its fidgets now and then.
class PlayFidgetAnim final : public Component {
public:
    static void Describe(Schema<PlayFidgetAnim>& schema);

private:
    void OnEnable() override;
    void OnDisable() override { fidgeting.Stop(); }
    Sequence Fidget();

    std::vector<std::string> triggers;
    float minTime = 0;
    float maxTime = 0;
    Ref<Animator> animator;
    SequenceHandle fidgeting;
};

/// Lets a clip play and stop particle systems by their objects' names.
class PlayParticleEffect final : public Component {
public:
    static void Describe(Schema<PlayParticleEffect>& schema);

    void PlayEffect(const std::string& pfxName) { Apply(Action::Play, pfxName); }
    void StopEffect(const std::string& pfxName) { Apply(Action::Stop, pfxName); }
    void StopEffectImmediately(const std::string& pfxName) { Apply(Action::Clear, pfxName); }
    void PlayAll() { Apply(Action::Play); }
    void StopAll() { Apply(Action::Stop); }
    void StopAllEffectsImmediately() { Apply(Action::Clear); }
    void UseBluePrintTargets();

private:
    enum class Action { Play, Stop, Clear };

    void Apply(Action action, std::optional<std::string_view> onlyName = {});

    std::vector<Ref<ParticleSystem>> targets, bluePrinttargets;
};

/// Lets a clip emit a pooled effect where this object is.
class PlayFXFromAnimEvent final : public Component {
public:
    static void Describe(Schema<PlayFXFromAnimEvent>& schema);

    void Play();

private:
    FxTypes fx = FxTypes::None;
};
