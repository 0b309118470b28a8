/*
 * Reads an authored dressing into the themes, rules, pavings and props that kits are dressed with.
 * The constructor does all the reading: colours and fixtures first, then the base theme, then the
 * named themes, which start as copies of the base and replace what they mention. Props are built
 * once for each name and kept in a map, and rules and fixtures point into it. The source's body
 * and the context are held by reference, so both must outlive the Dressing.
 */
#include "bake/dressing/Dressing.h"

#include "bake/models/Models.h"
#include "bake/models/Palette.h"
#include "bake/track/KitLayout.h"

namespace {

// A profile is replaced whole or not at all: it needs exactly one height for each of the 11
// columns, and no height is filled in from the fallback.
Dressing::Profile ReadProfile(const Value& authored, const Dressing::Profile& fallback) {
    if (authored.IsNull()) {
        return fallback;
    }
    Dressing::Profile profile;
    if (authored.Items().size() != profile.size()) {
        authored.Fail("expected {} heights, one for each column of the terrain", profile.size());
    }
    std::ranges::copy(authored.As<std::vector<float>>(), profile.begin());
    return profile;
}

Dressing::Facing ReadFacing(const Value& word) {
    if (word.IsNull()) {
        return Dressing::Facing::Any;
    }
    if (word.Text() != "track" && word.Text() != "along") {
        word.Fail("expected track or along");
    }
    return word.Text() == "track" ? Dressing::Facing::Track : Dressing::Facing::Along;
}

// Lets an author write a lone value where a list is allowed, as for the variants of a theme or the
// props of a rule.
Value::List AsList(const Value& value) {
    return value.IsList() ? value.Items() : Value::List{value};
}

}  // namespace

// With three stops a share of 0.75 gives place 1.5, halfway between stops 1 and 2. The clamp keeps
// both indices in range: at a share of 1 the floor and the ceiling are both the last stop. There
// must be at least one stop.
Color Blended(const Dressing::Colours& stops, float share) {
    const float place = Clamp01(share) * static_cast<float>(stops.size() - 1);
    return Lerp(stops[FloorToInt(place)], stops[CeilToInt(place)], place - std::floor(place));
}

Color Brightened(Color colour, float factor) {
    return Color::From({colour.Rgb() * factor, colour.a});
}

Dressing::Dressing(const Value& body, BakeContext& context) : body(body), context(context) {
    body.AllowOnly({"palette", "sun", "shade", "water", "pit", "weather", "fixtures", "pavings", "sets", "island",
                    "base", "themes"});
    // The sun is authored as a rotation, and its direction is where that rotation turns the
    // forward axis.
    sunDirection = body.Require("sun").As<Quat>() * Axis::forward;
    shade = ReadColours(body.Require("shade")).front();
    water = ReadColours(body.Require("water"));
    pit = ReadColours(body.Require("pit")).front();
    weather = body.Get<std::string>("weather", "");
    for (const char* role : {"platform", "ramp", "block", "warning"}) {
        fixtures[role] = FindProp(body.Require("fixtures").Require(role));
    }
    islandRules = ReadRules(body["island"]);
    // The base has nothing to fall back on but an empty Theme, so these keys must be there. The
    // others have usable defaults, such as a rough of 1 and no water.
    for (const char* key : {"heights", "land", "rock", "paving"}) {
        body.Require("base").Require(key);
    }
    base = ReadTheme(body["base"], {});
    for (const auto& [name, variants] : body["themes"].Entries()) {
        // Every variant starts from the base, not from the variant before it.
        for (const Value& variant : AsList(variants)) {
            themes[name].push_back(ReadTheme(variant, base));
        }
    }
}

const Dressing::Theme& Dressing::NextThemeFor(const KitLayout& layout) {
    const auto variants = themes.find(layout.theme);
    if (variants == themes.end()) {
        body["themes"].Fail("layout '{}' needs the theme '{}'", layout.name, layout.theme);
    }
    // The count is kept for each theme, so with two variants the layouts get 0, 1, 0 and so on, in
    // the order of the calls. The size is never 0, as the constructor makes an entry only when it
    // adds a variant.
    return variants->second[uses[layout.theme]++ % variants->second.size()];
}

Dressing::Colours Dressing::ReadColours(const Value& colours, Colours fallback) const {
    Palette palette;
    palette.Add(body["palette"], context);
    return colours.IsNull() ? fallback : palette.Gradient(colours);
}

