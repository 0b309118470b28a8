/*
 * Resolves a clip channel's target and property names once, then moves values through the result
 * as four floats. The constructor finds the object and settles a kind, which decides whether the
 * component, the field pointer, the number or the property id matter. Read and Write only switch
 * on that kind, and treat a target that has since gone as unbound.
 */
#include "engine/animation/ChannelBinding.h"

#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/TypeInfo.h"

namespace {

// The exact path from the root wins. Failing that, the first name is sought among all descendants
// and the rest is followed from there, so "Hips/Spine" also matches a "Hips" further down. The
// result is empty when neither way leads to an object.
Ref<Object> FindTarget(Object& root, std::string_view path) {
    if (path == ".") {
        return root;
    }
    if (const Ref<Object> child = root.FindChild(path)) {
        return child;
    }
    const size_t slash = path.find('/');
    const Ref<Object> first = root.FindDescendant(path.substr(0, slash));
    return first && slash != std::string_view::npos ? first->FindChild(path.substr(slash + 1)) : first;
}

// Zero means that the type is not made of floats, which BindField relies on. The count also sizes
// the raw copies in Read and WriteToComponent, so a type listed here must be plain floats in a
// row, four at most.
int FloatsIn(const std::type_info& type) {
    const std::pair<const std::type_info&, int> sizes[] = {
        {typeid(float), 1}, {typeid(Vec2), 2}, {typeid(Vec3), 3}, {typeid(Vec4), 4}, {typeid(Color), 4}};
    const auto* found = std::ranges::find_if(sizes, [&](const auto& entry) { return entry.first == type; });
    return found == std::end(sizes) ? 0 : found->second;
}

// Answers whether the stored value differs from the old one. T must be the field's real type, as
// the cast checks nothing.
template <class T>
bool Replace(void* field, T value) {
    return std::exchange(*static_cast<T*>(field), value) != value;
}

}  // namespace

ChannelBinding::ChannelBinding(Object& root, std::string_view target, std::string_view name)
    : object(FindTarget(root, target)) {
    if (!object) {
        return;
    }
    const size_t dot = name.find('.');
    const std::string_view group = name.substr(0, dot);
    const std::string_view member = name.substr(dot + 1);
    // Only the first dot splits, so "material.a.b" has the member "a.b".
    if (dot == std::string_view::npos) {
        kind = name == "pos"      ? Kind::Position
               : name == "rot"    ? Kind::Rotation
               : name == "scale"  ? Kind::Scale
               : name == "active" ? Kind::Active
                                  : Kind::None;
    } else if (group == "material") {
        component = object->Get<Renderer>();
        property = member;
        kind = component ? Kind::Material : Kind::None;
    } else if (group == "morph") {
        const Ref<SkinnedMeshRenderer> renderer = object->Get<SkinnedMeshRenderer>();
        component = renderer;
        // A missing renderer and an unknown shape both leave a negative number, and so an unbound
        // channel.
        number = renderer ? renderer->FindBlendShape(member) : -1;
        kind = number >= 0 ? Kind::Morph : Kind::None;
    } else {
        BindField(group, member);
    }
}

void ChannelBinding::BindField(std::string_view typeName, std::string_view fieldName) {
    const auto components = object->Components();
    const auto found = std::ranges::find_if(components, [&](const Component* candidate) {
        return candidate->Type() && candidate->Type()->name == typeName;
    });
    if (found == components.end()) {
        return;
    }
    component = *found;
    // Tested before the fields, so it hides a field of the same name.
    if (fieldName == "enabled") {
        kind = Kind::Enabled;
    } else if (const FieldInfo* info = component->Type()->FindField(fieldName)) {
        // A raw address into the component, to be used only while Alive() holds.
        field = info->Address(component.Get());
        number = FloatsIn(info->type->id);
        kind = number > 0                       ? Kind::Floats
               : info->type->id == typeid(int)  ? Kind::Integer
               : info->type->id == typeid(bool) ? Kind::Flag
                                                : Kind::None;
    }
}

Vec4 ChannelBinding::Read() const {
    Vec4 value;
    switch (Alive() ? kind : Kind::None) {
        case Kind::None: break;
        case Kind::Position: return {object->LocalPosition(), 0};
        // Write expects a quaternion, so this value must be converted before it is written back,
        // as Playback::Writable does.
        case Kind::Rotation: return {object->LocalEuler(), 0};
        case Kind::Scale: return {object->LocalScale(), 0};
        case Kind::Active: return Vec4(object->Active());
        case Kind::Enabled: return Vec4(component->Enabled());
        case Kind::Floats: std::memcpy(&value.x, field, number * sizeof(float)); break;
        case Kind::Integer: return Vec4(static_cast<float>(*static_cast<int*>(field)));
        case Kind::Flag: return Vec4(*static_cast<bool*>(field));
        case Kind::Material: return static_cast<Renderer&>(*component).SharedMaterial()->GetVector(property);
        case Kind::Morph: return Vec4(static_cast<SkinnedMeshRenderer&>(*component).BlendShapeWeight(number));
    }
    return value;
}

void ChannelBinding::Write(Vec4 value) const {
    // A transform is set only when it differs, since a move makes work for every descendant.
    switch (Alive() ? kind : Kind::None) {
        case Kind::None: break;
        case Kind::Position:
            if (object->LocalPosition() != Vec3(value)) {
                object->SetLocalPosition(value);
            }
            break;
        case Kind::Rotation:
            // The quaternion's constructor takes w first, while the vector holds it last.
            if (const Quat rotation(value.w, value.x, value.y, value.z); object->LocalRotation() != rotation) {
                object->SetLocalRotation(rotation);
            }
            break;
        case Kind::Scale:
            if (object->LocalScale() != Vec3(value)) {
                object->SetLocalScale(value);
            }
            break;
        // A blended switch flips halfway: 0.4 is off, 0.5 is on.
        case Kind::Active: object->SetActive(value.x >= 0.5f); break;
        default: WriteToComponent(value);
    }
}

// Write has already checked that the component is alive. Plain fields are stored behind the
// component's back, so it is told afterwards, and only when a value changed.
void ChannelBinding::WriteToComponent(Vec4 value) const {
    bool changed = false;
    switch (kind) {
        case Kind::Enabled: component->SetEnabled(value.x >= 0.5f); break;
        case Kind::Material: static_cast<Renderer&>(*component).OwnMaterial()->SetVector(property, value); break;
        case Kind::Morph: static_cast<SkinnedMeshRenderer&>(*component).SetBlendShapeWeight(number, value.x); break;
        // A blend between the keys 2 and 3 can give 2.6, which is stored as 3.
        case Kind::Integer: changed = Replace(field, RoundToInt(value.x)); break;
        case Kind::Flag: changed = Replace(field, value.x >= 0.5f); break;
        default:
            // Only Floats gets here. The comparison must come before the copy, which makes both
            // sides equal.
            changed = std::memcmp(field, &value.x, number * sizeof(float)) != 0;
            std::memcpy(field, &value.x, number * sizeof(float));
    }
    if (changed) {
        component->OnFieldsChanged();
    }
}
