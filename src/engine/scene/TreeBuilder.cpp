/*
 * Builds object trees from documents or from other trees, and puts them into the scene. Build
 * creates objects and components and queues the components' fields, which LoadFields then fills
 * in. Copy duplicates a tree and then redirects references within it, using a file-level table
 * from original to copy. Planting attaches a finished tree, and Lifecycle::Refresh comes after
 * that, once everything is in place.
 */
#include "engine/scene/TreeBuilder.h"

#include "engine/core/Log.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/TypeInfo.h"

namespace {

/// The copy of each entity of the tree being copied, by the original's slot.
std::vector<Entity*> copies;
// The slots filled in `copies`, so that forgetting costs as much as the last copy and not as much
// as the whole table.
std::vector<uint32_t> copiedSlots;

void RecordCopy(const Entity& original, Entity& copy) {
    const uint32_t slot = original.Handle().index;
    // Grows the table but does not shrink it: slot 40 in a table of 12 makes it 41 long, with null
    // in the new entries between.
    copies.resize(std::max<size_t>(copies.size(), slot + 1));
    copies[slot] = &copy;
    copiedSlots.push_back(slot);
}

void ForgetCopies() {
    for (const uint32_t slot : copiedSlots) {
        copies[slot] = nullptr;
    }
    copiedSlots.clear();
}

}  // namespace

// An entity outside the copied tree has no entry and is returned as it is, so a copy goes on
// sharing what its original referred to out there.
Entity* CopyOf(Entity* original) {
    const size_t slot = original ? original->Handle().index : 0;
    return slot < copies.size() && copies[slot] ? copies[slot] : original;
}

std::unique_ptr<Object> TreeBuilder::Build(const Value& document) {
    return Build(document, Layer::Default);
}

std::unique_ptr<Object> TreeBuilder::Build(const Value& document, Layer inheritedLayer) {
    std::unique_ptr<Object> object(new Object(document["name"].ToString()));
    object->layer = inheritedLayer;
    for (const auto& [key, value] : document.Entries()) {
        // An entry that raises an Error is logged and skipped; the object keeps its other entries.
        try {
            ReadEntry(*object, key, value);
        } catch (const Error& error) {
            Log::Error(error.what());
        }
    }
    // Children come after all entries, so they inherit the object's final layer wherever "layer"
    // stands in the document. A child's own "layer" entry replaces the inherited one.
    for (const Value& child : document["children"].Items()) {
        Adopt(*object, Build(child, object->layer));
    }
    return object;
}

void TreeBuilder::ReadEntry(Object& object, std::string_view key, const Value& value) {
    // Tested before null, so a component written without any fields is still added.
    if (key.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") == 0) {
        // What follows a space only tells two components of one class apart.
        const std::string_view typeName = key.substr(0, key.find(' '));
        try {
            unloaded.push_back({&AddComponent(object, typeName, TypeInfo::Find(typeName)), &value});
        } catch (const Error& error) {
            value.Fail("{}", error.what());
        }
    } else if (value.IsNull() || key == "name" || key == "children") {
        // Build reads these two keys itself. A null value leaves the default in place.
        return;
    } else if (key == "tag") {
        object.tag = value.ToString();
    } else if (key == "layer") {
        Read(value, object.layer);
    } else if (key == "active") {
        Read(value, object.active);
    } else if (key == "pos") {
        Read(value, object.local.position);
    } else if (key == "rot") {
        Read(value, object.local.rotation);
    } else if (key == "scale") {
        Read(value, object.local.scale);
    } else {
        value.Fail("an object has no key '{}'", key);
    }
}

Component& TreeBuilder::AddComponent(Object& object, std::string_view typeName, const TypeInfo* type) {
    // Fails for an unknown name, for a class that cannot be created by default and for a
    // registered class that is not a component. The entity is still owned here, so it is freed
    // when the error is thrown.
    std::unique_ptr<Entity> entity = type && type->create ? type->create() : nullptr;
    if (!dynamic_cast<Component*>(entity.get())) {
        throw Error("unknown component '{}'", typeName);
    }
    Component& component = *object.components.emplace_back(static_cast<Component*>(entity.release()));
    component.owner = &object;
    component.type = type;
    return component;
}

