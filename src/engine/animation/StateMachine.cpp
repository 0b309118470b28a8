/*
 * Keeps one animator's place in its controller: the parameters, the current state, the normalised
 * time and what is left of a fade. Choose takes a request or a transition, Advance moves the time,
 * and Exit takes transitions that wait for an exit time. Events, motion and exit times are judged
 * by the stretch from `timeBefore` to `time`, so ask about them after an advance and before
 * another state is entered, which makes that stretch empty.
 */
#include "engine/animation/StateMachine.h"

StateMachine::StateMachine(const AnimatorController& controller)
    : controller(controller), parameters(controller.parameters.size()) {
    Reset();
}

void StateMachine::Reset() {
    std::ranges::transform(controller.parameters, parameters.begin(), &AnimatorController::Parameter::initial);
    requested.reset();
    started = false;
    Enter(0, 0, 0);
}

void StateMachine::SetParameter(AnimId id, float value) {
    if (const int index = controller.FindParameter(id); index >= 0) {
        parameters[index] = value;
    }
}

float StateMachine::Parameter(AnimId id) const {
    const int index = controller.FindParameter(id);
    return index < 0 ? 0 : parameters[index];
}

void StateMachine::ResetTriggers() {
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (controller.parameters[i].isTrigger) {
            parameters[i] = 0;
        }
    }
}

void StateMachine::Request(AnimId stateId, std::optional<float> normalizedTime, float fade) {
    if (const int index = controller.FindState(stateId); index >= 0) {
        requested = {index, normalizedTime, fade};
    }
}

void StateMachine::Choose() {
    if (const std::optional<Play> play = std::exchange(requested, std::nullopt)) {
        // A request for the state already playing restarts it only when it names a time.
        if (play->normalizedTime || play->state != state) {
            Enter(play->state, play->normalizedTime.value_or(0), play->fadeSeconds);
        }
    }
    TakeTransition(false);
}

void StateMachine::Advance(float seconds) {
    const AnimatorController::State& current = State();
    const float rate = current.speed * (current.speedParameter < 0 ? 1 : parameters[current.speedParameter]);
    const float length = CurrentMix().Length();
    timeBefore = time;
    // One lap is 1: half a second at rate 2 in a clip of 4 seconds adds 0.25. A state without
    // length counts as finished at once.
    time = length > 0 ? time + static_cast<double>(seconds) * rate / length : 1;
    fadeLeft = std::max(fadeLeft - std::abs(seconds), 0.0f);
    advances = std::min(advances + 1, 2);
    started = true;
}

StateMachine::Mix StateMachine::CurrentMix() const {
    const auto& clips = State().clips;
    const float at = State().blendParameter < 0 ? 0 : parameters[State().blendParameter];
    // `clips` must not be empty and must be sorted by `at`. With points at 0, 2 and 6, a parameter
    // of 3 lies between the last two with a share of 0.25. Beyond either end, the end point serves
    // as both clips with a share of 0.
    const auto above = std::ranges::upper_bound(clips, at, {}, &AnimatorController::BlendPoint::at);
    const auto& low = above == clips.begin() ? *above : above[-1];
    const auto& high = above == clips.end() ? low : *above;
    return {&low.clip, &high.clip, &low == &high ? 0 : InverseLerp(low.at, high.at, at)};
}

void StateMachine::CollectEvents(std::vector<const AnimationClip::Event*>& events) const {
    events.clear();
    const AnimationClip& clip = CurrentMix().Stronger();
    const bool loops = clip.loop && clip.length > 0;
    // After a long frame only the last two laps count. An event on a lap's last frame belongs to that lap.
    const double lastLap = loops ? std::floor(time) : 0;
    // Going from 0.9 to 3.2 looks at laps 2 and 3, so an event at half a lap fires once, at 2.5.
    const double firstLap = loops ? std::max(std::floor(timeBefore), lastLap - 1) : 0;
    for (int lap = 0; firstLap + lap <= lastLap; ++lap) {
        for (const AnimationClip::Event& event : clip.events) {
            if (Passed(firstLap + lap + (clip.length > 0 ? event.time / clip.length : 1))) {
                events.push_back(&event);
            }
        }
    }
}

