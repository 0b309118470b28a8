/*
 * Parses the text of an enum's declaration into names and values, then answers lookups by scanning
 * them in order. The names are views into that text, so it must outlive the table; the macros pass
 * a string literal.
 */
#include "engine/core/NamedEnum.h"

#include "engine/core/Strings.h"

EnumTable::EnumTable(std::string_view typeName, std::string_view declaration) : typeName(typeName) {
    int next = 0;
    while (!Trim(declaration).empty()) {
        const std::string_view member = declaration.substr(0, declaration.find(','));
        declaration.remove_prefix(std::min(declaration.size(), member.size() + 1));
        const size_t equals = member.find('=');
        if (equals != std::string_view::npos) {
            next = ParseInt(member.substr(equals + 1)).value();
        }
        // Numbers members as the language does: "A, B = 5, C" gives 0, 5 and 6.
        members.push_back({Trim(member.substr(0, equals)), next++});
    }
}

std::string_view EnumTable::NameOf(int value) const {
    const auto found = std::find_if(members.begin(), members.end(), [&](const Member& m) { return m.value == value; });
    return found == members.end() ? std::string_view() : found->name;
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const {
    const auto found = std::find_if(members.begin(), members.end(), [&](const Member& m) { return m.name == name; });
    return found == members.end() ? std::nullopt : std::optional(found->value);
}
