/*
 * Turns authored call texts into bindings, and runs them when the event is raised. Load resolves
 * the type, method, target and argument of each text, so content that names an unknown method
 * fails there and not at the first Raise. Raise then needs no lookups: it runs the bindings in the
 * order loaded, then the listeners. Remap moves the bindings of a copied event over to the copied
 * objects.
 */
#include "engine/scene/BoundEvent.h"

#include "engine/core/Strings.h"
#include "engine/scene/Component.h"

namespace {

/// An authored call taken apart. Paths may hold spaces, so the call is the first word that reads as "Class.Method".
struct CallText {
    explicit CallText(const Value& authored) {
        // "Left Door/Panel Door.Open fast 2" gives the path " Left Door/Panel", type "Door",
        // method "Open" and argument " fast 2". Bind trims the leading spaces.
        for (const std::string& word : Split(authored.Text(), " ")) {
            const size_t dot = word.find('.');
            // Tested first, so that every word after the call belongs to the argument, even one
            // with a dot such as 0.5.
            if (!method.empty()) {
                argument += " " + word;
            } else if (dot != std::string::npos && word.find_first_of("^/") == std::string::npos && word[0] != '.') {
                type = word.substr(0, dot);
                method = word.substr(dot + 1);
            } else {
                path += " " + word;
            }
        }
    }

    std::string path, type, method, argument;
};

/// For an error report: the method, and what it was called on.
std::string Whereabouts(const BoundEvent::Binding& binding) {
    // A component can name itself; any other target is described by the binding's type and, if it
    // still exists, the object's path.
    if (const Ref<Component> component = binding.target.As<Component>()) {
        return component->Whereabouts(binding.method->name);
    }
    const Ref<Object> object = binding.target.As<Object>();
    return fmt::format("{}.{} on {}", binding.type->name, binding.method->name,
                       object ? object->Path().substr(1) : "what it was bound to");
}

// Gives a value cut out of an authored text the origin of that text.
Value Placed(Value value, const Value& authored) {
    value.origin = authored.origin;
    return value;
}

Entity* FindTarget(const std::string& path, const TypeInfo& type, const Value& authored, const Loader& loader) {
    const Wanted wanted{nullptr, type.id};
    // Without a path, the search climbs from the object being loaded through its parents, and the
    // first match wins. Only when none matches does Resolve get "^" in place of the path.
    if (path.empty()) {
        for (Ref<Object> object = loader.object; object; object = object->Parent()) {
            if (Entity* found = wanted.In(*object)) {
                return found;
            }
        }
    }
    return loader.Resolve(Placed(path.empty() ? "^" : path, authored), wanted);
}

BoundEvent::Binding Bind(const Value& authored, const Loader& loader) {
    const CallText call(authored);
    const TypeInfo* type = TypeInfo::Find(call.type);
    if (!type) {
        authored.Fail("'{}' does not name a known Class.Method", authored.Text());
    }
    // A null argument counts as none from here on, and FindMethod is told which case it is.
    const Value argument = Placed(Value::FromWord(Trim(call.argument)), authored);
    const MethodInfo* method = type->FindMethod(call.method, !argument.IsNull());
    if (!method) {
        authored.Fail("{} has no method '{}' that content may call", type->name, call.method);
    }
    // Must precede the return, which calls `prepare` for any argument that is not null.
    if (!method->prepare && !argument.IsNull()) {
        authored.Fail("{}.{} takes no argument", type->name, call.method);
    }
    // The argument is prepared once here, and Raise reuses the result.
    return {FindTarget(std::string(Trim(call.path)), *type, authored, loader), type, method,
            argument.IsNull() ? Argument() : method->prepare(argument, loader)};
}

}  // namespace

void BoundEvent::Raise(const Value& offered) const {
    for (const Binding& binding : bindings) {
        // A binding whose target is gone is passed over.
        if (binding.target) {
            // Each call is guarded on its own, so an error in one does not keep the later bindings
            // or the listeners from running.
            Guarded(
                [&] {
                    // An authored argument takes precedence over the offered value.
                    binding.method->call(*binding.target,
                                         binding.argument.Given() ? binding.argument : Argument{offered});
                },
                [&] { return Whereabouts(binding); });
        }
    }
    listeners.Raise();
}

void BoundEvent::Subscribe(const void* subscriber, std::function<void()> handler) {
    listeners.Subscribe(subscriber, std::move(handler));
}

void BoundEvent::Load(const Value& value, const Loader& loader) {
    if (value.IsText()) {
        bindings.push_back(Bind(value, loader));
        return;
    }
    // Lists may nest, so that a part can add calls of its own to those it is given.
    for (const Value& call : value.Items()) {
        Load(call, loader);
    }
}

void BoundEvent::Remap() {
    for (Binding& binding : bindings) {
        // Both the target and an object given as the argument may have been copied; leaving either
        // would make the copy's event act on the original.
        binding.target = CopyOf(binding.target.Get());
        binding.argument.reference = CopyOf(binding.argument.reference.Get());
    }
}

bool CallByName(Object& object, std::string_view method, const Argument& argument) {
    bool called = false;
    object.Notify(method, [&](Component& component) {
        const TypeInfo* type = component.Type();
        // Components of unregistered classes have no type and are skipped, as are those without a
        // matching method.
        if (const MethodInfo* found = type ? type->FindMethod(method, argument.Given()) : nullptr) {
            called = true;
            found->call(component, argument);
        }
    });
    return called;
}
