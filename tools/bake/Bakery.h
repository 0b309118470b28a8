#pragma once

#include <filesystem>
#include <functional>

#include "bake/SourceLibrary.h"

/// Which bundles there are, from bundles.yaml.
struct BundlePlan {
    static BundlePlan Read(const std::filesystem::path& contentFolder);

    /// Those that are always open, the resources and the scenes included.
    std::vector<std::string> AlwaysOpen() const;
    std::vector<std::string> All() const;
    /// Where a bundle's file goes, inside the folder of baked content.
    std::filesystem::path FileOf(const std::string& bundle) const;

    std::string platformFolder;
    std::vector<std::string> shared;     ///< Any asset may refer to these.
    std::vector<std::string> exclusive;  ///< Loaded one at a time, so only their own assets may refer to them.
};

/// Turns sources into assets, checks them by loading them as the game would, and writes them out.
class Bakery {
public:
    /// Without a cache folder nothing is kept between runs.
    explicit Bakery(const SourceLibrary& library, std::filesystem::path cacheFolder = {});

    /// `onProgress` hears how many sources are done, from any thread.
    void Bake(const std::function<void(size_t)>& onProgress = {});
    void Check(const BundlePlan& plan);
    /// Opens the baked assets of a bundle as they are, in memory.
    void Open(const std::string& bundle) const;
    void Write(const BundlePlan& plan, const std::filesystem::path& folder) const;

    /// After `Check`: the component classes that no scene or template uses.
    std::vector<std::string> UnusedComponents() const;

    std::string only;  ///< When set, `Bake` leaves out the sources of every other bundle.
    std::vector<BakedAsset> products;
    std::vector<std::string> problems;

private:
    void BakeSource(const Source& source, BakeContext& context) const;
    void BakeThroughCache(const Source& source, const Bakers::Kind& kind, BakeContext& context) const;
    void CheckNames(const BundlePlan& plan);
    void CheckBundle(const std::string& bundle);
    void Report(const std::string& where, std::string_view reason);

    const SourceLibrary& library;
    std::filesystem::path cacheFolder;
    std::map<std::string, uint64_t, std::less<>> codeHashes;  ///< By kind.
    std::set<std::string> usedComponents;
};
