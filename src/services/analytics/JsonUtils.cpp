/*
 * Renders a value as one line of text by recursing through maps and lists down to the scalars.
 */
#include "services/analytics/JsonUtils.h"

#include "engine/core/Strings.h"
#include "engine/core/Value.h"

std::string JsonUtils::ToJsonString(const Value& parameters) {
    std::vector<std::string> pieces;
    if (parameters.IsMap()) {
        for (const auto& [key, value] : parameters.Entries()) {
            // Nested maps and lists stay unquoted. A number 5 under key `a` gives `"a": "5"`, and
            // a null gives `"a": ""`.
            const std::string_view quote = value.IsMap() || value.IsList() ? "" : "\"";
            pieces.push_back(fmt::format("\"{}\": {}{}{}", key, quote, ToJsonString(value), quote));
        }
        return "{ " + Join(pieces, ", ") + " }";
    }
    if (parameters.IsList()) {
        for (const Value& item : parameters.Items()) {
            pieces.push_back(ToJsonString(item));
        }
        return "[ " + Join(pieces, ", ") + " ]";
    }
    return parameters.IsNull() ? "" : parameters.ToString();
}
