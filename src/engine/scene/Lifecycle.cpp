/*
 * Turns changes in the scene tree into component callbacks, and frees what is destroyed. A refresh
 * first settles the `live` flags of a subtree and only then runs callbacks, which may themselves
 * change the tree and refresh again. A newly enabled component waits in a queue until `RunStarts`
 * gives it its places in the phase lists, which `RunPhase` then walks. Destroyed entities are
 * switched off, told, expired and parked in the graveyard, so raw pointers held further up the
 * call stack stay valid until it is cleared.
 */
#include "engine/scene/Lifecycle.h"

#include "engine/core/Time.h"

namespace {

struct DoomedObject {
    Ref<Object> object;
    double gameTime;
};

/// Components whose object has just been switched. Nested switches stack their own stretch on top.
std::vector<Component*> switched;
// Weak entries: one whose component has expired reads as null and is passed over.
std::vector<Ref<Component>> awaitingStart;
/// Who is visited in each phase. Leaving makes a hole, so that a walk in progress is not disturbed.
std::array<std::vector<Component*>, 3> phaseLists;
std::vector<DoomedObject> doomedObjects;
std::vector<Ref<Component>> doomedComponents;
/// Destroyed, but possibly still somebody's `this` until the frame ends.
std::vector<std::unique_ptr<Entity>> graveyard;

// `FindAll` returns a snapshot that leaves out switched-off objects but includes disabled
// components. Each entry is tested again at its turn, because an earlier callback may have
// destroyed it.
template <class Action>
void ForEachCreated(std::string_view call, Action action) {
    for (const Ref<Component> component : Object::FindAll<Component>()) {
        if (component && component->WasCreated()) {
            Guarded(*component, call, [&] { action(*component); });
        }
    }
}

}  // namespace

void Lifecycle::Refresh(std::span<Object* const> objects) {
    // A callback may refresh again, which appends above `end` and cuts back to its own `first`.
    // The walk uses indices because that growth can move the vector's storage.
    const size_t first = switched.size();
    for (Object* object : objects) {
        // An object without a parent can be live only as a scene root, so a template's tree stays
        // off and gets no callbacks.
        MarkLive(*object, object->parent ? object->parent->live : object->sceneRoot);
    }
    const Object* reached = nullptr;
    for (size_t i = first, end = switched.size(); i < end; ++i) {
        Component& component = *switched[i];
        // Once an activation reaches an object, all its components are created, even if one switches it off again.
        if (component.owner->live) {
            reached = component.owner;
        }
        // With components A and B on one object, if A's `OnCreate` switches the object off, B is
        // still created because `reached` remembers the object. The refresh below then reads the
        // new flag and does not enable B.
        if (component.owner == reached && !reached->dying) {
            Create(component);
        }
        Refresh(component);
    }
    switched.resize(first);
}

void Lifecycle::MarkLive(Object& object, bool parentLive) {
    const bool live = parentLive && object.active && !object.dying;
    // Descendants depend on this object only through its `live` flag, so if that stays the same
    // the subtree needs no visit.
    if (object.live == live) {
        return;
    }
    object.live = live;
    object.deactivations += live ? 0 : 1;
    switched.insert(switched.end(), object.components.begin(), object.components.end());
    for (Object* child : object.children) {
        MarkLive(*child, live);
    }
}

void Lifecycle::Refresh(Component& component) {
    // `enabled` plays no part here: a disabled component on a live object is still created.
    if (component.owner->live) {
        Create(component);
    }
    // `live` is read again because `OnCreate` may have switched the object off. A doomed component
    // is not newly enabled, but one already running goes on until it is destroyed.
    if (!component.owner->live || !component.enabled) {
        Disable(component);
    } else if (!component.owner->doomed && !component.doomed) {
        Enable(component);
    }
}

void Lifecycle::Create(Component& component) {
    // The flag is set before the call, so a refresh from inside `OnCreate` cannot run it twice.
    if (!std::exchange(component.created, true)) {
        Guarded(component, "OnCreate", [&] { component.OnCreate(); });
    }
}

