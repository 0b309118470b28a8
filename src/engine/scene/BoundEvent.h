#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/TypeInfo.h"

/// Calls that content binds to something that happens. Each is authored as "[PATH] Class.Method [ARGUMENT]"; without a
/// path the nearest such component is meant, and the class "Object" is the object itself. Calls reach inactive objects.
class BoundEvent {
public:
    struct Binding {
        Ref<Entity> target;
        const TypeInfo* type;
        const MethodInfo* method;
        Argument argument;
    };

    /// Runs the bindings, then the listeners. `offered` goes to each method that was bound without its argument.
    void Raise(const Value& offered = {}) const;

    void Subscribe(const void* subscriber, std::function<void()> handler);
    void Unsubscribe(const void* subscriber) { listeners.Unsubscribe(subscriber); }
    void ClearListeners() { listeners.Clear(); }

    std::span<const Binding> Bindings() const { return bindings; }

    void Load(const Value& value, const Loader& loader);
    void Remap();

private:
    std::vector<Binding> bindings;
    Event<> listeners;
};

/// Calls the method of that name on every component of the object that has one, and answers whether any had.
bool CallByName(Object& object, std::string_view method, const Argument& argument = {});
