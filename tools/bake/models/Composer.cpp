/*
 * Turns the nodes of a model into placed, coloured pieces by recursion. ComposeModel sets up
 * palettes and defaults, ComposeList walks the nodes, ComposeNode makes the copies of one, and
 * ComposeCopy builds, deforms and places a copy; its contents are a shape, another model or a
 * further list. Scope carries palettes and inherited keys downwards, and is passed by value to
 * nodes so that siblings do not affect each other. One random stream serves the whole model, so
 * the order of the steps is part of the result.
 */
#include "bake/models/Composer.h"

#include "bake/models/Modifiers.h"
#include "bake/models/Shapes.h"

namespace {

// A node hands these down to what is inside it, so a group may carry them for its shapes.
constexpr std::string_view inheritedKeys[] = {"colour", "smooth", "glow", "sway", "bone", "joint", "slot", "occludes"};
constexpr std::string_view nodeKeys[] = {
    "name", "if",      "pos",   "rot",    "scale", "aim",    "mirror", "repeat",  "row",  "around", "out", "axis",
    "at",   "scatter", "index", "jitter", "stand", "taper",  "twist",  "bend",    "lean", "noise",  "cut", "floor",
    "drop", "top",     "spots", "vary",   "onto",  "behind", "split",  "palette", "ink",  "uv"};
constexpr std::string_view shapeKeys[] = {"gradient", "bands", "stripes", "pick", "both"};

// The first kind whose name is a key of the node, or null for a group.
const ShapeKind* KindOf(const Value& node) {
    const auto kinds = ShapeKinds();
    const auto found = std::ranges::find_if(kinds, [&](const ShapeKind& kind) { return node.Has(kind.name); });
    return found == kinds.end() ? nullptr : &*found;
}

// A misspelt key fails here instead of being ignored. A second kind's name is refused too, unless
// it is an option of the first.
void CheckKeys(const Value& node, const ShapeKind* kind) {
    for (const auto& [key, value] : node.Entries()) {
        const bool own = kind ? key == kind->name || Contains(kind->options, key) || Contains(shapeKeys, key)
                              : key == "shapes" || key == "use" || key == "with";
        if (!own && !Contains(nodeKeys, key) && !Contains(inheritedKeys, key)) {
            value.Fail("unknown key '{}' for a {}", key, kind ? kind->name : "group");
        }
    }
}

// Keys that `node` sets replace those in `inherited`; the others stay.
void Inherit(Value& inherited, const Value& node) {
    for (const std::string_view key : inheritedKeys) {
        if (!node[key].IsNull()) {
            inherited.Set(key, node[key]);
        }
    }
}

// The count is a number or the first entry of a list, so a row of [5, 2, 0, 0] has 5 copies. `at`
// has one for each place that it lists.
int CopiesOf(const Value& node) {
    for (const std::string_view key : {"repeat", "row", "around", "scatter"}) {
        if (const Value* repeat = node.Find(key)) {
            return RoundToInt(repeat->IsList() ? (*repeat)[0].Float() : repeat->Float());
        }
    }
    return node.Has("at") ? Count(node["at"].Items()) : 1;
}

// Without a condition the node is wanted, and text counts as true. Zero, null and false leave it
// out.
bool IsWanted(const Value& node) {
    const Value* condition = node.Find("if");
    if (!condition || condition->IsText()) {
        return true;
    }
    return condition->IsNumber() ? condition->Float() != 0 : !condition->IsNull() && condition->Bool();
}

Vec3 ThreeFrom(const Value& row, size_t first) {
    return {row[first].Float(), row[first + 1].Float(), row[first + 2].Float()};
}

Piece MakeShape(const ShapeKind& kind, const Value& node, const Palette& palette, RandomStream& random) {
    constexpr float smoothDegrees = 65;
    Piece piece = kind.make(node[kind.name], node, random);
    piece.Weld();
    Paint(piece, node, kind.gradient, palette, random);
    // Back sides come after the paint, so they are made from faces that have their colours.
    if (node.Get("both", kind.twoSided)) {
        piece.AddBackSides();
    }

    const Value& smooth = node["smooth"];
    // A number is the crease angle itself, true stands for 65 degrees, and false or nothing for 0.
    piece.creaseDegrees = smooth.IsNumber() ? smooth.Float() : (node.Get("smooth", false) ? smoothDegrees : 0);
    piece.glow = node.Get("glow", 0.0f);
    piece.sway = node["sway"].IsNumber() ? Vec2(0, node["sway"].Float()) : node.Get("sway", Vec2());
    piece.materialSlot = node.Get("slot", 0);
    piece.occludes = node.Get("occludes", true);
    piece.jointWidth = node.Get("joint", 0.15f);
    const Value& bone = node["bone"];
    piece.bones = bone.IsText() ? std::vector{bone.Text()} : bone.As<std::vector<std::string>>();
    return piece;
}

// Returns copies of all the pieces with that name, which may be several, as a group gives its name
// to what it holds.
Pieces Named(const Pieces& pieces, const Value& name) {
    Pieces found;
    std::ranges::copy_if(pieces, std::back_inserter(found), [&](const Piece& p) { return p.name == name.Text(); });
    if (found.empty()) {
        name.Fail("no earlier shape of this list is named '{}'", name.Text());
    }
    return found;
}

}  // namespace