void Lifecycle::Enable(Component& component) {
    if (std::exchange(component.running, true)) {
        return;
    }
    // Only a started component goes straight back into the phase lists. Otherwise it is queued,
    // and `startQueued` keeps it to one entry however often it is switched off and on before its
    // start.
    if (component.started) {
        Schedule(component);
    } else if (!std::exchange(component.startQueued, true)) {
        awaitingStart.emplace_back(component);
    }
    Guarded(component, "OnEnable", [&] { component.OnEnable(); });
}

void Lifecycle::Disable(Component& component) {
    if (!std::exchange(component.running, false)) {
        return;
    }
    // The places are given up before `OnDisable` runs, so an error there cannot leave the
    // component scheduled.
    for (int phase = 0; phase < Component::phaseCount; ++phase) {
        Unschedule(component, phase);
    }
    Guarded(component, "OnDisable", [&] { component.OnDisable(); });
}

void Lifecycle::Schedule(Component& component) {
    for (int phase = 0; phase < Component::phaseCount; ++phase) {
        // An index of -1 means no place in that list, which prevents double entries.
        if (component.usesPhase[phase] && component.listIndex[phase] < 0) {
            component.listIndex[phase] = Count(phaseLists[phase]);
            phaseLists[phase].push_back(&component);
        }
    }
}

void Lifecycle::Unschedule(Component& component, int phase) {
    if (const int index = std::exchange(component.listIndex[phase], -1); index >= 0) {
        phaseLists[phase][index] = nullptr;
    }
}

void Lifecycle::RunStarts() {
    // The size is read on each turn, so components enabled by an `OnStart` are started in this
    // same pass.
    for (size_t i = 0; i < awaitingStart.size(); ++i) {
        Component* component = awaitingStart[i].Get();
        if (!component) {
            continue;
        }
        // Cleared even if the start is refused below, so that a component disabled meanwhile can
        // queue again when it is next enabled.
        component->startQueued = false;
        if (component->running && !component->owner->doomed && !std::exchange(component->started, true)) {
            // Scheduled before the callback, so that an `OnStart` which disables its component
            // also gives up these places.
            Schedule(*component);
            Guarded(*component, "OnStart", [&] { component->OnStart(); });
        }
    }
    awaitingStart.clear();
}

void Lifecycle::RunPhase(int phase, void (Component::*callback)(), std::string_view call) {
    RunStarts();
    std::vector<Component*>& list = phaseLists[phase];
    // The count is fixed up front: a component scheduled during the walk, or disabled and enabled
    // again, lands past it and waits for the next run.
    for (size_t i = 0, count = list.size(); i < count; ++i) {
        if (Component* component = list[i]) {
            Guarded(*component, call, [&] { (component->*callback)(); });
            if (!component->usesPhase[phase]) {
                Unschedule(*component, phase);
            }
        }
    }
    if (std::erase(list, nullptr) > 0) {
        // Closing holes shifts what follows: [A, null, C] becomes [A, C], and C's index must go
        // from 2 to 1 or a later `Unschedule` would clear the wrong slot.
        for (int i = 0; i < Count(list); ++i) {
            list[i]->listIndex[phase] = i;
        }
    }
}

void Lifecycle::RunFixedStep() {
    RunPhase(Component::fixedPhase, &Component::OnFixedStep, "OnFixedStep");
}

void Lifecycle::RunFrame() {
    RunPhase(Component::framePhase, &Component::OnFrame, "OnFrame");
}

void Lifecycle::RunLateFrame() {
    RunPhase(Component::latePhase, &Component::OnLateFrame, "OnLateFrame");
}

void Lifecycle::Doom(Object& object, double gameTime) {
    doomedObjects.push_back({object, gameTime});
}

void Lifecycle::Doom(Component& component) {
    component.doomed = true;
    doomedComponents.emplace_back(component);
}

