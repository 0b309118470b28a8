#pragma once

#include <string_view>
#include <typeinfo>

#include "engine/core/Ref.h"

class Bundle;
class Object;
class Value;

/// The kind of entity that a reference field takes.
struct Wanted {
    template <class T>
    static Wanted Of() {
        return {[](const Entity& entity) { return dynamic_cast<const T*>(&entity) != nullptr; }, &typeid(T)};
    }

    /// `entity` itself, or the first of its components, if that is of this kind.
    Entity* In(Entity& entity) const;

    bool (*accepts)(const Entity&);  ///< Null takes exactly `type`.
    const std::type_info* type;
};

/// Where a document is being loaded, which is what its references are relative to.
struct Loader {
    /// Follows an object path (".", "./A/B", "../C", "/Root/D", or "^Name/E" from the nearest object so named) or finds
    /// an asset by name. Null stays null; anything else that leads nowhere raises an error.
    Entity* Resolve(const Value& reference, Wanted wanted) const;

    template <class T>
    Ref<T> Resolve(const Value& reference) const {
        return static_cast<T*>(Resolve(reference, Wanted::Of<T>()));
    }

    static bool IsObjectPath(std::string_view text);

    Bundle* bundle = nullptr;
    Object* object = nullptr;
};

/// While a tree is being instantiated: the copy of an entity inside it, or the entity itself when it is outside.
Entity* CopyOf(Entity* original);
