/*
 * Expands authored trees and registers the bakers for templates, scenes and texts. ExpandTree
 * fills in the parameters, lets an Expander work through the tree, and tidies up at the end. The
 * Expander first expands what a node uses and then overlays the node on it, which expands the
 * node's children in turn. ExpandBody is the simpler way for sources that are not trees: it
 * follows `use` within one kind and merges the bodies. Both count their depth to stop a source
 * that includes itself.
 */
#include "bake/Templates.h"

#include "bake/Expression.h"
#include "engine/core/Strings.h"

namespace {

constexpr int deepestNesting = 64;

Value Filled(const Value& body, const Value& given) {
    Value filled = body;
    filled.Erase("params");
    filled.Erase("abstract");
    // The parameters are bound from the whole body, since the copy has lost its `params` by now.
    return Substitute(filled, BindParameters(body, given));
}

Value* FindChild(Value& object, std::string_view name) {
    if (Value* children = object.Find("children")) {
        for (Value& child : children->EditItems()) {
            if (child["name"].ToString() == name) {
                return &child;
            }
        }
    }
    return nullptr;
}

Value* FindDescendant(Value& object, std::string_view name) {
    std::vector<Value*> queue{&object};
    // Goes level by level, so a shallow match wins over a deeper one, and the object itself never
    // matches. The queue grows while it is walked, hence the index instead of an iterator.
    for (size_t i = 0; i < queue.size(); ++i) {
        if (Value* found = FindChild(*queue[i], name)) {
            return found;
        }
        if (Value* children = queue[i]->Find("children")) {
            for (Value& child : children->EditItems()) {
                queue.push_back(&child);
            }
        }
    }
    return nullptr;
}

/// The first step of the path is the nearest descendant of that name; the others are children.
Value& FindInside(Value& object, std::string_view path, const Value& blame) {
    Value* found = &object;
    for (const std::string& step : Split(path, "/")) {
        // For "Panel/Label", Panel may lie at any depth below the object, but Label must be a
        // direct child of that Panel. `found` is still the object only at the first step.
        found = found == &object ? FindDescendant(object, step) : FindChild(*found, step);
        if (!found) {
            blame.Fail("there is no object '{}' in '{}'", path, object["name"].ToString());
        }
    }
    return *found;
}

/// Drops what only steered the expansion, and the objects that were marked for removal.
void Tidy(Value& object) {
    object.Erase("slot");
    object.Erase("splice");
    object.Erase("remove");
    if (Value* children = object.Find("children")) {
        // Removal waits until the whole tree is expanded, because a `set` further out can still
        // put `remove` on an object deep inside. The mark on the outermost object is merely
        // erased, as nothing above it could drop it.
        std::erase_if(children->EditItems(), [](const Value& child) { return IsTruthy(child["remove"]); });
        for (Value& child : children->EditItems()) {
            Tidy(child);
        }
    }
}

class Expander {
public:
    explicit Expander(BakeContext& context) : context(context) {}

    Value ExpandObject(const Value& node, int depth) {
        if (depth > deepestNesting) {
            (node.Has("use") ? node["use"] : node).Fail("this includes itself");
        }
        Value object = Value::Map();
        if (const Value& name = node["use"]; !name.IsNull()) {
            // A part is preferred to a template of the same name.
            const Source* source = context.TryFind("part", name.ToString());
            source = source ? source : context.TryFind("template", name.ToString());
            if (!source) {
                name.Fail("there is no part or template named '{}'", name.ToString());
            }
            object = ExpandObject(Filled(source->body, node["with"]), depth + 1);
            // Looks at the source's own body, not at the expanded object: a template that uses
            // another without naming itself gets its own name, not the one it would inherit. The
            // node can still replace it in Overlay.
            if (!source->body.Has("name")) {
                object.Set("name", source->name);
            }
        }
        object.origin = node.origin;
        Overlay(object, node, depth);
        return object;
    }

private:
    void Overlay(Value& object, Value node, int depth) {
        // Comes before anything else reads the node, so that whatever the generators put into it
        // is overlaid like authored content. `node` is a copy for that reason.
        Generate(node);
        // Read first: the children go into the slot of what is being used, not into one that this node declares.
        const Value slot = object["slot"];
        for (const auto& [key, value] : node.Entries()) {
            if (Contains(std::array{"use", "with", "set", "if", "repeat", "as", "generate", "children"}, key)) {
                continue;
            }
            // `false` under a key with a capital takes the whole entry away: "Image: false" erases
            // Image, while "visible: false" is stored as a plain value. The cast is needed because
            // std::isupper is undefined for negative characters.
            if (value == Value(false) && std::isupper(static_cast<unsigned char>(key[0]))) {
                object.Erase(key);
            } else if (Value* existing = object.Find(key)) {
                Merge(*existing, value);
            } else {
                object.Set(key, value);
            }
        }

        Value::List children;
        ExpandChildren(node["children"], children, depth + 1);
        if (!children.empty()) {
            // The slot is looked up only when there are children to put in it, and after the
            // merge, so its name must fit the object as it is now. New children go behind those
            // that are already there.
            Value& parent = slot.IsNull() ? object : FindInside(object, slot.ToString(), slot);
            Value& list = parent.Has("children") ? *parent.Find("children") : parent.Set("children", {});
            std::move(children.begin(), children.end(), std::back_inserter(list.EditItems()));
        }
        // Comes last, so that a path can also reach the children just added. The overrides go
        // through Overlay themselves and may bring children, generators and a `set` of their own.
        for (const auto& [path, overrides] : node["set"].Entries()) {
            Overlay(FindInside(object, path, overrides), overrides, depth + 1);
        }
    }

