#pragma once

#include <array>
#include <bit>
#include <map>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/TypeInfo.h"

/// Makes a component or asset class known to content by its name. It goes once into the class's source file.
#define REGISTER_TYPE(Class) [[maybe_unused]] static const bool registered##Class = Schema<Class>::Register(#Class)

/// Picks one of a method's overloads: `Overload<int>(&Shop::Buy)`, `Overload<>(&Shop::Buy)`.
template <class... Args>
struct OverloadPicker {
    template <class Result, class Class>
    constexpr auto operator()(Result (Class::*method)(Args...)) const {
        return method;
    }
};
template <class... Args>
constexpr OverloadPicker<Args...> Overload{};

template <class T>
concept Described = requires(Schema<T>& schema) { T::Describe(schema); };

/// How a field is loaded, and how its references follow a copy. A plain type needs only `Read(const Value&, T&)`;
/// a record has `Describe`; any other class has the members `Load(value, loader)` and, if it holds references,
/// `Remap()`.
template <class T>
struct FieldTraits {
    static void Load(T& field, const Value& value, const Loader& loader) {
        if constexpr (requires { field.Load(value, loader); }) {
            field.Load(value, loader);
        } else if constexpr (Described<T>) {
            Schema<T>::OfRecord().Load(&field, value, loader);
        } else {
            Read(value, field);
        }
    }
    static void Remap(T& field) {
        if constexpr (requires { field.Remap(); }) {
            field.Remap();
        } else if constexpr (Described<T>) {
            Schema<T>::OfRecord().Remap(&field);
        }
    }
};

template <class T>
struct FieldTraits<Ref<T>> {
    static void Load(Ref<T>& field, const Value& value, const Loader& loader) { field = loader.Resolve<T>(value); }
    static void Remap(Ref<T>& field) { field = static_cast<T*>(CopyOf(field.Get())); }
};

template <class T>
struct FieldTraits<std::optional<T>> {
    static void Load(std::optional<T>& field, const Value& value, const Loader& loader) {
        FieldTraits<T>::Load(field.emplace(), value, loader);
    }
    static void Remap(std::optional<T>& field) {
        if (field) {
            FieldTraits<T>::Remap(*field);
        }
    }
};

template <class T>
struct FieldTraits<std::vector<T>> {
    static void Load(std::vector<T>& field, const Value& value, const Loader& loader) {
        field.clear();
        for (const Value& authored : value.Items()) {
            T item{};
            FieldTraits<T>::Load(item, authored, loader);
            field.push_back(std::move(item));
        }
    }
    static void Remap(std::vector<T>& field) {
        if constexpr (std::is_class_v<T>) {
            for (T& item : field) {
                FieldTraits<T>::Remap(item);
            }
        }
    }
};

template <class T, size_t size>
struct FieldTraits<std::array<T, size>> {
    static void Load(std::array<T, size>& field, const Value& value, const Loader& loader) {
        if (value.Items().size() != size) {
            value.Fail("expected a list of {}", size);
        }
        for (size_t i = 0; i < size; ++i) {
            FieldTraits<T>::Load(field[i], value[i], loader);
        }
    }
    static void Remap(std::array<T, size>& field) {
        for (T& item : field) {
            FieldTraits<T>::Remap(item);
        }
    }
};

template <class Key, class T, class Order>
struct FieldTraits<std::map<Key, T, Order>> {
    static void Load(std::map<Key, T, Order>& field, const Value& value, const Loader& loader) {
        field.clear();
        for (const auto& [word, authored] : value.Entries()) {
            Value key = Value::FromWord(word);
            key.origin = authored.origin;
            FieldTraits<T>::Load(field[key.As<Key>()], authored, loader);
        }
    }
    static void Remap(std::map<Key, T, Order>& field) {
        for (auto& [key, item] : field) {
            FieldTraits<T>::Remap(item);
        }
    }
};

template <class T>
inline constexpr FieldType fieldTypeOf{
    typeid(T),
    [](void* field, const Value& value, const Loader& loader) {
        FieldTraits<T>::Load(*static_cast<T*>(field), value, loader);
    },
    [](void* field, const void* source) { *static_cast<T*>(field) = *static_cast<const T*>(source); },
    [](void* field) { FieldTraits<T>::Remap(*static_cast<T*>(field)); },
};