Pieces Composer::Compose(const Value& model) {
    Scope scope;
    return ComposeModel(model, scope);
}

// `scope` is changed on purpose: a model that builds on this one goes on with the palette and
// defaults left in it.
Pieces Composer::ComposeModel(const Value& model, Scope& scope) {
    constexpr int deepest = 24;
    model.AllowOnly({"params", "palette", "bones", "shapes", "seed", "occlusion", "morphs", "use", "with", "colour",
                     "smooth", "glow", "sway", "joint", "slot"});
    // Depth counts models inside models, not neighbours, because nodes get their own copy of the
    // scope. It ends the recursion of a model that leads back to itself.
    if (++scope.depth > deepest) {
        model.Fail("this model uses itself");
    }
    skeleton.Add(model["bones"]);

    Pieces pieces;
    if (model.Has("use")) {
        // The overrides from outside go on top of this model's palette, and the sum overrides the
        // used model's. If all three set a colour, the outermost wins.
        Palette own;
        own.Add(model["palette"], context);
        own.Add(scope.overrides);
        scope.overrides = own;
        Inherit(scope.inherited, model);
        pieces = ComposeUsed(model, scope);
    }
    // Needed again after a `use`, since the used model has left its own defaults in the scope.
    // This time the keys of this model win.
    Inherit(scope.inherited, model);
    scope.palette.Add(model["palette"], context);
    scope.palette.Add(scope.overrides);
    // The pieces of the used model head the list, so the shapes here can refer to them by name.
    return ComposeList(model["shapes"], scope, std::move(pieces));
}

Pieces Composer::ComposeUsed(const Value& user, Scope& scope) {
    const Value& used = context.Find("model", user["use"]).body;
    return ComposeModel(Substitute(used, BindParameters(used, user["with"])), scope);
}

// A node sees the pieces before it in this list, not itself or later ones, so the order of the
// nodes matters to `onto` and `behind`.
Pieces Composer::ComposeList(const Value& nodes, const Scope& scope, Pieces pieces) {
    for (const Value& node : nodes.Items()) {
        std::ranges::move(ComposeNode(node, scope, pieces), std::back_inserter(pieces));
    }
    return pieces;
}

Pieces Composer::ComposeNode(const Value& node, Scope scope, const Pieces& earlier) {
    CheckKeys(node, KindOf(node));
    scope.overrides.Add(node["palette"], context);
    scope.palette.Add(scope.overrides);

    Pieces pieces;
    const int copies = CopiesOf(node);
    const bool repeats = std::ranges::any_of(std::array{"repeat", "row", "around", "scatter", "at"},
                                             [&](const char* key) { return node.Has(key); });
    for (int copy = 0; copy < copies; ++copy) {
        // Fills in the copy's number, from 0, before the condition is tested, so that `if` can
        // leave out single copies. The others keep their numbers and places.
        const Value filled = repeats ? Substitute(node, {{node.Get<std::string>("index", "i"), copy}}) : node;
        if (IsWanted(filled)) {
            std::ranges::move(ComposeCopy(filled, copy, copies, scope, earlier), std::back_inserter(pieces));
        }
    }
    // Mirrors the copies together, after they have been placed.
    if (!node["mirror"].IsNull()) {
        Mirror(pieces, node["mirror"]);
    }
    return pieces;
}

