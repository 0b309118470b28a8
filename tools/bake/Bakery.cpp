/*
 * Bakes the sources in parallel, each into a context of its own, then gathers products and
 * problems in source order, so that thread timing does not change the outcome. Kinds that list
 * their code go through a cache of two files: one holds what the last bake looked up, and the
 * fingerprint of those lookups names the other, which holds the products. `Write` packs whatever
 * `Bake` left in `products` into one archive per bundle.
 */
#include "bake/Bakery.h"

#include "bake/Files.h"
#include "bake/Parallel.h"
#include "bake/Templates.h"
#include "bake/Yaml.h"
#include "engine/assets/Archive.h"
#include "engine/core/Strings.h"
#include "engine/scene/TypeInfo.h"

namespace fs = std::filesystem;

namespace {

// Chains the contents of all files into one hash, so their order matters; `FilesAt` sorts them to
// keep it stable. File names are not hashed.
uint64_t HashCode(const std::vector<std::string>& places) {
    uint64_t hash = HashText("");
    for (const std::string& place : places) {
        for (const fs::path& file : FilesAt(ProjectFolder() / place)) {
            hash = HashText(ReadFile(file), hash);
        }
    }
    return hash;
}

// A view only: `bytes` must outlive it. The temporaries passed in below last until the end of the
// `WriteFile` statement.
std::string_view AsText(const Value::Bytes& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Gives null when there is no such file, which `BakeThroughCache` takes as a miss.
Value ReadCacheFile(const fs::path& path) {
    if (!fs::exists(path)) {
        return {};
    }
    const std::string bytes = ReadFile(path);
    return Value::FromMessagePack({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
}

}  // namespace

BundlePlan BundlePlan::Read(const fs::path& contentFolder) {
    const Value plan = ParseYaml(ReadFile(contentFolder / "bundles.yaml"), "bundles.yaml");
    plan.AllowOnly({"platformFolder", "shared", "exclusive"});
    return {plan.Require("platformFolder").Text(), plan["shared"].As<std::vector<std::string>>(),
            plan["exclusive"].As<std::vector<std::string>>()};
}

std::vector<std::string> BundlePlan::AlwaysOpen() const {
    std::vector<std::string> names{"resources", "scenes"};
    names.insert(names.end(), shared.begin(), shared.end());
    return names;
}

std::vector<std::string> BundlePlan::All() const {
    std::vector<std::string> names = AlwaysOpen();
    names.insert(names.end(), exclusive.begin(), exclusive.end());
    return names;
}

// "resources" and "scenes" are in neither list, so they land at the top of the folder and the rest
// inside `platformFolder`.
fs::path BundlePlan::FileOf(const std::string& bundle) const {
    return Contains(shared, bundle) || Contains(exclusive, bundle) ? fs::path(platformFolder) / bundle
                                                                   : fs::path(bundle);
}

// Starts from the problems of the library, so those are listed before any from the bake.
Bakery::Bakery(const SourceLibrary& library, fs::path cacheFolder)
    : problems(library.problems), library(library), cacheFolder(std::move(cacheFolder)) {}

void Bakery::Bake(const std::function<void(size_t)>& onProgress) {
    // Filled before the workers start, because they read it without a lock. Without a cache folder
    // it stays empty, and `BakeSource` then bakes every kind directly.
    for (const auto& [name, kind] : Bakers::Get().kinds) {
        if (!cacheFolder.empty() && !kind.code.empty()) {
            codeHashes[name] = HashCode(kind.code);
        }
    }
    const std::deque<Source>& sources = library.Sources();
    std::vector<BakeContext> contexts;
    // Context i belongs to source i alone, so the workers need no lock for products and problems.
    for (const Source& source : sources) {
        contexts.emplace_back(library, source.bundle);
    }
    std::atomic<size_t> done = 0;
    InParallel(sources.size(), [&](size_t i) {
        // An exception ends only its own source: it becomes a problem there, and the others go on.
        try {
            BakeSource(sources[i], contexts[i]);
        } catch (const std::exception& error) {
            contexts[i].problems.emplace_back(error.what());
        }
        if (onProgress) {
            onProgress(++done);
        }
    });
    for (size_t i = 0; i < sources.size(); ++i) {
        for (const std::string& problem : contexts[i].problems) {
            Report(sources[i].body.Where(), problem);
        }
        for (BakedAsset& product : contexts[i].products) {
            // Later reports take their place from the document, so it must point back at the
            // source.
            product.document.origin = sources[i].body.origin;
            products.push_back(std::move(product));
        }
    }
}

void Bakery::BakeSource(const Source& source, BakeContext& context) const {
    const auto found = Bakers::Get().kinds.find(source.kind);
    // Tested before the skips below, so an unknown kind is reported even for an abstract source or
    // one outside `only`.
    if (found == Bakers::Get().kinds.end() && !TypeInfo::Find(source.kind)) {
        source.body.Fail("unknown kind '{}'", source.kind);
    }
    // The body of a text source is no map, so `IsMap` has to come before `Get`.
    if ((source.body.IsMap() && source.body.Get("abstract", false)) || (!only.empty() && source.bundle != only)) {
        return;
    }
    // An asset class is a plain kind by its own name.
    const Bakers::Kind kind = found == Bakers::Get().kinds.end() ? Bakers::Kind{nullptr, source.kind} : found->second;
    // A kind with neither a function nor an asset type matches no branch and emits nothing.
    if (codeHashes.contains(source.kind)) {
        BakeThroughCache(source, kind, context);
    } else if (kind.bake) {
        kind.bake(source, context);
    } else if (!kind.assetType.empty()) {
        context.Emit(kind.assetType, source.name, ExpandBody(source, {}, context));
    }
}

void Bakery::BakeThroughCache(const Source& source, const Bakers::Kind& kind, BakeContext& context) const {
    // The source and the code name the list of what was looked up; what that finds today names the result.
    const std::string key = fmt::format("{:016x}", source.hash ^ codeHashes.at(source.kind));
    const auto resultFile = [&](const std::set<std::string>& queries) {
        return cacheFolder / fmt::format("{}-{:016x}", key, library.Fingerprint(queries));
    };
    const auto asked = ReadCacheFile(cacheFolder / key).As<std::vector<std::string>>();
    if (Value kept = ReadCacheFile(resultFile({asked.begin(), asked.end()})); !kept.IsNull()) {
        for (Value& product : kept.EditItems()) {
            // The positions follow the list built below: bundle, type, name, document.
            context.products.push_back(
                {product[0].Text(), product[1].Text(), product[2].Text(), std::move(product.EditItems()[3])});
        }
        return;
    }

    kind.bake(source, context);
    // A bake with problems is not kept, so the next run bakes it again and reports them again.
    if (context.problems.empty()) {
        Value result = Value::List();
        for (const BakedAsset& product : context.products) {
            result.Add(Value::List{product.bundle, product.type, product.name, product.document});
        }
        // The result goes first. If the run stops between the two writes, no new list of queries
        // exists that leads to a result that was never written.
        WriteFile(resultFile(context.queries), AsText(result.ToMessagePack()));
        const Value queries = Value::List(context.queries.begin(), context.queries.end());
        WriteFile(cacheFolder / key, AsText(queries.ToMessagePack()));
    }
}

// Each worker has its own archive and its own slot in `failures`. The first failure in bundle
// order is thrown once all have finished, so one bad bundle does not keep the others from being
// written.
void Bakery::Write(const BundlePlan& plan, const fs::path& folder) const {
    const std::vector<std::string> bundles = plan.All();
    std::vector<std::string> failures(bundles.size());
    fs::create_directories(folder / plan.platformFolder);
    InParallel(bundles.size(), [&](size_t i) {
        std::vector<Archive::Entry> entries{{"Text/Bundle Name", Value(bundles[i]).ToMessagePack()}};
        std::set<std::string_view> written;
        for (const BakedAsset& product : products) {
            // The first product of a name wins within a bundle, whatever its type. The set holds
            // views into `products`, which must not change meanwhile.
            if (product.bundle == bundles[i] && written.insert(product.name).second) {
                entries.push_back({product.type + "/" + product.name, product.document.ToMessagePack()});
            }
        }
        try {
            Archive::Write(folder / plan.FileOf(bundles[i]), entries);
        } catch (const Error& error) {
            failures[i] = error.what();
        }
    });
    for (const std::string& failure : failures) {
        if (!failure.empty()) {
            throw Error(failure);
        }
    }
}

// Adds `where` unless the reason already begins with a place. "menu.yaml:12: no such key" has the
// first word "menu.yaml:12:", with a dot and a closing colon, and is kept; "unknown kind 'x'" gets
// the prefix. A problem that is already listed is dropped.
void Bakery::Report(const std::string& where, std::string_view reason) {
    const std::string_view firstWord = reason.substr(0, reason.find(' '));
    const bool placed = firstWord.ends_with(':') && firstWord.find('.') != std::string_view::npos;
    std::string problem = placed ? std::string(reason) : where + std::string(reason);
    if (!Contains(problems, problem)) {
        problems.push_back(std::move(problem));
    }
}
