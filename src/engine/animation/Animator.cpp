/*
 * Drives the animators that are switched on, once a frame, from one shared list. The playback,
 * which holds the state machine and writes the pose, is built when first needed, and the calls
 * that set or read parameters and states go through it. An update chooses and advances the state,
 * writes the pose, reports root motion and then calls the clips' events. Since those calls can run
 * arbitrary game code, the update checks after them whether it may go on.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/Playback.h"
#include "engine/core/Time.h"
#include "engine/scene/BoundEvent.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Schema.h"

namespace {

/// In the order in which they were switched on. One that leaves makes a hole, which the next update closes.
std::vector<Animator*> runningAnimators;

}  // namespace

void Animator::Describe(Schema<Animator>& schema) {
    schema.Field("controller", &Animator::controller)
        .Field("speed", &Animator::speed)
        .Field("clock", &Animator::clock)
        .Method("Play", &Animator::PlayByName)
        .Method("SetTrigger", &Animator::SetTriggerByName);
}
REGISTER_TYPE(Animator);

void Animator::UpdateAll() {
    std::erase(runningAnimators, nullptr);
    // Closing the holes moved the entries, so each animator learns its new index before an update
    // can switch one off and use it.
    for (int i = 0; i < Count(runningAnimators); ++i) {
        runningAnimators[i]->listIndex = i;
    }
    // Those that events switch on are posed in this frame too, up to a bound, in case they switch each other for ever.
    constexpr size_t mostLateComers = 256;
    const size_t limit = runningAnimators.size() + mostLateComers;
    // Goes by index and reads the size again each time, because an event may append to the list
    // and move its storage. With 10 animators at the start, at most 266 entries are visited; the
    // rest wait for the next frame.
    for (size_t i = 0; i < std::min(runningAnimators.size(), limit); ++i) {
        if (Animator* animator = runningAnimators[i]) {
            const float seconds = animator->clock == AnimClock::Scaled ? Time::Delta() : Time::RealDelta();
            Guarded(*animator, "Update", [&] { animator->Update(seconds); });
        }
    }
}

void Animator::SetTrigger(AnimId parameter) {
    // Triggers, flags and whole numbers all share the machine's float parameters, so a set trigger
    // is simply 1.
    SetFloat(parameter, 1);
}

void Animator::ResetTrigger(AnimId parameter) {
    SetFloat(parameter, 0);
}

void Animator::ResetAllTriggers() {
    if (Playback* current = Prepared()) {
        current->machine.ResetTriggers();
    }
}

void Animator::SetBool(AnimId parameter, bool value) {
    SetFloat(parameter, value ? 1 : 0);
}

void Animator::SetInt(AnimId parameter, int value) {
    SetFloat(parameter, static_cast<float>(value));
}

void Animator::SetFloat(AnimId parameter, float value) {
    if (Playback* current = Prepared()) {
        current->machine.SetParameter(parameter, value);
    }
}

bool Animator::GetBool(AnimId parameter) const {
    return GetFloat(parameter) != 0;
}

int Animator::GetInt(AnimId parameter) const {
    return RoundToInt(GetFloat(parameter));
}

float Animator::GetFloat(AnimId parameter) const {
    return Prepared() ? playback->machine.Parameter(parameter) : 0;
}

void Animator::Play(AnimId state, std::optional<float> normalizedTime) {
    if (Playback* current = Prepared()) {
        current->machine.Request(state, normalizedTime, 0);
    }
}

void Animator::CrossFade(AnimId state, float seconds) {
    if (Playback* current = Prepared()) {
        current->machine.Request(state, {}, seconds);
    }
}

bool Animator::IsInState(AnimId state) const {
    return Prepared() && playback->machine.State().id == state;
}

std::string_view Animator::StateName() const {
    return Prepared() ? playback->machine.State().name : std::string_view();
}

float Animator::NormalizedTime() const {
    return Prepared() ? playback->machine.NormalizedTime() : 0;
}

float Animator::StateLength() const {
    return Prepared() ? playback->machine.CurrentMix().Length() : 0;
}

bool Animator::IsInTransition() const {
    return Prepared() && playback->machine.FadeShare() < 1;
}

void Animator::SetController(Ref<AnimatorController> value) {
    // Must come before the new controller is stored, since the old playback was built from the old
    // one and is restored only while that still exists.
    Rebind();
    controller = value;
    playback.reset();
}

void Animator::Rebind() {
    // Detaches the playback before restoring, so that the next use builds a new one. The local
    // pointer keeps the old one alive until the restoring is done.
    if (const std::shared_ptr<Playback> old = std::exchange(playback, nullptr); old && controller) {
        // Tells an update of this playback that is still on the stack to stop.
        ++old->resets;
        old->Restore();
    }
}

void Animator::Update(float seconds) {
    if (!Prepared()) {
        return;
    }
    // Every callback from here on may swap the controller, or switch this object off or destroy it.
    const std::shared_ptr<Playback> current = playback;
    const Ref<Animator> self = this;
    // Compares the reset count with the one at the start, so that a reset is noticed even if the
    // object is active again by now.
    const auto goesOn = [&, resets = current->resets] { return self && controller && current->resets == resets; };

    StateMachine& machine = current->machine;
    machine.Choose();
    machine.Advance(seconds * speed);
    current->WritePose();
    if (goesOn() && onRootMotion) {
        const Vec4 motion = machine.Motion();
        // The motion's x, y and z are an offset in the object's own space, turned here into world
        // space; w is the yaw.
        onRootMotion(Owner()->Rotation() * Vec3(motion), AngleAxis(motion.w, Axis::up));
    }
    if (!goesOn()) {
        return;
    }
    machine.CollectEvents(current->dueEvents);
    for (size_t i = 0; i < current->dueEvents.size() && goesOn(); ++i) {
        // An earlier event may have created components, which must be started before this one can
        // call them. Starts run game code too, hence the second check.
        Lifecycle::RunStarts();
        if (goesOn()) {
            CallByName(*Owner(), current->dueEvents[i]->method, current->dueEvents[i]->argument);
        }
    }
    if (goesOn()) {
        // Comes last, so that the events of this update are called before the machine leaves its
        // state.
        machine.Exit();
    }
}

void Animator::Check() const {
    if (controller) {
        controller->CheckAgainst(*Owner());
    }
}

void Animator::OnEnable() {
    listIndex = Count(runningAnimators);
    runningAnimators.push_back(this);
}

void Animator::OnDisable() {
    runningAnimators[listIndex] = nullptr;
    // False only when the component itself is switched off on an active object: that is a pause,
    // and state and parameters stay. The playback is kept in either case, so its targets need not
    // be found again.
    if (playback && controller && (Enabled() || !Owner()->ActiveInScene())) {
        ++playback->resets;
        playback->machine.Reset();
    }
}

// Null without a controller or on an inactive object, which is why setters then do nothing and
// getters return 0, false or empty. The component's own switch is not asked, so a paused animator
// still accepts parameters.
Playback* Animator::Prepared() const {
    if (!controller || !Owner()->ActiveInScene()) {
        return nullptr;
    }
    if (!playback) {
        playback = std::make_shared<Playback>(*controller, *Owner());
    }
    return playback.get();
}
