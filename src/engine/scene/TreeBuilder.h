#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Object.h"

class Bundle;
class Value;

/// Makes trees of objects, from a baked document or from another tree. What it makes is outside the scene.
class TreeBuilder {
public:
    /// Makes the objects and components with their defaults. The document must last until `LoadFields`, which is a
    /// step of its own so that templates can refer to each other in a circle.
    std::unique_ptr<Object> Build(const Value& document);
    void LoadFields(Bundle* bundle);

    static std::unique_ptr<Object> Copy(const Object& original);

    /// Puts a tree into the scene, without activating it yet.
    static Object& Plant(std::unique_ptr<Object> tree, Object* parent);
    /// Puts the children of `holder` into the scene as roots, and activates them together.
    static void PlantChildren(Object& holder);

    /// Raised with each component and its authored fields.
    static inline Event<Component&, const Value&> componentLoaded;

private:
    struct Unloaded {
        Component* component;
        const Value* fields;
    };

    std::unique_ptr<Object> Build(const Value& document, Layer inheritedLayer);
    void ReadEntry(Object& object, std::string_view key, const Value& value);
    static std::unique_ptr<Object> CopyShape(const Object& original);
    static void RemapReferences(Object& copy);
    static void Adopt(Object& parent, std::unique_ptr<Object> child);
    static Component& AddComponent(Object& object, std::string_view typeName, const class TypeInfo* type);

    std::vector<Unloaded> unloaded;
};
