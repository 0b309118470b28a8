/*
 * Gives a baker its view of the other sources and collects the assets it makes. Lookups go from
 * the own bundle to all bundles and note what was asked in `queries`, which the cache later
 * replays.
 */
#include "bake/Baker.h"

#include "bake/SourceLibrary.h"
#include "bake/Templates.h"

// Built on first use, so the registering statics of other files can fill it in whatever order they
// run.
Bakers& Bakers::Get() {
    static Bakers bakers;
    return bakers;
}

const Source& BakeContext::Find(std::string_view kind, const Value& name) {
    const Source* source = TryFind(kind, name.ToString());
    if (!source) {
        name.Fail("there is no {} named '{}'", kind, name.ToString());
    }
    return *source;
}

const Source* BakeContext::TryFind(std::string_view kind, std::string_view name) {
    const Source* own = TryFindIn(bundle, kind, name);
    return own ? own : TryFindIn("", kind, name);
}

const Source* BakeContext::TryFindIn(std::string_view inBundle, std::string_view kind, std::string_view name) {
    if (name.empty()) {
        return nullptr;
    }
    // Noted before the search, so a miss counts as well: from bundle "cave", a failed `TryFind`
    // leaves both "cave/kind/name" and "/kind/name".
    queries.insert(fmt::format("{}/{}/{}", inBundle, kind, name));
    const std::vector<const Source*> found = library.Select(inBundle, kind, name);
    return found.empty() ? nullptr : found.front();
}

std::vector<const Source*> BakeContext::All(std::string_view kind) {
    queries.insert(fmt::format("/{}/", kind));
    return library.Select("", kind, "");
}

void BakeContext::Emit(std::string type, std::string name, Value document) {
    products.push_back({bundle, std::move(type), std::move(name), std::move(document)});
}

void BakeContext::EmitTemplate(std::string name, const Value& tree) {
    Value object = ExpandTree(tree, *this);
    if (!tree.Has("name")) {
        object.Set("name", name);
    }
    Emit("Object", std::move(name), std::move(object));
}