void TreeBuilder::LoadFields(Bundle* bundle) {
    for (const auto [component, fields] : unloaded) {
        if (!fields->IsMap() && !fields->IsNull()) {
            Log::Error("{}{} takes a map of fields", fields->Where(), component->type->name);
            // The component stays, with its defaults, but `componentLoaded` is not raised for it.
            continue;
        }
        for (const Value::Entry& entry : fields->Entries()) {
            if (entry.key == "enabled" && entry.value.IsBool()) {
                component->enabled = entry.value.Bool();
            } else {
                component->type->LoadField(component, entry, {bundle, component->owner});
            }
        }
        componentLoaded.Raise(*component, *fields);
    }
    // Drops the pointers into the document, which may be destroyed from here on.
    unloaded.clear();
}

std::unique_ptr<Object> TreeBuilder::Copy(const Object& original) {
    // Done at the start, so entries left by a copy that ended in an error cannot leak into this
    // one.
    ForgetCopies();
    std::unique_ptr<Object> copy = CopyShape(original);
    // Needs the complete tree: a component on the first child may refer to the second, whose copy
    // does not exist yet while the first is being copied.
    RemapReferences(*copy);
    return copy;
}

std::unique_ptr<Object> TreeBuilder::CopyShape(const Object& original) {
    std::unique_ptr<Object> copy(new Object(original.name));
    copy->tag = original.tag;
    copy->layer = original.layer;
    copy->local = original.local;
    copy->active = original.active;
    RecordCopy(original, *copy);
    for (const Component* source : original.components) {
        // The type name serves just for the error message; the component is made from the source's
        // type.
        Component& component = AddComponent(*copy, typeid(*source).name(), source->Type());
        component.enabled = source->enabled;
        component.type->Copy(&component, source);
        RecordCopy(*source, component);
    }
    for (const Object* child : original.children) {
        Adopt(*copy, CopyShape(*child));
    }
    return copy;
}

void TreeBuilder::RemapReferences(Object& copy) {
    for (Component* component : copy.components) {
        component->type->Remap(component);
    }
    for (Object* child : copy.children) {
        RemapReferences(*child);
    }
}

// Only links the two and hands ownership to the parent, without the Attach that puts a tree into
// the scene.
void TreeBuilder::Adopt(Object& parent, std::unique_ptr<Object> child) {
    child->parent = &parent;
    parent.children.push_back(child.release());
}

Object& TreeBuilder::Plant(std::unique_ptr<Object> tree, Object* parent) {
    // Ownership is given up after Attach returns, so the tree is still freed if that throws.
    tree->Attach(parent);
    return *tree.release();
}

void TreeBuilder::PlantChildren(Object& holder) {
    // Takes the list away from the holder, which the caller destroys afterwards while the roots
    // live on.
    const std::vector<Object*> roots = std::exchange(holder.children, {});
    for (Object* root : roots) {
        root->Attach(nullptr);
    }
    // Follows the loop so that all the roots are attached before the first one is activated.
    Lifecycle::Refresh(roots);
}

Ref<Object> Instantiate(Ref<Object> original, Ref<Object> parent) {
    Object& copy = TreeBuilder::Plant(TreeBuilder::Copy(*original), parent.Get());
    Lifecycle::Refresh(std::array{&copy});
    return copy;
}

Ref<Object> Instantiate(Ref<Object> original, Vec3 position, Quat rotation, Ref<Object> parent) {
    Object& copy = TreeBuilder::Plant(TreeBuilder::Copy(*original), parent.Get());
    // Set between planting and Refresh, so code that runs on activation finds the copy in its
    // final place.
    copy.SetPosition(position);
    copy.SetRotation(rotation);
    Lifecycle::Refresh(std::array{&copy});
    return copy;
}
