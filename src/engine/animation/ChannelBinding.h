#pragma once

#include <string_view>

#include "engine/render/PropertySet.h"
#include "engine/scene/Component.h"

/// A clip's channel tied to the property that it drives, seen as four numbers. A rotation is read as Euler angles and
/// written as a quaternion, because clips key the former and blends need the latter.
class ChannelBinding {
public:
    /// It stays unbound, and harmless, when `root` has no such target or the target no such property.
    ChannelBinding(Object& root, std::string_view target, std::string_view property);

    bool Bound() const { return kind != Kind::None; }
    bool IsRotation() const { return kind == Kind::Rotation; }

    Vec4 Read() const;
    void Write(Vec4 value) const;

private:
    enum class Kind { None, Position, Rotation, Scale, Active, Enabled, Floats, Integer, Flag, Material, Morph };

    void BindField(std::string_view typeName, std::string_view fieldName);
    bool Alive() const { return object && (kind < Kind::Enabled || component); }
    void WriteToComponent(Vec4 value) const;

    Kind kind = Kind::None;
    Ref<Object> object;
    Ref<Component> component;
    void* field = nullptr;  ///< Inside `component`.
    int number = 0;         ///< How many floats the field has, or which morph it is.
    PropertyId property;
};
