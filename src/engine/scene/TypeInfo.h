#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Value.h"
#include "engine/scene/Loader.h"

/// How to load and copy one C++ type of field.
struct FieldType {
    const std::type_info& id;
    void (*load)(void* field, const Value& value, const Loader& loader);
    void (*copy)(void* field, const void* source);
    void (*remap)(void* field);
};

struct FieldInfo {
    /// The field inside `entity`; null when it is not a `T`.
    template <class T>
    T* In(Entity& entity) const {
        return type->id == typeid(T) ? static_cast<T*>(Address(&entity)) : nullptr;
    }
    void* Address(void* record) const { return static_cast<std::byte*>(record) + offset; }

    std::string_view name;
    std::ptrdiff_t offset;
    const FieldType* type;
    std::string_view namesAsset = {};  ///< The type of asset that a text field names, if it does.
};

/// What a bound event or a clip event hands to a method: a constant, an object or asset, or nothing.
struct Argument {
    bool Given() const { return !value.IsNull(); }

    Value value = {};
    Ref<Entity> reference = {};
};

struct MethodInfo {
    std::string_view name;
    std::function<void(Entity&, const Argument&)> call;
    /// Checks an authored argument and resolves it if it is a reference. Null for a method that takes none.
    Argument (*prepare)(const Value& value, const Loader& loader);
};

/// What a class declared about itself. Loading, copying, binding and checking all derive from it.
class TypeInfo {
public:
    static const TypeInfo* Find(std::string_view name);
    static const TypeInfo* Find(const std::type_info& id);
    static std::vector<const TypeInfo*> All();  ///< By name.
    static TypeInfo& Register(std::string_view name, const std::type_info& id);
    /// A class's name as written in the source.
    static std::string NameOf(const std::type_info& id);

    const FieldInfo* FindField(std::string_view fieldName) const;
    /// Of several methods of one name, the one that suits `withArgument`.
    const MethodInfo* FindMethod(std::string_view methodName, bool withArgument) const;

    /// Loads each entry of the map. One that is wrong is logged as an error, and the others still load.
    void Load(void* record, const Value& map, const Loader& loader) const;
    void LoadField(void* record, const Value::Entry& entry, const Loader& loader) const;
    void Copy(void* record, const void* source) const;
    void Remap(void* record) const;

    /// Raised with the asset type and the authored name whenever a field that names an asset is loaded.
    static Event<std::string_view, const Value&>& AssetNamed();

    std::string name;
    const std::type_info* id = nullptr;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    std::unique_ptr<Entity> (*create)() = nullptr;
};