    void Generate(Value& node) {
        // A copy, because a generator may change the node while the requests are being walked.
        const Value requests = node["generate"];
        for (const auto& [key, arguments] : requests.Entries()) {
            // Only the word before the first space names the generator, so the rest of the key can
            // tell two requests to the same generator apart.
            const auto generator = Bakers::Get().generators.find(key.substr(0, key.find(' ')));
            if (generator == Bakers::Get().generators.end()) {
                arguments.Fail("unknown generator '{}'", key);
            }
            generator->second(arguments, node, context);
        }
    }

    void ExpandChildren(const Value& nodes, Value::List& children, int depth) {
        for (const Value& node : nodes.Items()) {
            try {
                if (node.IsMap()) {
                    ExpandChild(node, children, depth);
                } else {
                    // A list within the list is flattened into the same children.
                    ExpandChildren(node, children, depth);
                }
            } catch (const Error& error) {
                // Caught for each child, so one mistake costs that child and its siblings are
                // still expanded. If a repeat fails halfway, the copies made before stay.
                context.problems.emplace_back(error.what());
            }
        }
    }

    void ExpandChild(const Value& node, Value::List& children, int depth) {
        // `repeat` is handled before `if`, so the condition is filled in and judged anew for each
        // copy.
        if (node.Has("repeat")) {
            Repeat(node, children, depth);
        } else if (!node.Has("if") || IsTruthy(node["if"])) {
            Value object = ExpandObject(node, depth);
            // A spliced object gives way to its own children, and its other entries are dropped.
            // The mark is read after expansion, so the template that is used can carry it.
            if (IsTruthy(object["splice"])) {
                const Value::List& spliced = object["children"].Items();
                children.insert(children.end(), spliced.begin(), spliced.end());
            } else {
                children.push_back(std::move(object));
            }
        }
    }

    void Repeat(Value node, Value::List& children, int depth) {
        const Value over = node["repeat"];
        const Value name = node["as"];
        // Without this, ExpandChild would come back here for each copy without end.
        node.Erase("repeat");
        for (int i = 0; i < (over.IsNumber() ? over.Int() : Count(over.Items())); ++i) {
            const Value item = over.IsNumber() ? Value(i) : over[i];
            // The number 3 gives 0, 1 and 2 as both `i` and `item`. With `as` there is only the
            // one name and no index. An outer loop fills in its whole subtree before an inner one
            // runs, so an inner loop needs a name of its own through `as`.
            const Parameters loop =
                name.IsNull() ? Parameters{{"i", i}, {"item", item}} : Parameters{{name.Text(), item}};
            ExpandChild(Substitute(node, loop), children, depth);
        }
    }

    BakeContext& context;
};

Value ExpandBody(const Source& source, const Value& given, BakeContext& context, int depth) {
    if (!source.body.IsMap()) {
        return source.body;
    }
    Value own = Filled(source.body, given);
    if (!own.Has("use")) {
        return own;
    }
    if (depth > deepestNesting) {
        own.Fail("this includes itself");
    }
    Value body = ExpandBody(context.Find(source.kind, own["use"]), own["with"], context, depth + 1);
    // Erased so that the merged body does not still ask for what has just been worked in; `with`
    // had to be read before this.
    own.Erase("use");
    own.Erase("with");
    Merge(body, own);
    body.origin = own.origin;
    return body;
}

void BakeTemplate(const Source& source, BakeContext& context) {
    context.EmitTemplate(source.name, source.body);
}

void BakeScene(const Source& source, BakeContext& context) {
    Value tree = source.body;
    // `index` only says where the scene comes in the order and is no part of the tree.
    tree.Erase("index");
    context.Emit("Scene", source.name, ExpandTree(tree, context));

    // Each scene is baked on its own, so the one with index 0 writes the shared list.
    if (source.body.Require("index").Int() == 0) {
        Value::List order(context.All("scene").size());
        for (const Source* scene : context.All("scene")) {
            const size_t index = scene->body.Require("index").Int();
            // An index past the number of scenes makes the list longer and leaves the gap null:
            // indexes 0, 1 and 3 start with three places and end with four, the third of them
            // empty.
            order.resize(std::max(order.size(), index + 1));
            if (!order[index].IsNull()) {
                scene->body["index"].Fail("the scene {} has this index too", order[index].Text());
            }
            order[index] = scene->name;
        }
        context.Emit("List", "Scene Order", order);
    }
}

void BakeText(const Source& source, BakeContext& context) {
    context.Emit("TextAsset", source.name, Value::Map{{"text", source.body}});
}

}  // namespace

Value ExpandTree(const Value& tree, BakeContext& context) {
    // Nothing is given here, so the tree's own parameters take their defaults.
    Value object = Expander(context).ExpandObject(Filled(tree, {}), 0);
    Tidy(object);
    return object;
}

Value ExpandBody(const Source& source, const Value& given, BakeContext& context) {
    return ExpandBody(source, given, context, 0);
}

REGISTER_BAKER("template", BakeTemplate);
REGISTER_BAKER("scene", BakeScene);
REGISTER_BAKER("text", BakeText);
REGISTER_INCLUDED_KIND("part");