// The theme comes in by value, already filled with what to inherit, and is overwritten key by key.
Dressing::Theme Dressing::ReadTheme(const Value& authored, Theme theme) {
    authored.AllowOnly({"heights", "left", "right", "rough", "land", "rock", "paving", "water", "abrupt", "props"});
    // A side's own key wins, then "heights", then the inherited side. With "heights" and "left"
    // given, the right side takes "heights"; with "left" alone, it keeps the base's right.
    theme.heights = {ReadProfile(authored["left"], ReadProfile(authored["heights"], theme.heights[0])),
                     ReadProfile(authored["right"], ReadProfile(authored["heights"], theme.heights[1]))};
    theme.rough = authored.Get("rough", theme.rough);
    theme.land = ReadColours(authored["land"], theme.land);
    theme.rock = ReadColours(authored["rock"], theme.rock);
    // Not inherited, unlike the rest: a theme that leaves it out is not abrupt, whatever the base
    // is.
    theme.abrupt = authored.Get("abrupt", false);
    if (authored.Has("paving")) {
        theme.paving = ReadPaving(authored["paving"]);
    }
    if (authored.Has("water")) {
        theme.water = authored["water"].Float();
    }
    if (authored.Has("props")) {
        // The theme's rules take the place of the base's and are not added to them.
        theme.rules = ReadRules(authored["props"]);
    }
    return theme;
}

Dressing::Paving Dressing::ReadPaving(const Value& name) const {
    const Value& authored = body["pavings"].Require(name.Text());
    authored.AllowOnly({"bed", "stones", "across", "along", "chance", "gap", "margin", "round", "wobble", "relief"});
    const Paving usual;
    // The values are matched to the fields of Paving by position, so their order here must follow
    // the struct.
    return {ReadColours(authored.Require("bed")), ReadColours(authored.Require("stones")),
            authored.Get("across", usual.across), authored.Get("along", usual.along),
            authored.Get("chance", usual.chance), authored.Get("gap", usual.gap),
            authored.Get("margin", usual.margin), authored.Get("round", usual.round),
            authored.Get("wobble", usual.wobble), authored.Get("relief", usual.relief)};
}

std::vector<Dressing::Rule> Dressing::ReadRules(const Value& entries) {
    std::vector<Rule> rules;
    for (const Value& entry : entries.Items()) {
        if (entry.IsText()) {
            // A text names a set, whose rules are put in at this very place, so the authored order
            // is kept. Sets may name other sets.
            std::ranges::copy(ReadRules(body["sets"].Require(entry.Text())), std::back_inserter(rules));
        } else {
            rules.push_back(ReadRule(entry));
        }
    }
    return rules;
}

Dressing::Rule Dressing::ReadRule(const Value& authored) {
    authored.AllowOnly({"put", "out", "every", "even", "chance", "side", "scale", "face", "turn", "bias", "room",
                        "sink", "level", "afloat", "shadow", "range", "material", "tints"});
    Rule rule;
    for (const Value& name : AsList(authored.Require("put"))) {
        rule.props.push_back(FindProp(name));
    }
    if (authored.Has("out")) {
        rule.out = authored["out"].As<Vec2>();
    }
    if (authored.Has("level")) {
        rule.level = authored["level"].Float();
    }
    rule.every = authored.Get("every", rule.every);
    if (rule.every <= 0) {
        authored.Fail("'every' must be above 0");
    }
    // One key does two jobs: an "even" of 0.25 turns even spacing on and sets the start to 0.25.
    // Without it the start stays at 0.5 and the spacing is not even.
    rule.even = authored.Has("even");
    rule.start = authored.Get("even", rule.start);
    rule.chance = authored.Get("chance", rule.chance);
    rule.side = authored.Get("side", rule.side);
    rule.scale = authored.Get("scale", rule.scale);
    rule.facing = ReadFacing(authored["face"]);
    rule.turn = authored.Get("turn", rule.turn);
    rule.bias = authored.Get("bias", rule.bias);
    rule.room = authored.Get("room", rule.room);
    rule.sink = authored.Get("sink", rule.sink);
    rule.afloat = authored.Get("afloat", rule.afloat);
    rule.shadow = authored.Get("shadow", rule.shadow);
    rule.range = authored.Get("range", rule.range);
    rule.material = authored.Get("material", rule.material);
    rule.tints = ReadColours(authored["tints"], {Color::White()});
    return rule;
}

const Dressing::Prop* Dressing::FindProp(const Value& name) {
    // The entry is made before the model is built, and a name seen before returns at once with the
    // finished prop. References into a std::map survive later insertions, so this one holds while
    // the call for the "_water" model adds another prop, and the pointers handed out stay good.
    const auto [entry, isNew] = props.try_emplace(name.Text());
    Prop& prop = entry->second;
    if (isNew) {
        // Only its shape matters here, and occlusion is the slow part of building it.
        Value model = context.Find("model", name).body;
        model.Set("occlusion", 0);
        prop.name = name.Text();
        prop.farName = context.TryFind("model", prop.name + "_far") ? prop.name + "_far" : "";
        if (context.TryFind("model", prop.name + "_water")) {
            prop.water = FindProp(prop.name + "_water");
        }
        prop.mesh = BuildModelFrom(model, context);
        prop.extent = prop.mesh.Extent();
    }
    return &prop;
}
