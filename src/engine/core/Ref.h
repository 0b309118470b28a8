#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

class Entity;

/// A place in the table of everything alive. Its generation moves on when its entity goes.
struct EntitySlot {
    Entity* entity = nullptr;
    uint32_t generation = 0;
};

struct EntityHandle {
    uint32_t index = 0;
    uint32_t generation = 0;

    bool operator==(const EntityHandle&) const = default;
};

/// Anything that a `Ref` can point at: objects, components, assets, bundles. Main thread only.
class Entity {
public:
    Entity();
    Entity(const Entity&) : Entity() {}
    Entity& operator=(const Entity&) { return *this; }
    virtual ~Entity();

    EntityHandle Handle() const { return handle; }

    static Entity* Resolve(EntityHandle handle) {
        const EntitySlot& slot = slots[handle.index];
        return slot.generation == handle.generation ? slot.entity : nullptr;
    }

protected:
    /// Makes every reference absent now, ahead of the memory being freed.
    void Expire();

private:
    static EntitySlot* slots;

    EntityHandle handle;
};

[[noreturn]] void RaiseAbsent(const std::type_info& pointerType);

/// A weak handle, and the only way to keep an entity. A destroyed target tests as absent; using it raises an error.
/// `T` may be incomplete wherever the reference is only stored, copied, compared or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : handle(target ? target->Handle() : EntityHandle{}) {}
    Ref(T& target) : handle(target.Handle()) {}

    template <class Derived>
        requires(!std::is_same_v<Derived, T> && std::is_convertible_v<Derived*, T*>)
    Ref(const Ref<Derived>& other) : handle(other.Handle()) {}

    explicit operator bool() const { return Entity::Resolve(handle) != nullptr; }

    /// The target for use at once, or null.
    T* Get() const { return static_cast<T*>(Entity::Resolve(handle)); }

    T* operator->() const {
        T* target = Get();
        if (!target) {
            RaiseAbsent(typeid(T*));
        }
        return target;
    }
    T& operator*() const { return *operator->(); }

    /// The same target as another type; absent when it is not one.
    template <class Other>
    Ref<Other> As() const {
        return dynamic_cast<Other*>(Entity::Resolve(handle));
    }

    EntityHandle Handle() const { return handle; }

    /// All absent references are equal.
    friend bool operator==(const Ref& a, const Ref& b) {
        return Entity::Resolve(a.handle) == Entity::Resolve(b.handle);
    }

private:
    EntityHandle handle;
};
