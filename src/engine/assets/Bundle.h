#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Value.h"
#include "engine/scene/Loader.h"

class Archive;
class Bundle;

/// A bundle file being read and checked over several frames.
struct BundleRequest {
    float progress = 0;
    bool done = false;
    Ref<Bundle> bundle;  ///< Absent when it failed.
    std::string error;   ///< Why, as a sentence that names the file.
};

/// A file of named assets, each decoded when it is first asked for. Names in its documents lead to its own assets
/// first, and then to those of the other open bundles.
class Bundle final : public Entity {
public:
    /// A baked asset before it is packed into a file.
    struct Document {
        std::string type;
        std::string name;
        Value body;
    };

    /// Raises an error that names the file when it is missing or damaged.
    static Ref<Bundle> Open(const std::string& path);
    static std::shared_ptr<BundleRequest> OpenAsync(const std::string& path);
    /// A bundle that is not in a file, for the bake's checks.
    static Ref<Bundle> FromDocuments(std::string name, std::vector<Document> documents);
    static void UpdateRequests();
    static void UnloadAll();

    /// Looks in `first`, then in every open bundle in the order they were opened.
    static Entity* LoadFromAny(std::string_view name, Wanted wanted, Bundle* first = nullptr);
    static bool AnyContains(std::string_view name, std::string_view type);

    ~Bundle() override;

    const std::string& Name() const { return name; }
    bool Contains(std::string_view assetName) const;
    std::vector<std::string> NamesOfType(std::string_view type) const;

    /// An asset, a template (`Object`) or a component of a template's root; absent when there is no such `T`.
    template <class T>
    Ref<T> Load(std::string_view assetName) {
        return static_cast<T*>(Load(assetName, Wanted::Of<T>()));
    }
    Entity* Load(std::string_view assetName, Wanted wanted);
    Value ReadDocument(std::string_view assetName) const;

    /// Closes the bundle. It and everything loaded from it become absent.
    void Unload();

private:
    struct Item {
        std::string type;
        size_t index = 0;
        std::unique_ptr<Entity> loaded = {};
    };

    explicit Bundle(std::string name);
    static Ref<Bundle> Adopt(std::unique_ptr<Archive> archive, const std::string& path);

    std::string name;
    std::unique_ptr<Archive> archive;
    std::vector<Value> documents;  ///< In place of the archive.
    std::map<std::string, Item, std::less<>> items;
};
