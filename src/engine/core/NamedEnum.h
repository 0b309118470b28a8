#pragma once

#include <fmt/core.h>

#include <optional>
#include <span>
#include <string_view>
#include <vector>

/// Declares an enum whose members can be listed, printed and parsed. Explicit values must be integer literals.
#define NAMED_ENUM(Name, ...) NAMED_ENUM_WITH(inline, Name, __VA_ARGS__)

/// `NAMED_ENUM` inside a class.
#define NESTED_ENUM(Name, ...) NAMED_ENUM_WITH(friend, Name, __VA_ARGS__)

#define NAMED_ENUM_WITH(linkage, Name, ...)                       \
    enum class Name { __VA_ARGS__ };                              \
    [[maybe_unused]] linkage const EnumTable& EnumTableOf(Name) { \
        static const EnumTable table(#Name, #__VA_ARGS__);        \
        return table;                                             \
    }                                                             \
    static_assert(true)

/// The members of a named enum, in declaration order.
class EnumTable {
public:
    struct Member {
        std::string_view name;
        int value;
    };

    EnumTable(std::string_view typeName, std::string_view declaration);

    std::string_view TypeName() const { return typeName; }
    std::span<const Member> Members() const { return members; }
    std::string_view NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;

private:
    std::string_view typeName;
    std::vector<Member> members;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E member) { EnumTableOf(member); };

template <class E>
    requires std::is_enum_v<E>
constexpr int ToInt(E member) {
    return static_cast<int>(member);
}

/// The member's name; empty for a value that no member has.
template <NamedEnum E>
std::string_view EnumName(E member) {
    return EnumTableOf(member).NameOf(ToInt(member));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const std::optional<int> value = EnumTableOf(E{}).ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
int EnumCount() {
    return static_cast<int>(EnumTableOf(E{}).Members().size());
}

template <NamedEnum E>
const std::vector<E>& EnumValues() {
    static const std::vector<E> values = [] {
        std::vector<E> all;
        for (const EnumTable::Member& member : EnumTableOf(E{}).Members()) {
            all.push_back(static_cast<E>(member.value));
        }
        return all;
    }();
    return values;
}

/// A named enum formats as its member's name, or as a number when it has none.
template <NamedEnum E>
struct fmt::formatter<E> {
    constexpr auto parse(fmt::format_parse_context& context) { return context.begin(); }
    auto format(E member, fmt::format_context& context) const {
        const std::string_view name = EnumName(member);
        return name.empty() ? fmt::format_to(context.out(), "{}", ToInt(member))
                            : fmt::format_to(context.out(), "{}", name);
    }
};