Pieces Composer::ComposeCopy(const Value& node, int copy, int copies, Scope scope, const Pieces& earlier) {
    Inherit(scope.inherited, node);
    Pieces pieces = ComposeContents(node, scope);
    // Splitting goes before Deform, so that the deformation has the added points to move.
    if (const float longest = node.Get("split", 0.0f); longest > 0) {
        std::ranges::for_each(pieces, [longest](Piece& piece) { piece.Split(longest); });
    }
    Deform(pieces, node, random);

    const Mat4 placement = Placement(node, copy, copies);
    // One factor for the whole copy: a colour jitter of 0.1 gives 0.9 to 1.1. Factors of nested
    // nodes multiply.
    const float brightness = 1 + RandomWithin(Vec3(node["jitter"].Get("colour", 0.0f))).x;
    for (Piece& piece : pieces) {
        piece.Transform(placement);
        piece.name = node.Get("name", piece.name);
        for (Piece::Face& face : piece.faces) {
            face.brightness *= brightness;
        }
    }
    // Must follow the placement, because the earlier pieces already stand where their own nodes
    // put them. With both keys, `onto` wins.
    if (node.Has("onto")) {
        Project(pieces, Named(earlier, node["onto"]), 1);
    } else if (node.Has("behind")) {
        Project(pieces, Named(earlier, node["behind"]), -1);
    }
    Touch(pieces, node, scope.palette, random);
    if (node.Has("uv")) {
        MapFromFront(pieces, node["uv"].Float());
    }
    if (node.Has("ink")) {
        AddInk(pieces, node["ink"][0].Float(), scope.palette.Single(node["ink"][1]));
    }
    return pieces;
}

Pieces Composer::ComposeContents(const Value& node, Scope scope) {
    if (const ShapeKind* kind = KindOf(node)) {
        // The scope already holds the node's own keys, put there by ComposeCopy, so this adds what
        // is missing without overruling the node.
        Value whole = node;
        Inherit(whole, scope.inherited);
        return {MakeShape(*kind, whole, scope.palette, random)};
    }
    if (node.Has("use")) {
        return ComposeUsed(node, scope);
    }
    if (!node.Has("shapes")) {
        node.Fail("expected a shape, 'shapes' or 'use'");
    }
    // Starts an empty list, so names from outside the group cannot be used within it.
    return ComposeList(node["shapes"], scope, {});
}

Mat4 Composer::Placement(const Value& node, int copy, int copies) {
    const Value& jitter = node["jitter"];
    jitter.AllowOnly({"pos", "rot", "scale", "colour"});
    Vec3 position = node.Get("pos", Vec3()) + RandomWithin(jitter.Get("pos", Vec3()));
    Quat rotation = FromEuler(node.Get("rot", Vec3()) + RandomWithin(jitter.Get("rot", Vec3())));
    // One factor for the three axes, so jitter keeps the proportions.
    Vec3 scale = node.Get("scale", Vec3(1)) * (1 + RandomWithin(Vec3(jitter.Get("scale", 0.0f))).x);
    if (node.Has("aim")) {
        // `rot` is applied first, and then the up axis is swung to the aim.
        rotation = FromToRotation(Axis::up, Normalised(node["aim"].As<Vec3>())) * rotation;
    }

    // At most one of these arrangements applies, in this order; a plain `repeat` moves nothing by
    // itself. A row of [5, 2, 0, 0] puts copy 3 at 6 along x.
    if (const Value* row = node.Find("row")) {
        position += ThreeFrom(*row, 1) * static_cast<float>(copy);
    } else if (const Value* scatter = node.Find("scatter")) {
        // The reach is a full width, hence the half: 8 along x scatters within 4 to either side.
        position += RandomWithin(ThreeFrom(*scatter, 1) * 0.5f);
    } else if (const Value* around = node.Find("around")) {
        const int axis = node.Has("axis") ? ReadAxis(node["axis"]) : 1;
        // A list spreads the copies over an arc centred on zero: [5, 90] gives -45, -22.5, 0, 22.5
        // and 45. A plain 6 goes full circle in steps of 60, without repeating the first at 360.
        const float degrees = around->IsList() ? (*around)[1].Float() * (InverseLerp(0, copies - 1, copy) - 0.5f)
                                               : 360.0f * copy / copies;
        const Quat turn = AngleAxis(degrees, glm::mat3(1)[axis]);
        position += turn * (axis == 1 ? Axis::forward : Axis::up) * node.Get("out", 0.0f);
        rotation = turn * rotation;
    } else if (const Value* places = node.Find("at")) {
        // A place is x, y, z and, if given, a scale and a turn about the up axis in degrees. Both
        // add to the node's own.
        const Value& place = (*places)[copy];
        position += ThreeFrom(place, 0);
        scale *= place.Items().size() > 3 ? place[3].Float() : 1;
        rotation = AngleAxis(place.Items().size() > 4 ? place[4].Float() : 0, Axis::up) * rotation;
    }
    return ComposeMatrix(position, rotation, scale);
}

Vec3 Composer::RandomWithin(Vec3 reach) {
    // Nothing is drawn for nothing, so that adding a plain shape does not reshuffle the others.
    if (reach == Vec3()) {
        return {};
    }
    // Braces fix the order of the three draws from left to right, which keeps the result
    // repeatable.
    return reach * Vec3{random.Float(-1, 1), random.Float(-1, 1), random.Float(-1, 1)};
}
