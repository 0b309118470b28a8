/*
 * Keeps a record for each registered class, found by name or by C++ type, and uses its field list
 * to load, copy and remap objects through untyped pointers. A field supplies an offset and a
 * FieldType, whose functions do the typed work. A class has to be registered before a lookup can
 * find it.
 */
#include "engine/scene/TypeInfo.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeindex>

#include "engine/core/Log.h"

namespace {

// byName owns the records and byId points into it, which holds because a std::map does not move
// its elements as it grows.
struct Types {
    std::map<std::string, TypeInfo, std::less<>> byName;
    std::unordered_map<std::type_index, const TypeInfo*> byId;
};

// Built on first use, so a registration made by a static initialiser in another source file finds
// it ready.
Types& Registered() {
    static Types types;
    return types;
}

}  // namespace

const TypeInfo* TypeInfo::Find(std::string_view name) {
    const auto found = Registered().byName.find(name);
    return found == Registered().byName.end() ? nullptr : &found->second;
}

const TypeInfo* TypeInfo::Find(const std::type_info& id) {
    const auto found = Registered().byId.find(id);
    return found == Registered().byId.end() ? nullptr : found->second;
}

std::vector<const TypeInfo*> TypeInfo::All() {
    std::vector<const TypeInfo*> all;
    for (const auto& [name, type] : Registered().byName) {
        all.push_back(&type);
    }
    return all;
}

TypeInfo& TypeInfo::Register(std::string_view name, const std::type_info& id) {
    TypeInfo& type = Registered().byName[std::string(name)];
    // The lookup above makes an empty record for a new name, so an id that is already set means
    // the name is taken.
    if (type.id) {
        throw Error("Two classes are registered as {}", name);
    }
    type.name = name;
    type.id = &id;
    Registered().byId[id] = &type;
    return type;
}

std::string TypeInfo::NameOf(const std::type_info& id) {
    // The demangler allocates with malloc, hence free. It gives null on failure, and the raw name
    // is returned instead.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(id.name(), nullptr, nullptr, nullptr), free);
    return name ? name.get() : id.name();
}

Event<std::string_view, const Value&>& TypeInfo::AssetNamed() {
    static Event<std::string_view, const Value&> event;
    return event;
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    for (const FieldInfo& field : fields) {
        if (field.name == fieldName) {
            return &field;
        }
    }
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view methodName, bool withArgument) const {
    const MethodInfo* best = nullptr;
    for (const MethodInfo& method : methods) {
        // The first method of the name is taken whatever it accepts, and a later one replaces it
        // only if it suits. With Play() declared before Play(x), asking with an argument gives the
        // second.
        if (method.name == methodName && (!best || (method.prepare != nullptr) == withArgument)) {
            best = &method;
        }
    }
    return best;
}

void TypeInfo::Load(void* record, const Value& map, const Loader& loader) const {
    for (const Value::Entry& entry : map.Entries()) {
        LoadField(record, entry, loader);
    }
}

void TypeInfo::LoadField(void* record, const Value::Entry& entry, const Loader& loader) const {
    try {
        const FieldInfo* field = FindField(entry.key);
        // Tested before the null check below, so an unknown key is an error even when its value is
        // null.
        if (!field) {
            entry.value.Fail("there is no such field");
        }
        // Null keeps the default, which lets a parameter that is not given pass through.
        if (!entry.value.IsNull()) {
            field->type->load(field->Address(record), entry.value, loader);
            if (!field->namesAsset.empty()) {
                AssetNamed().Raise(field->namesAsset, entry.value);
            }
        }
    } catch (const Error& error) {
        Log::Error("{} ({}.{})", error.what(), name, entry.key);
    }
}

void TypeInfo::Copy(void* record, const void* source) const {
    for (const FieldInfo& field : fields) {
        field.type->copy(field.Address(record), field.Address(const_cast<void*>(source)));
    }
}

void TypeInfo::Remap(void* record) const {
    for (const FieldInfo& field : fields) {
        field.type->remap(field.Address(record));
    }
}