/// How an authored argument reaches a parameter of type `T`. One that is not given is the type's default.
template <class T>
struct ArgumentTraits {
    static T Take(const Argument& argument) { return argument.Given() ? argument.value.As<T>() : T{}; }
    static Argument Prepare(const Value& value, const Loader&) {
        Take({value});
        return {value};
    }
};

template <>
struct ArgumentTraits<std::string_view> : ArgumentTraits<std::string> {};

template <class T>
struct ArgumentTraits<Ref<T>> {
    static Ref<T> Take(const Argument& argument) { return argument.reference.As<T>(); }
    static Argument Prepare(const Value& value, const Loader& loader) { return {value, loader.Resolve<T>(value)}; }
};

/// What `Describe` fills in: the fields that content sets, and the methods that content calls by name.
template <class T>
class Schema {
public:
    explicit Schema(TypeInfo& info) : info(info) {}

    template <class Member, class Class>
    Schema& Field(std::string_view name, Member Class::*member) {
        // A pointer to a data member is its offset, which lets one plain record stand for a field of any class.
        const auto offset = std::bit_cast<std::ptrdiff_t>(static_cast<Member T::*>(member));
        info.fields.push_back({name, offset, &fieldTypeOf<Member>});
        return *this;
    }

    /// A text, or a list of texts, that names sound events. The bake checks that they exist.
    template <class Member, class Class>
    Schema& SoundField(std::string_view name, Member Class::*member) {
        Field(name, member);
        info.fields.back().namesAsset = "SoundEvent";
        return *this;
    }

    /// A method with at most one parameter. One that returns a `Sequence` is started.
    template <class Result, class Class, class... Parameter>
    Schema& Method(std::string_view name, Result (Class::*method)(Parameter...)) {
        return Bind<std::decay_t<Parameter>...>(name, method);
    }
    template <class Result, class Class, class... Parameter>
    Schema& Method(std::string_view name, Result (Class::*method)(Parameter...) const) {
        return Bind<std::decay_t<Parameter>...>(name, method);
    }
    /// A static method.
    template <class Result, class... Parameter>
    Schema& Method(std::string_view name, Result (*function)(Parameter...)) {
        return Bind<std::decay_t<Parameter>...>(name, [function](T&, auto... given) { return function(given...); });
    }

    /// Takes over what the first base class describes.
    template <class BaseClass>
    Schema& Base() {
        static_assert(std::is_base_of_v<BaseClass, T>);
        Schema<BaseClass> base(info);
        BaseClass::Describe(base);
        return *this;
    }

    static bool Register(std::string_view name) {
        TypeInfo& info = TypeInfo::Register(name, typeid(T));
        if constexpr (std::is_default_constructible_v<T>) {
            info.create = []() -> std::unique_ptr<Entity> { return std::make_unique<T>(); };
        }
        if constexpr (Described<T>) {
            Schema schema(info);
            T::Describe(schema);
        }
        return true;
    }

    static const TypeInfo& OfRecord() {
        static const TypeInfo record = [] {
            TypeInfo info;
            info.name = TypeInfo::NameOf(typeid(T));
            Schema schema(info);
            T::Describe(schema);
            return info;
        }();
        return record;
    }

private:
    template <class... Parameter, class Callable>
    Schema& Bind(std::string_view name, Callable callable) {
        static_assert(sizeof...(Parameter) <= 1, "content passes at most one argument");
        const auto call = [callable](Entity& entity, [[maybe_unused]] const Argument& argument) {
            T& self = static_cast<T&>(entity);
            const auto invoke = [&] {
                return std::invoke(callable, self, ArgumentTraits<Parameter>::Take(argument)...);
            };
            if constexpr (std::is_same_v<decltype(invoke()), Sequence>) {
                static_cast<Component&>(self).Start(invoke());
            } else {
                invoke();
            }
        };
        MethodInfo method{name, call, nullptr};
        ((method.prepare = &ArgumentTraits<Parameter>::Prepare), ...);
        info.methods.push_back(std::move(method));
        return *this;
    }

    TypeInfo& info;
};
