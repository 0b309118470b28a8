#pragma once

#include <memory>

#include "engine/animation/AnimId.h"
#include "engine/scene/Component.h"

class AnimatorController;
class Playback;
template <class T>
class Schema;

/// Which time an animator runs on.
NAMED_ENUM(AnimClock, Scaled, Unscaled);

/// Runs a controller's state machine, and writes its clips to this object and those below it.
///
/// Plays and triggers take effect at the next update. Deactivating the object resets state and parameters; disabling
/// the component only pauses it. Unknown names, and writes while the object is inactive, do nothing.
class Animator final : public Component {
public:
    static void Describe(Schema<Animator>& schema);
    /// Advances every running animator by the frame's time.
    static void UpdateAll();

    /// A trigger stays set until a transition consumes it or it is reset.
    void SetTrigger(AnimId parameter);
    void ResetTrigger(AnimId parameter);
    void ResetAllTriggers();
    void SetBool(AnimId parameter, bool value);
    void SetInt(AnimId parameter, int value);
    void SetFloat(AnimId parameter, float value);
    bool GetBool(AnimId parameter) const;
    int GetInt(AnimId parameter) const;
    float GetFloat(AnimId parameter) const;

    /// Cuts to a state. Without a time, a state that is playing already goes on. The last play of a frame wins.
    void Play(AnimId state, std::optional<float> normalizedTime = {});
    void CrossFade(AnimId state, float seconds);

    /// A state is current from the update in which the fade into it begins.
    bool IsInState(AnimId state) const;
    std::string_view StateName() const;
    /// 1 at the end of the current state's clip; it counts on past that.
    float NormalizedTime() const;
    float StateLength() const;  ///< Seconds.
    bool IsInTransition() const;

    Ref<AnimatorController> Controller() const { return controller; }
    /// Starts afresh with another controller.
    void SetController(Ref<AnimatorController> value);
    /// Starts afresh, and looks for the clips' targets again.
    void Rebind();
    /// Advances this animator alone, and writes its pose now.
    void Update(float seconds);

    void Check() const override;

    float speed = 1;
    AnimClock clock = AnimClock::Scaled;
    /// Called after each update with how far the clips' `motion` tracks moved and turned the object, in world space.
    std::function<void(Vec3, Quat)> onRootMotion;

private:
    void OnEnable() override;
    void OnDisable() override;
    Playback* Prepared() const;
    void PlayByName(const std::string& state) { Play(state); }
    void SetTriggerByName(const std::string& parameter) { SetTrigger(parameter); }

    Ref<AnimatorController> controller;
    mutable std::shared_ptr<Playback> playback;
    int listIndex = -1;
};
