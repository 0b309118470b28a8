/*
 * Bakes "controller" and "clip" sources into the same kind of document, in which states and
 * parameters are known by position instead of by name. The parameters are gathered first, because
 * conditions find their indexes by searching that list. Each state then compiles its clips through
 * one shared ClipCompiler, so that they all use one table of channels, and turns its transitions
 * into rows. State names are looked up in the authored body, so a transition may lead to a state
 * that is compiled later.
 */
#include "bake/animation/ClipCompiler.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Strings.h"

namespace {

/// Turns a controller as it is written into the document of an `AnimatorController`, in which names are indexes.
class ControllerCompiler {
public:
    ControllerCompiler(Value body, BakeContext& context) : body(std::move(body)), clips(context) {}

    Value Compile() {
        body.AllowOnly({"triggers", "bools", "floats", "ints", "fade", "optional", "keep", "states", "any"});
        // The four kinds end up in one list, so indexes count across them: with triggers [hit] and
        // floats [speed], hit is 0 and speed is 1.
        for (const std::string_view kind : {"triggers", "bools", "floats", "ints"}) {
            AddParameters(body[kind], kind == "triggers");
        }
        Value::List states;
        // Each entry gives one state, in the order of the entries, because StateIndex answers with
        // positions in this same map. Skipping or sorting states here would misdirect transitions.
        for (const auto& [name, state] : body["states"].Entries()) {
            states.push_back(CompileState(name, state));
        }
        if (states.empty()) {
            body.Fail("a controller needs a state");
        }
        return Value::Map{{"parameters", parameters},    {"channels", clips.channels},
                          {"states", std::move(states)}, {"any", CompileTransitions(body["any"])},
                          {"keep", body["keep"]},        {"optional", body["optional"]}};
    }

private:
    // A map gives each parameter its first value, where true counts as 1; a list gives only names,
    // which start at 0.
    void AddParameters(const Value& declared, bool areTriggers) {
        if (declared.IsMap()) {
            for (const auto& [name, value] : declared.Entries()) {
                const float initial = value.IsBool() ? static_cast<float>(value.Bool()) : value.Float();
                parameters.push_back(Value::List{name, areTriggers, initial});
            }
            return;
        }
        for (const Value& name : declared.Items()) {
            parameters.push_back(Value::List{name.Text(), areTriggers, 0});
        }
    }

    int ParameterIndex(std::string_view name, const Value& place) const {
        const auto found = std::ranges::find_if(parameters, [&](const Value& row) { return row[0].Text() == name; });
        if (found == parameters.end()) {
            place.Fail("unknown animator parameter '{}'", name);
        }
        return static_cast<int>(found - parameters.begin());
    }

    int StateIndex(const std::string& name, const Value& place) const {
        const Value::Map& states = body["states"].Entries();
        const auto found = std::ranges::find(states, name, &Value::Entry::key);
        if (found == states.end()) {
            place.Fail("unknown animator state '{}'", name);
        }
        return static_cast<int>(found - states.begin());
    }

    /// A clip's name or its body, as a body.
    static Value AsClip(const Value& clip) {
        Value whole = clip.IsMap() ? clip : clip.IsNull() ? Value(Value::Map()) : Value(Value::Map{{"use", clip}});
        whole.origin = clip.origin;
        return whole;
    }

    Value CompileClip(const Value& named, const Value& additions) {
        Value clip = AsClip(named);
        Merge(clip, additions);
        return clips.Compile(clip);
    }

    Value CompileState(const std::string& name, const Value& authored) {
        const Value state = AsClip(authored);
        // What is left without the state's own keys belongs to the clip and is merged into each of
        // the state's clips. A state written as {"use": "walk", "speed": 2} leaves {"use":
        // "walk"}, which, laid over an absent "clip", is the whole clip.
        Value additions = state;
        for (const std::string_view key : {"clip", "clips", "blend", "speed", "speedBy", "fade", "to", "then"}) {
            additions.Erase(key);
        }
        Value::List points;
        for (const auto& [at, clip] : state["clips"].Entries()) {
            points.push_back(CompileClip(clip, additions));
            points.back().Set("at", Value::FromWord(at).Float());
        }
        // The order is that of the numbers, not of the keys' texts, where "10" would come before
        // "2".
        std::ranges::sort(points, {}, [](const Value& point) { return point["at"].Float(); });
        if (points.empty()) {
            points.push_back(CompileClip(state["clip"], additions));
        }

        Value transitions = CompileTransitions(state["to"]);
        if (const Value* next = state.Find("then")) {
            AddTransitions(transitions, StateIndex(next->Text(), *next), Value::Map{{"at", 1}});
        }
        Value compiled = Value::Map{
            {"name", name}, {"clips", std::move(points)}, {"speed", state["speed"]}, {"transitions", transitions}};
        for (const std::string_view key : {"blend", "speedBy"}) {
            if (const Value* parameter = state.Find(key)) {
                compiled.Set(key, ParameterIndex(parameter->Text(), *parameter));
            }
        }
        return compiled;
    }

