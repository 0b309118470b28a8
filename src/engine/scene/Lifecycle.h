/*
 * Declares the static entry points through which tree changes, frame phases and destruction reach
 * components. `Refresh` and `Destroy` run callbacks before they return, while `Doom` only queues
 * work for `RunDestruction`. The state behind them is shared by all callers.
 */
#pragma once

#include <span>
#include <vector>

#include "engine/scene/Component.h"

/// Decides when each component's callbacks run. Only the engine talks to it.
class Lifecycle {
public:
    // `Marked` spares roots whose `persistent` flag is set; `None` takes those too.
    enum class Survivors { Marked, None };

    /// Brings the subtrees in line with their active flags, running whatever callbacks that takes.
    static void Refresh(std::span<Object* const> objects);
    static void Refresh(Component& component);

    // Each phase run calls this first, so a component starts before its first phase callback.
    static void RunStarts();
    static void RunFixedStep();
    static void RunFrame();
    static void RunLateFrame();
    static void RunDestruction();

    // `gameTime` is a moment on the clock of `Time::PreciseNow`, not a delay.
    static void Doom(Object& object, double gameTime);
    static void Doom(Component& component);
    // The memory outlives the call, until `RunDestruction` or `ClearScene` empties the graveyard.
    static void Destroy(std::span<Object* const> objects);
    static void ClearScene(Survivors survivors);

    static void SendFocus(bool focused);
    static void SendPause(bool paused);
    static void SendQuit();

private:
    friend class Component;

    static void MarkLive(Object& object, bool parentLive);
    static void CollectComponents(Object& object, std::vector<Component*>& found);
    static void Create(Component& component);
    static void Enable(Component& component);
    static void Disable(Component& component);
    static void Schedule(Component& component);
    static void Unschedule(Component& component, int phase);
    static void RunPhase(int phase, void (Component::*callback)(), std::string_view call);
    static void Destroy(Component& component);
    static void Expire(Object& object);
};
