#pragma once

#include "engine/animation/AnimatorController.h"

/// Where one animator is in its controller: parameters, state, time and fade. It touches no object.
class StateMachine {
public:
    /// The two clips of the current state that its blend parameter lies between.
    struct Mix {
        float Length() const { return LerpUnclamped(first->length, second->length, share); }
        const AnimationClip& Stronger() const { return share < 0.5f ? *first : *second; }

        const AnimationClip* first;
        const AnimationClip* second;
        float share;
    };

    explicit StateMachine(const AnimatorController& controller);

    void Reset();
    void SetParameter(AnimId id, float value);
    float Parameter(AnimId id) const;
    void ResetTriggers();
    void Request(AnimId stateId, std::optional<float> normalizedTime, float fadeSeconds);

    /// Takes up a requested play, then the first transition that is open.
    void Choose();
    void Advance(float seconds);
    /// Takes a transition whose exit time the last advance has reached.
    void Exit() { TakeTransition(true); }
    /// True once after each entry into a state.
    bool TakeEntered() { return std::exchange(entered, false); }

    const AnimatorController::State& State() const { return controller.states[state]; }
    Mix CurrentMix() const;
    float NormalizedTime() const { return static_cast<float>(time); }
    /// Where in the clip the state is, in its seconds.
    float SecondsInto(const AnimationClip& clip) const { return SecondsAt(clip, time); }
    float FadeShare() const { return fadeLeft > 0 ? 1 - fadeLeft / fadeSeconds : 1; }

    /// Replaces the list with the events that the last advance passed.
    void CollectEvents(std::vector<const AnimationClip::Event*>& events) const;
    /// The last advance's root motion: an offset and a yaw.
    Vec4 Motion() const;

private:
    struct Play {
        int state;
        std::optional<float> normalizedTime;
        float fadeSeconds;
    };

    static float SecondsAt(const AnimationClip& clip, double normalizedTime);
    void Enter(int newState, float normalizedTime, float fade);
    void TakeTransition(bool afterAdvance);
    bool IsOpen(const AnimatorController::Transition& transition, bool afterAdvance) const;
    bool Holds(const AnimatorController::Condition& condition) const;
    bool IsTrigger(const AnimatorController::Condition& condition) const;
    /// Whether the last advance went over that normalised time.
    bool Passed(double mark) const;

    const AnimatorController& controller;
    std::vector<float> parameters;
    std::optional<Play> requested;
    int state = 0;
    double time = 0, timeBefore = 0;  ///< Normalised.
    float fadeSeconds = 0, fadeLeft = 0;
    int advances = 0;  ///< Since the state was entered, up to 2.
    bool started = false;
    bool entered = false;
};
