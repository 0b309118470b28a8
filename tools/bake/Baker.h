#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Value.h"

class SourceLibrary;

/// One `<kind> <name>:` entry of a YAML file. A whole .svg or .tsv file is a source of kind "svg" or "text" whose body
/// is the file's text.
struct Source {
    std::string kind;
    std::string name;
    std::string bundle;
    Value body;
    uint64_t hash = 0;
};

/// An asset on its way into a bundle.
struct BakedAsset {
    std::string bundle;
    std::string type;  ///< A registered asset class, "Object" for a template, or "Scene".
    std::string name;
    Value document;
};

/// What a baker sees of the other sources, and where it puts its assets. Bakers run in parallel, so they must not make
/// objects, components or assets, and whatever they share needs a lock.
class BakeContext {
public:
    BakeContext(const SourceLibrary& library, std::string bundle) : library(library), bundle(std::move(bundle)) {}

    /// Looks in the current bundle first, then in all. Fails at `name`'s line when there is none.
    const Source& Find(std::string_view kind, const Value& name);
    const Source* TryFind(std::string_view kind, std::string_view name);
    const Source* TryFindIn(std::string_view inBundle, std::string_view kind, std::string_view name);
    /// Every source of a kind; of every kind when it is empty.
    std::vector<const Source*> All(std::string_view kind);

    const std::string& CurrentBundle() const { return bundle; }
    void SetCurrentBundle(std::string name) { bundle = std::move(name); }

    /// Adds an asset to the current bundle.
    void Emit(std::string type, std::string name, Value document);
    /// Adds a template, written as in content.
    void EmitTemplate(std::string name, const Value& tree);

    std::vector<BakedAsset> products;
    /// Errors that the baker got past, each beginning with its file and line.
    std::vector<std::string> problems;
    /// What was looked up, as "bundle/kind/name". A cached result holds while these give the same sources.
    std::set<std::string> queries;

private:
    const SourceLibrary& library;
    std::string bundle;
};

/// Values by parameter name.
using Parameters = std::map<std::string, Value, std::less<>>;

/// The `params` defaults of `body`, overridden by the map `given`. Fails on a name that `body` does not declare.
Parameters BindParameters(const Value& body, const Value& given);
/// A copy of `value` with each "$name", "${name}" inside a text and "=arithmetic" worked out. A name that is not in
/// `parameters` is left as it is, for a later pass.
Value Substitute(const Value& value, const Parameters& parameters);
/// Lays `over` on `base`: maps merge key by key, and anything else replaces.
void Merge(Value& base, const Value& over);

using BakeFunction = void (*)(const Source& source, BakeContext& context);
/// Runs for `generate: {name: arguments}` and adds components or `children` to `object`, written as in content.
using GenerateFunction = void (*)(const Value& arguments, Value& object, BakeContext& context);
/// Runs on the main thread once every bundle is open, and raises an error for what is wrong.
using CheckFunction = void (*)();

/// Everything that the bake knows how to do. Each source file adds its own with the macros below.
struct Bakers {
    struct Kind {
        BakeFunction bake = nullptr;
        std::string assetType = {};
        std::vector<std::string> code = {};
    };

    static Bakers& Get();

    std::map<std::string, Kind, std::less<>> kinds;
    std::map<std::string, GenerateFunction, std::less<>> generators;
    std::map<std::string, CheckFunction> checks;
};

#define BAKER_JOIN_EXPANDED(a, b) a##b
#define BAKER_JOIN(a, b) BAKER_JOIN_EXPANDED(a, b)
#define BAKER_ADD(table, name, ...)                                  \
    [[maybe_unused]] static const bool BAKER_JOIN(added, __LINE__) = \
        Bakers::Get().table.emplace(name, __VA_ARGS__).second

/// A kind that is cheap to bake.
#define REGISTER_BAKER(kind, function) BAKER_ADD(kinds, kind, Bakers::Kind{function})
/// A slow kind. Its results are kept until its sources or the listed code (files or folders of the project) change.
#define REGISTER_CACHED_BAKER(kind, function, ...) BAKER_ADD(kinds, kind, Bakers::Kind{function, "", {__VA_ARGS__}})
/// A kind whose body is the document of an asset class. It may `use` another of its kind, `with` parameters.
#define REGISTER_PLAIN_KIND(kind, assetType) BAKER_ADD(kinds, kind, Bakers::Kind{nullptr, assetType})
/// A kind that ships nothing, and is only there for others to find.
#define REGISTER_INCLUDED_KIND(kind) BAKER_ADD(kinds, kind, Bakers::Kind{})
#define REGISTER_GENERATOR(name, function) BAKER_ADD(generators, name, function)
#define REGISTER_CHECK(name, function) BAKER_ADD(checks, name, function)