void Lifecycle::RunDestruction() {
    // Both lists can grow while they are walked.
    for (size_t i = 0; i < doomedObjects.size(); ++i) {
        if (doomedObjects[i].object && doomedObjects[i].gameTime <= Time::PreciseNow()) {
            Destroy(std::array{doomedObjects[i].object.Get()});
        }
    }
    for (size_t i = 0; i < doomedComponents.size(); ++i) {
        if (doomedComponents[i]) {
            Destroy(*doomedComponents[i]);
        }
    }
    // Entries not yet due stay for a later call, as do objects doomed while the components were
    // being destroyed.
    std::erase_if(doomedObjects, [](const DoomedObject& doomed) { return !doomed.object; });
    doomedComponents.clear();
    graveyard.clear();
}

void Lifecycle::Destroy(Component& component) {
    Disable(component);
    std::erase(component.owner->components, &component);
    // A component that was never created gets no `OnDestroy`.
    if (component.created) {
        Guarded(component, "OnDestroy", [&] { component.OnDestroy(); });
    }
    // Expires after the callbacks, so references to the component still hold while they run.
    component.Expire();
    graveyard.emplace_back(&component);
}

void Lifecycle::Destroy(std::span<Object* const> requested) {
    std::vector<Object*> objects;
    for (Object* object : requested) {
        // Drops duplicates, and objects whose destruction is already under way further up the
        // stack.
        if (!std::exchange(object->dying, true)) {
            objects.push_back(object);
        }
    }
    // `dying` forces `live` to false, so the whole subtree is disabled while it is still in place.
    Refresh(objects);

    // Collected only now, because a disable callback may have taken a descendant to safety.
    std::vector<Component*> components;
    for (Object* object : objects) {
        CollectComponents(*object, components);
    }
    for (Component* component : components) {
        Disable(*component);
        // If an object and its descendant were both requested, the descendant's components are
        // collected twice. Clearing the flag lets only the first visit call `OnDestroy`.
        if (std::exchange(component->created, false)) {
            Guarded(*component, "OnDestroy", [&] { component->OnDestroy(); });
        }
    }
    for (Object* object : objects) {
        // Also takes a separately requested descendant out of its parent's list, so the two
        // graveyard entries do not delete it twice.
        object->Detach();
        Expire(*object);
        graveyard.emplace_back(object);
    }
}

void Lifecycle::CollectComponents(Object& object, std::vector<Component*>& found) {
    // From here `SetParent` ignores the object, so an `OnDestroy` cannot move it out of the doomed
    // subtree.
    object.dying = true;
    found.insert(found.end(), object.components.begin(), object.components.end());
    for (Object* child : object.children) {
        CollectComponents(*child, found);
    }
}

// Covers the whole subtree, though only its top enters the graveyard; the destructor frees the
// rest.
void Lifecycle::Expire(Object& object) {
    object.Expire();
    for (Component* component : object.components) {
        component->Expire();
    }
    for (Object* child : object.children) {
        Expire(*child);
    }
}

void Lifecycle::ClearScene(Survivors survivors) {
    // Callbacks may spawn or unparent objects as they go; those must not leak into the next scene.
    constexpr int mostRounds = 8;
    for (int round = 0; round < mostRounds; ++round) {
        // Copied because `Destroy` detaches roots from the list that `Roots` views.
        std::vector<Object*> roots;
        for (Object* root : Object::Roots()) {
            if (!root->persistent || survivors == Survivors::None) {
                roots.push_back(root);
            }
        }
        Destroy(roots);
    }
    graveyard.clear();
}

void Lifecycle::SendFocus(bool focused) {
    ForEachCreated("OnApplicationFocus", [focused](Component& component) { component.OnApplicationFocus(focused); });
}

void Lifecycle::SendPause(bool paused) {
    ForEachCreated("OnApplicationPause", [paused](Component& component) { component.OnApplicationPause(paused); });
}

void Lifecycle::SendQuit() {
    ForEachCreated("OnApplicationQuit", [](Component& component) { component.OnApplicationQuit(); });
}
