/*
 * Evaluates an expression while reading it, without building a tree. `Choice` calls `Binary`,
 * which goes down one level per precedence to `Operand`, and a parenthesis leads back up to
 * `Choice`. All of them eat from the front of `rest`, so the order of the calls is the grammar.
 */
#include "bake/Expression.h"

#include "engine/core/Strings.h"

namespace {

class Parser {
public:
    explicit Parser(std::string_view text) : rest(text) {}

    Value Whole() {
        Value result = Choice();
        // Anything left over is an error, so "1 2" fails instead of giving 1.
        if (!Trim(rest).empty()) {
            throw Error("unexpected '{}'", rest);
        }
        return result;
    }

private:
    // Both branches are worked out before one is picked, so an error in the other still raises.
    // Reading the last part with `Choice` lets choices chain: "a ? 1 : b ? 2 : 3" tries b only
    // when a is false.
    Value Choice() {
        Value condition = Binary(0);
        if (!Take("?")) {
            return condition;
        }
        const Value yes = Choice();
        Expect(":");
        const Value no = Choice();
        return IsTruthy(condition) ? yes : no;
    }

    // Operands come from the next tighter level. In "1+2*3" the sum reads 1, takes "+", and gets 6
    // from the level of "*", giving 7. The loop groups to the left, so "8-3-2" is 3.
    Value Binary(size_t level) {
        // "<=" and ">=" stand before "<" and ">", because the first match is taken and "<" would
        // leave the "=" behind.
        static const std::vector<std::vector<std::string_view>> loosestFirst = {
            {"||"}, {"&&"}, {"==", "!=", "<=", ">=", "<", ">"}, {"+", "-"}, {"*", "/", "%"}};
        if (level == loosestFirst.size()) {
            return Operand();
        }
        const std::vector<std::string_view>& signs = loosestFirst[level];
        Value left = Binary(level + 1);
        while (true) {
            const auto sign = std::find_if(signs.begin(), signs.end(), [this](std::string_view s) { return Take(s); });
            if (sign == signs.end()) {
                return left;
            }
            left = Apply(*sign, left, Binary(level + 1));
        }
    }

    static Value Apply(std::string_view sign, const Value& left, const Value& right) {
        // Gives one of the operands, not a bool: "0 || 5" is 5 and "0 && 5" is 0. The right side
        // has been worked out by then in either case.
        if (sign == "||" || sign == "&&") {
            return IsTruthy(left) == (sign == "||") ? left : right;
        }
        if (sign == "==" || sign == "!=") {
            return (left == right) == (sign == "==");
        }
        // From here on both sides count as doubles, so "7/2" is 3.5.
        const double a = left.Double(), b = right.Double();
        switch (sign[0]) {
            case '<': return sign == "<" ? a < b : a <= b;
            case '>': return sign == ">" ? a > b : a >= b;
            case '+': return a + b;
            case '-': return a - b;
            case '*': return a * b;
            case '/': return a / b;
            default: return std::fmod(a, b);
        }
    }

    Value Operand() {
        // Signs apply to a single operand, so "-2*3" is (-2)*3.
        if (Take("-")) {
            return -Operand().Double();
        }
        if (Take("!")) {
            return !IsTruthy(Operand());
        }
        if (Take("(")) {
            Value inner = Choice();
            Expect(")");
            return inner;
        }
        if (Take("'")) {
            // Spaces inside the quotes are kept, as `TakeUpTo` does not trim. There is no escape,
            // so a text cannot contain a quote.
            const std::string_view text = TakeUpTo("'");
            Expect("'");
            return text;
        }
        // The failed `Take` calls above have already skipped the leading spaces; otherwise the
        // word would come out empty.
        const std::string_view word = TakeUpTo(" +-*/%<>=!&|?:,()");
        if (word.empty()) {
            throw Error("a value is missing");
        }
        return Take("(") ? Call(word) : Value::FromWord(word);
    }

    Value Call(std::string_view name) {
        std::vector<double> arguments;
        // Reads at least one argument, so `front` and `back` below are valid; "sin()" fails with a
        // missing value.
        do {
            arguments.push_back(Choice().Double());
        } while (Take(","));
        Expect(")");
        using Function = double (*)(double, double);
        static const std::map<std::string_view, Function> functions = {
            {"min", [](double a, double b) { return std::min(a, b); }},
            {"max", [](double a, double b) { return std::max(a, b); }},
            {"abs", [](double a, double) { return std::abs(a); }},
            {"floor", [](double a, double) { return std::floor(a); }},
            {"sqrt", [](double a, double) { return std::sqrt(a); }},
            {"sin", [](double a, double) { return std::sin(glm::radians(a)); }},
            {"cos", [](double a, double) { return std::cos(glm::radians(a)); }},
        };
        if (!functions.contains(name)) {
            throw Error("unknown function '{}'", name);
        }
        // With one argument both ends are the same value, which lets the one-argument functions
        // share the signature.
        return functions.at(name)(arguments.front(), arguments.back());
    }

    // Skips spaces even when the token is not there, and otherwise leaves `rest` as it was.
    bool Take(std::string_view token) {
        rest = Trim(rest);
        const bool there = rest.starts_with(token);
        rest.remove_prefix(there ? token.size() : 0);
        return there;
    }

    void Expect(std::string_view token) {
        if (!Take(token)) {
            throw Error("'{}' is missing", token);
        }
    }

    std::string_view TakeUpTo(std::string_view stops) {
        const std::string_view taken = rest.substr(0, rest.find_first_of(stops));
        rest.remove_prefix(taken.size());
        return taken;
    }

    std::string_view rest;
};

}  // namespace

Value Evaluate(std::string_view expression) {
    const Value result = Parser(expression).Whole();
    // Whole numbers come back as integers: "6/2" gives 3, while "7/2" stays 3.5.
    const bool whole = result.IsNumber() && result.Double() == TruncateToInt(result.Double());
    return whole ? Value(result.Int()) : result;
}

bool IsTruthy(const Value& value) {
    if (value.IsList() || value.IsMap()) {
        return value.IsList() ? !value.Items().empty() : !value.Entries().empty();
    }
    // Any text that is not empty counts as true, even '0'.
    return value.IsText() ? !value.Text().empty() : !value.IsNull() && value != Value(false) && value != Value(0);
}
