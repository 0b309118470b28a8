/*
 * Keeps the list of open bundles, each an index from asset name to type and position, along with
 * the assets loaded so far. A bundle is made from documents in memory or from an archive, whose
 * entries are first read through to find damage, either at once or a stretch at each
 * UpdateRequests. An asset is made on first demand and kept in its item, so later loads give the
 * same one.
 */
#include "engine/assets/Bundle.h"

#include "engine/assets/Archive.h"
#include "engine/assets/Asset.h"
#include "engine/scene/TreeBuilder.h"
#include "engine/scene/TypeInfo.h"

namespace {

struct Opening {
    std::shared_ptr<BundleRequest> request;
    std::string path;
    std::unique_ptr<Archive> archive = {};
    size_t checked = 0;
};

std::vector<Opening> openings;

// Never freed: assets may hold graphics and sound that are gone by the time statics are destroyed.
std::vector<std::unique_ptr<Bundle>>& OpenBundles() {
    static auto* bundles = new std::vector<std::unique_ptr<Bundle>>;
    return *bundles;
}

/// Checks the next stretch of the file, and answers whether all of it is checked.
bool CheckSome(Opening& opening) {
    constexpr size_t bytesPerFrame = 2 << 20;
    if (!opening.archive) {
        opening.archive = std::make_unique<Archive>(opening.path);
    }
    const size_t count = opening.archive->EntryCount();
    // The limit is tested before each entry, so a call may overshoot it: entries of 1.5 MiB go two
    // to a call. The bytes are dropped, since reading them is itself the test.
    for (size_t bytes = 0; bytes < bytesPerFrame && opening.checked < count;) {
        bytes += opening.archive->Read(opening.checked++).size();
    }
    // The count is not zero here, because an archive without entries fails to open.
    opening.request->progress = static_cast<float>(opening.checked) / static_cast<float>(count);
    return opening.checked == count;
}

}  // namespace

Bundle::Bundle(std::string name) : name(std::move(name)) {}

Bundle::~Bundle() = default;

Ref<Bundle> Bundle::Open(const std::string& path) {
    Opening opening{std::make_shared<BundleRequest>(), path};
    while (!CheckSome(opening)) {
    }
    return Adopt(std::move(opening.archive), path);
}

std::shared_ptr<BundleRequest> Bundle::OpenAsync(const std::string& path) {
    // Nothing is read yet, so damage shows up later, in the request's `error`.
    openings.push_back({std::make_shared<BundleRequest>(), path});
    return openings.back().request;
}

void Bundle::UpdateRequests() {
    std::erase_if(openings, [](Opening& opening) {
        try {
            if (!CheckSome(opening)) {
                return false;
            }
            opening.request->bundle = Adopt(std::move(opening.archive), opening.path);
        } catch (const Error& error) {
            opening.request->error = error.what();
        }
        // Set last, so whoever sees `done` finds the bundle or the error in place. The same true
        // value removes the opening from the list.
        return opening.request->done = true;
    });
}

Ref<Bundle> Bundle::Adopt(std::unique_ptr<Archive> archive, const std::string& path) {
    // "data/ui.bundle" gives "ui.bundle". Without a slash, `npos` + 1 is 0 and the whole path is
    // kept.
    std::unique_ptr<Bundle> bundle(new Bundle(path.substr(path.rfind('/') + 1)));
    for (size_t i = 0; i < archive->EntryCount(); ++i) {
        const std::string entry = archive->EntryName(i);  // "Type/name"
        const size_t slash = entry.find('/');
        // Only the first slash splits, so "Object/ui/Menu" is "ui/Menu" of type "Object". A name
        // used twice keeps the later entry, even one of another type.
        bundle->items[entry.substr(slash + 1)] = {entry.substr(0, slash), i};
    }
    bundle->archive = std::move(archive);
    return *OpenBundles().emplace_back(std::move(bundle));
}

Ref<Bundle> Bundle::FromDocuments(std::string name, std::vector<Document> documents) {
    std::unique_ptr<Bundle> bundle(new Bundle(std::move(name)));
    for (Document& document : documents) {
        // The index is taken before the body is pushed, so it is the place that the body will get.
        bundle->items[document.name] = {document.type, bundle->documents.size()};
        bundle->documents.push_back(std::move(document.body));
    }
    return *OpenBundles().emplace_back(std::move(bundle));
}

// This destroys the bundle itself, so nothing may use it after the call.
void Bundle::Unload() {
    std::erase_if(OpenBundles(), [this](const std::unique_ptr<Bundle>& bundle) { return bundle.get() == this; });
}

void Bundle::UnloadAll() {
    openings.clear();
    OpenBundles().clear();
}

// An asset that does not suit `wanted` counts as not found, so the search goes on through the
// other bundles in the order they were opened.
Entity* Bundle::LoadFromAny(std::string_view name, Wanted wanted, Bundle* first) {
    Entity* found = first ? first->Load(name, wanted) : nullptr;
    for (size_t i = 0; !found && i < OpenBundles().size(); ++i) {
        found = OpenBundles()[i]->Load(name, wanted);
    }
    return found;
}

bool Bundle::AnyContains(std::string_view name, std::string_view type) {
    return std::any_of(OpenBundles().begin(), OpenBundles().end(), [&](const std::unique_ptr<Bundle>& bundle) {
        const auto found = bundle->items.find(name);
        return found != bundle->items.end() && found->second.type == type;
    });
}

bool Bundle::Contains(std::string_view assetName) const {
    return items.contains(assetName);
}

std::vector<std::string> Bundle::NamesOfType(std::string_view type) const {
    std::vector<std::string> names;
    for (const auto& [itemName, item] : items) {
        if (item.type == type) {
            names.push_back(itemName);
        }
    }
    return names;
}

Value Bundle::ReadDocument(std::string_view assetName) const {
    const auto found = items.find(assetName);
    if (found == items.end()) {
        throw Error("The bundle {} does not contain {}", name, assetName);
    }
    const size_t index = found->second.index;
    // A bundle has either an archive or documents, and `index` counts within that one.
    return archive ? Value::FromMessagePack(archive->Read(index)) : documents[index];
}

Entity* Bundle::Load(std::string_view assetName, Wanted wanted) {
    const auto found = items.find(assetName);
    if (found == items.end()) {
        return nullptr;
    }
    // Each is stored before its fields load, so that a circle of references comes back to it.
    Item& item = found->second;
    if (!item.loaded && item.type == "Object") {
        const Value document = ReadDocument(assetName);
        TreeBuilder builder;
        item.loaded = builder.Build(document);
        builder.LoadFields(this);
    } else if (!item.loaded) {
        const TypeInfo* type = TypeInfo::Find(item.type);
        std::unique_ptr<Entity> blank = type && type->create ? type->create() : nullptr;
        auto* asset = dynamic_cast<Asset*>(blank.get());
        // Tested on the blank asset before anything is read or stored, so an unwanted type costs
        // no loading and leaves the item empty.
        if (!asset || !wanted.In(*asset)) {
            return nullptr;
        }
        item.loaded = std::move(blank);
        asset->name = assetName;
        asset->Load(ReadDocument(assetName), {this});
    }
    return wanted.In(*item.loaded);
}