Vec4 StateMachine::Motion() const {
    const AnimationClip& clip = CurrentMix().Stronger();
    const auto laps = static_cast<float>(clip.loop ? std::floor(time) - std::floor(timeBefore) : 0);
    // Each lap boundary crossed adds a whole lap of motion. If the curve runs evenly from 0 to 4,
    // going from 0.75 to 1.25 gives 1 - 3 + 4 = 2.
    return clip.motion.Sample(SecondsAt(clip, time)) - clip.motion.Sample(SecondsAt(clip, timeBefore)) +
           (clip.motion.Sample(clip.length) - clip.motion.Sample(0)) * laps;
}

float StateMachine::SecondsAt(const AnimationClip& clip, double normalizedTime) {
    // A time of 2.25 in a 4 second clip is second 1 if it loops, and second 4 if it does not.
    const double share = clip.loop ? normalizedTime - std::floor(normalizedTime) : Clamp(normalizedTime, 0, 1);
    return static_cast<float>(share) * clip.length;
}

void StateMachine::Enter(int newState, float normalizedTime, float fade) {
    state = newState;
    time = timeBefore = normalizedTime;
    // Before the first update there is no pose to fade from.
    fadeSeconds = fadeLeft = started ? fade : 0;
    advances = 0;
    entered = true;
}

void StateMachine::TakeTransition(bool afterAdvance) {
    for (const auto* transitions : {&controller.anyTransitions, &State().transitions}) {
        for (const AnimatorController::Transition& transition : *transitions) {
            if (!IsOpen(transition, afterAdvance)) {
                continue;
            }
            const auto isTrigger = [this](const auto& condition) { return IsTrigger(condition); };
            // With no trigger to use up, a transition from any state into the current one would
            // restart it on every call while its conditions hold.
            if (transitions == &controller.anyTransitions && transition.to == state &&
                std::ranges::none_of(transition.conditions, isTrigger)) {
                continue;
            }
            // Only the transition that is taken spends its triggers.
            for (const AnimatorController::Condition& condition : transition.conditions) {
                if (IsTrigger(condition)) {
                    parameters[condition.parameter] = 0;
                }
            }
            Enter(transition.to, 0, transition.fadeSeconds);
            return;
        }
    }
}

bool StateMachine::IsOpen(const AnimatorController::Transition& transition, bool afterAdvance) const {
    if (transition.exitTime.has_value() != afterAdvance ||
        !(transition.from.empty() || Contains(transition.from, state))) {
        return false;
    }
    if (transition.exitTime) {
        const float exitTime = *transition.exitTime;
        // In a looping clip an exit time up to 1 comes round each lap and opens only as it is
        // passed: with 0.75, a step from 2.7 to 2.8 goes over the mark 2.75, and the next step
        // does not. Otherwise it stays open once reached.
        const bool everyLap = CurrentMix().Stronger().loop && exitTime <= 1;
        if (time < exitTime || (everyLap && !Passed(std::floor(time - exitTime) + exitTime))) {
            return false;
        }
    }
    return std::ranges::all_of(transition.conditions, [this](const auto& condition) { return Holds(condition); });
}

bool StateMachine::Holds(const AnimatorController::Condition& condition) const {
    const float value = parameters[condition.parameter];
    switch (condition.test) {
        case AnimatorController::Test::Equal: return value == condition.value;
        case AnimatorController::Test::Unequal: return value != condition.value;
        case AnimatorController::Test::Greater: return value > condition.value;
        case AnimatorController::Test::Less: return value < condition.value;
    }
    return false;
}

bool StateMachine::IsTrigger(const AnimatorController::Condition& condition) const {
    return controller.parameters[condition.parameter].isTrigger;
}

bool StateMachine::Passed(double mark) const {
    // The stretch leaves out its start, so a mark met exactly is not counted again by the next
    // advance. The first advance after an entry includes it, or an event at the entry time would
    // be missed.
    return mark <= time && (mark > timeBefore || (mark == timeBefore && advances == 1));
}
