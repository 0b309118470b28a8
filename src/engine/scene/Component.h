#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/NamedEnum.h"
#include "engine/core/Ref.h"
#include "engine/scene/Object.h"
#include "engine/scene/Sequence.h"

class Collider;
class TypeInfo;

/// Behaviour or data attached to an object. It must be the first base of whatever derives from it.
class Component : public Entity {
public:
    Ref<Object> Owner() const { return owner; }

    /// The component's own switch.
    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    /// True between `OnEnable` and `OnDisable`.
    bool IsRunning() const { return running; }
    bool WasCreated() const { return created; }

    /// Removes this component alone, at the end of the frame.
    void DestroyComponent();

    /// Runs the sequence up to its first wait. It ends when the object is switched off or this component destroyed.
    /// `from`, where it is started, names it in an error report.
    SequenceHandle Start(Sequence sequence, std::source_location from = std::source_location::current());
    /// Starts a sequence that waits, then acts: `After(Seconds(2), [this] { ... })`.
    SequenceHandle After(Wait wait, std::function<void()> action,
                         std::source_location from = std::source_location::current());
    void StopAllSequences();

    template <class T>
    Ref<T> Get() const {
        return owner->Get<T>();
    }

    /// Its fields and methods; null for a class that is not registered.
    const TypeInfo* Type() const;

    /// Names `call`, a callback or method of this component, for an error report: "Row.OnEnable on Hub/Store/Row 3",
    /// or the component alone when `call` is empty.
    std::string Whereabouts(std::string_view call) const;

    // Sent by the engine's other modules to every component of an object, disabled ones included.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}
    /// A clip has written to declared fields.
    virtual void OnFieldsChanged() {}
    /// The whole world has just moved by `offset` (see WorldShift.h): world positions kept outside the transforms
    /// move by as much.
    virtual void OnWorldShifted(Vec3 /*offset*/) {}
    /// Called by the bake once the whole template or scene is loaded. Raises an error for what is authored wrongly.
    virtual void Check() const {}

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    /// Asks for `OnTransformChanged`, which comes at the first move after the world transform was last read.
    void WatchTransform() { owner->watched = true; }
    virtual void OnTransformChanged() {}

    /// For a class with one live instance. Takes `instance` and answers true, or destroys this second copy's object.
    template <class T>
    bool ClaimInstance(Ref<T>& instance) {
        if (instance && instance.Get() != this) {
            owner->Destroy();
            return false;
        }
        instance = static_cast<T*>(this);
        return true;
    }

private:
    friend class Lifecycle;
    friend class Object;
    friend class Routine;
    friend class TreeBuilder;

    enum Phase { fixedPhase, framePhase, latePhase, phaseCount };

    // The defaults take the component off that phase's list, so only those that override one are visited for it.
    virtual void OnFixedStep();
    virtual void OnFrame();
    virtual void OnLateFrame();

    Object* owner = nullptr;
    mutable const TypeInfo* type = nullptr;
    std::array<int, phaseCount> listIndex{-1, -1, -1};
    std::array<bool, phaseCount> usesPhase{true, true, true};
    bool enabled = true;
    bool created = false;
    bool running = false;
    bool startQueued = false;
    bool started = false;
    bool doomed = false;
};

/// Runs `action`, which is `call` of `component`; an error that it raises is logged with both and goes no further.
template <class Action>
void Guarded(const Component& component, std::string_view call, Action&& action) {
    Guarded(std::forward<Action>(action), [&] { return component.Whereabouts(call); });
}

template <class T>
T* Object::Cast(Component* component) {
    if constexpr (std::is_final_v<T>) {
        // Comparing the records' addresses is exact within one program, and far cheaper than a cast.
        return &typeid(*component) == &typeid(T) ? static_cast<T*>(component) : nullptr;
    } else {
        return dynamic_cast<T*>(component);
    }
}