    Value CompileTransitions(const Value& authored) const {
        Value transitions = Value::List();
        for (const auto& [target, ways] : authored.Entries()) {
            // A target may have one way or a list of them, and a way that is not a map is just its
            // condition: "run": ["speed > 1", {"if": "hit", "fade": 0}] gives two transitions to
            // run.
            for (const Value& way : ways.IsList() ? ways.Items() : Value::List{ways}) {
                AddTransitions(transitions, StateIndex(target, way), way.IsMap() ? way : Value::Map{{"if", way}});
            }
        }
        return transitions;
    }

    /// One for each alternative of the condition.
    void AddTransitions(Value& transitions, int target, const Value& way) const {
        constexpr float usualFade = 0.1f;
        way.AllowOnly({"if", "at", "fade", "from"});
        Value::List from;
        for (const Value& state : way["from"].Items()) {
            from.emplace_back(StateIndex(state.Text(), state));
        }
        // The fade is the first found of the way's own, the target state's, the controller's and
        // 0.1. AsClip is needed because the target may be written as a bare name, which has no
        // keys.
        const float fadeIn = AsClip(body["states"].Entries()[target].value).Get("fade", body.Get("fade", usualFade));
        // Splitting at "|" first makes "&" bind tighter: "a & b | c" gives one transition with two
        // conditions and another with one. Without an "if" the text is empty, and Split must still
        // give one empty piece, or "then" would add nothing.
        for (const std::string& alternative : Split(way.Get<std::string>("if", ""), "|")) {
            Value::List conditions;
            for (const std::string& term : SplitNonEmpty(alternative, "&")) {
                conditions.push_back(CompileCondition(Trim(term), way["if"]));
            }
            transitions.Add(Value::Map{{"to", target},
                                       {"fade", way.Get("fade", fadeIn)},
                                       {"at", way["at"]},
                                       {"from", from},
                                       {"conditions", conditions}});
        }
    }

    Value CompileCondition(std::string_view term, const Value& place) const {
        using Test = AnimatorController::Test;
        const std::pair<std::string_view, Test> signs[] = {
            {"==", Test::Equal}, {"!=", Test::Unequal}, {">", Test::Greater}, {"<", Test::Less}};
        for (const auto& [sign, test] : signs) {
            if (const size_t at = term.find(sign); at != std::string_view::npos) {
                const std::optional<float> value = ParseFloat(term.substr(at + sign.size()));
                if (!value) {
                    place.Fail("expected a number after the {} in '{}'", sign, term);
                }
                return Value::List{ParameterIndex(Trim(term.substr(0, at)), place), ToInt(test), *value};
            }
        }
        // A bare name holds when the parameter is not 0, and "not name" when it is 0. The space in
        // the prefix keeps a name such as "nothing" from being read as negated.
        constexpr std::string_view negation = "not ";
        const bool negated = term.starts_with(negation);
        const int parameter = ParameterIndex(Trim(term.substr(negated ? negation.size() : 0)), place);
        return Value::List{parameter, ToInt(negated ? Test::Equal : Test::Unequal), 0};
    }

    Value body;
    ClipCompiler clips;
    Value::List parameters;  ///< Each is [name, is a trigger, first value].
};

void BakeController(const Source& source, BakeContext& context) {
    ControllerCompiler compiler(Expand("controller", source.body, {}, context), context);
    context.Emit("AnimatorController", source.name, compiler.Compile());
}

void BakeClip(const Source& source, BakeContext& context) {
    // A lone clip becomes a controller with one state named after the source, so a "speed" at the
    // top of its body is read as the state's.
    ControllerCompiler compiler(Value::Map{{"states", Value::Map{{source.name, source.body}}}}, context);
    context.Emit("AnimatorController", source.name, compiler.Compile());
}

}  // namespace

REGISTER_BAKER("controller", BakeController);
REGISTER_BAKER("clip", BakeClip);
