/*
 * Fills `$name`, `${name}` and `${=...}` in authored values from a set of parameters, and lays one
 * value over another. BindParameters makes the set from a body's `params` and the values given for
 * them; Substitute then walks a value and fills in each text and map key it meets. A name that is
 * not in the set is left as written, so that a later pass with other parameters can still fill it
 * in.
 */
#include "bake/Baker.h"
#include "bake/Expression.h"
#include "engine/core/Strings.h"

namespace {

constexpr std::string_view nameCharacters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_.";

/// "name", or a way into a map or list such as "item.price" or "size.0". Null when the name is not a parameter.
const Value* LookUp(std::string_view path, const Parameters& parameters) {
    const std::vector<std::string> steps = Split(path, ".");
    const auto found = parameters.find(steps[0]);
    const Value* value = found == parameters.end() ? nullptr : &found->second;
    for (size_t i = 1; value && i < steps.size(); ++i) {
        const std::optional<int> index = ParseInt(steps[i]);
        // A step that reads as a number is used as an index, and any other as a key. Only the
        // first step can make the result null, since after it the pointer is to whatever the value
        // gives for that step.
        value = index ? &(*value)[*index] : &(*value)[steps[i]];
    }
    return value;
}

// Writes a value so that it can stand inside an expression. The brackets keep a negative number or
// an unfinished formula together as one operand: -2 becomes "(-2.000000000)", and "=$a+1" becomes
// "($a+1)".
std::string AsOperand(const Value& value) {
    if (value.IsText()) {
        return value.Text().starts_with('=') ? fmt::format("({})", value.Text().substr(1))
                                             : fmt::format("'{}'", value.Text());
    }
    if (value.IsNumber()) {
        return fmt::format("({:.9f})", value.Double());
    }
    return value.IsNull() ? "null" : (IsTruthy(value) ? "true" : "false");
}

// Evaluates only when no '$' is left. Otherwise the half-filled formula comes back as text with
// its '=' in front: "$a + $b" with only a = 2 gives "=(2.000000000) + $b", which a later pass can
// finish.
Value Compute(std::string_view expression, const Parameters& parameters) {
    std::string filled;
    for (size_t sign; (sign = expression.find('$')) != std::string_view::npos;) {
        const size_t end = std::min(expression.find_first_not_of(nameCharacters, sign + 1), expression.size());
        const Value* value = LookUp(expression.substr(sign + 1, end - sign - 1), parameters);
        filled += value ? std::string(expression.substr(0, sign)) + AsOperand(*value) : expression.substr(0, end);
        expression.remove_prefix(end);
    }
    filled += expression;
    return filled.find('$') == std::string::npos ? Evaluate(filled) : Value("=" + filled);
}

std::string Interpolate(std::string_view text, const Parameters& parameters) {
    std::string result;
    for (size_t open; (open = text.find("${")) != std::string_view::npos;) {
        const size_t close = std::min(text.find('}', open), text.size() - 1);
        const std::string_view inside = text.substr(open + 2, close - open - 2);
        result += text.substr(0, open);
        // A formula that still waits for a name is wrapped in "${" and "}" again, so that the next
        // pass finds it in the middle of the text.
        if (inside.starts_with('=')) {
            const std::string computed = Compute(inside.substr(1), parameters).ToString();
            result += computed.starts_with('=') ? "${" + computed + "}" : computed;
        } else {
            const Value* value = LookUp(inside, parameters);
            result += value ? value->ToString() : text.substr(open, close + 1 - open);
        }
        text.remove_prefix(close + 1);
    }
    return result.append(text);
}

Value SubstituteText(const Value& value, const Parameters& parameters) {
    const std::string_view text = value.Text();
    // A text that is nothing but "$name" becomes the parameter itself, so a number, list or map
    // keeps its type. Inside a longer text it would be turned into characters.
    if (text.starts_with('$') && text.find_first_not_of(nameCharacters, 1) == std::string_view::npos) {
        const Value* found = LookUp(text.substr(1), parameters);
        return found ? *found : value;
    }
    const std::string filled = Interpolate(text, parameters);
    // A drawing in text may begin with '=' too, but arithmetic has a number or a name in it.
    const bool arithmetic = filled.starts_with('=') && filled.find_first_of("$0123456789") != std::string::npos;
    return arithmetic ? Compute(filled.substr(1), parameters) : Value(filled);
}

}  // namespace

Parameters BindParameters(const Value& body, const Value& given) {
    const Value& declared = body["params"];
    for (const auto& [name, value] : given.Entries()) {
        if (!declared.Has(name)) {
            value.Fail("there is no parameter '{}'", name);
        }
    }
    Parameters parameters;
    for (const auto& [name, fallback] : declared.Entries()) {
        // Defaults are filled in from the parameters bound so far, so a default may use those
        // declared above it, but not those below. With `a: 2` and `b: "=$a*3"`, giving a = 5 makes
        // b 15. A null that is given counts as not given.
        parameters[name] = given[name].IsNull() ? Substitute(fallback, parameters) : given[name];
    }
    return parameters;
}

Value Substitute(const Value& value, const Parameters& parameters) {
    Value result;
    if (value.IsMap()) {
        result = Value::Map();
        for (const auto& [key, entry] : value.Entries()) {
            result.EditEntries().push_back({Interpolate(key, parameters), Substitute(entry, parameters)});
        }
    } else if (value.IsList()) {
        result = Value::List();
        for (const Value& item : value.Items()) {
            result.Add(Substitute(item, parameters));
        }
    } else if (value.IsText()) {
        try {
            result = SubstituteText(value, parameters);
        } catch (const Error& error) {
            value.Fail("{} in '{}'", error.what(), value.Text());
        }
    } else {
        result = value;
    }
    // What came from a parameter keeps the place where it was written; what was newly made here
    // takes the place of the value it replaces, so that errors can still point to a line.
    if (!result.origin.file) {
        result.origin = value.origin;
    }
    return result;
}

// Maps are merged entry by entry, while anything else, lists included, is replaced as a whole. {a:
// 1, b: {c: 2}} under {b: {d: 3}} becomes {a: 1, b: {c: 2, d: 3}}. A null laid over an existing
// value leaves it as it was.
void Merge(Value& base, const Value& over) {
    if (!base.IsMap() || !over.IsMap()) {
        base = over.IsNull() && !base.IsNull() ? base : over;
        return;
    }
    for (const auto& [key, value] : over.Entries()) {
        if (Value* existing = base.Find(key)) {
            Merge(*existing, value);
        } else {
            base.Set(key, value);
        }
    }
}
