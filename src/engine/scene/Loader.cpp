/*
 * Turns the text of a reference into an entity. Text that begins with '.', '/' or '^' is walked
 * through the object tree, and other text is looked up as an asset name. Either way a `Wanted`
 * decides which entity fits, be it the object reached or one of its components.
 */
#include "engine/scene/Loader.h"

#include "engine/assets/Bundle.h"
#include "engine/scene/Component.h"
#include "engine/scene/TypeInfo.h"

namespace {

// Empty and "." steps stay put, so "./A//B" goes to child A and then to its child B. A missing
// child, or ".." above a root, makes `from` null and ends the walk.
Object* Follow(Object* from, std::string_view path) {
    while (from && !path.empty()) {
        const std::string_view step = path.substr(0, path.find('/'));
        // The last step has no slash after it, so the removal is capped at what is left.
        path.remove_prefix(std::min(path.size(), step.size() + 1));
        if (step == "..") {
            from = from->Parent().Get();
        } else if (step != "." && !step.empty()) {
            from = from->FindChild(step).Get();
        }
    }
    return from;
}

Entity* Take(Object* object, Wanted wanted) {
    return object ? wanted.In(*object) : nullptr;
}

/// Searches below `start` level by level, then below each ancestor in turn. An empty name matches any object.
Entity* FindNearest(Object& start, std::string_view path, Wanted wanted) {
    // "Name/E" splits into "Name" and "/E"; `Follow` skips the empty step before the slash.
    const std::string_view name = path.substr(0, path.find('/'));
    const std::string_view rest = path.substr(name.size());
    std::vector<Object*> queue;
    const Object* searched = nullptr;
    for (Object* scope = &start; scope; searched = scope, scope = scope->Parent().Get()) {
        queue.assign(1, scope);
        for (size_t i = 0; i < queue.size(); ++i) {
            Object* object = queue[i];
            // This subtree was covered in the previous round. Skipping its top keeps its children
            // out of the queue too.
            if (object == searched) {
                continue;
            }
            // A matching name is not enough: if the rest of the path or the wanted kind fails, the
            // search goes on.
            if (Entity* found = name.empty() || object->name == name ? Take(Follow(object, rest), wanted) : nullptr) {
                return found;
            }
            queue.insert(queue.end(), object->ChildView().begin(), object->ChildView().end());
        }
    }
    return nullptr;
}

}  // namespace

Entity* Wanted::In(Entity& entity) const {
    const auto fits = [this](const Entity& candidate) {
        // `accepts` also lets derived types through, while `typeid` demands the exact dynamic
        // type.
        return accepts ? accepts(candidate) : typeid(candidate) == *type;
    };
    if (fits(entity)) {
        return &entity;
    }
    if (const auto* object = dynamic_cast<Object*>(&entity)) {
        for (Component* component : object->Components()) {
            if (fits(*component)) {
                return component;
            }
        }
    }
    return nullptr;
}

bool Loader::IsObjectPath(std::string_view text) {
    return text.find_first_of("./^") == 0;
}

Entity* Loader::Resolve(const Value& reference, Wanted wanted) const {
    if (reference.IsNull()) {
        return nullptr;
    }
    const std::string text = reference.ToString();
    if (!IsObjectPath(text)) {
        if (Entity* asset = Bundle::LoadFromAny(text, wanted, bundle)) {
            return asset;
        }
        reference.Fail("there is no {} asset named '{}'", TypeInfo::NameOf(*wanted.type), text);
    }
    // Without an object to start from, an object path ends in the error below.
    if (object) {
        Entity* found = text[0] == '^' ? FindNearest(*object, text.substr(1), wanted)
                                       : Take(Follow(text[0] == '/' ? object->Root().Get() : object, text), wanted);
        if (found) {
            return found;
        }
    }
    reference.Fail("'{}' leads to no {} from '{}'", text, TypeInfo::NameOf(*wanted.type), object ? object->Path() : "");
}
