/*
 * Checks the baked assets by loading them from memory. `Check` listens to the log, to loaded
 * components and to named assets, then opens the bundles, builds their products and runs the
 * registered checks, so anything logged as an error ends up in `problems`. The variables below are
 * shared by these steps: `blame` must be set before each step that can fail, and loaded components
 * wait in `unchecked` until their product is complete.
 */
#include "bake/Bakery.h"
#include "bake/OpenedBundle.h"
#include "engine/assets/Asset.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/TreeBuilder.h"
#include "engine/scene/TypeInfo.h"

namespace {

// Keeps its own place, because `blame` may have moved on by the time the component is checked.
struct LoadedComponent {
    Ref<Component> component;
    std::string where;
};

std::vector<LoadedComponent> unchecked;
std::map<std::string, Ref<Bundle>> opened;
/// The place to blame for a problem that does not name one.
std::string blame;

// Takes one name or a list, nested or not. An empty name passes as no reference; a missing asset
// is logged, which `Check` turns into a problem.
void RequireAssets(std::string_view type, const Value& names) {
    if (names.IsList()) {
        for (const Value& name : names.Items()) {
            RequireAssets(type, name);
        }
    } else if (!names.ToString().empty() && !Bundle::AnyContains(names.ToString(), type)) {
        Log::Error("{}there is no {} named '{}'", names.Where(), type, names.ToString());
    }
}

void CheckLoadedComponents() {
    // A component's `Check` may load more components, which would grow the list during the walk.
    // So each round takes the whole list away, and the loop runs until no new ones turn up.
    while (!unchecked.empty()) {
        for (const LoadedComponent& loaded : std::exchange(unchecked, {})) {
            blame = loaded.where;
            Guarded([&] { loaded.component->Check(); });
        }
    }
}

}  // namespace

Ref<Bundle> OpenedBundle(const std::string& name) {
    return opened[name];
}

void Bakery::Open(const std::string& bundle) const {
    std::vector<Bundle::Document> documents;
    for (const BakedAsset& product : products) {
        if (product.bundle == bundle) {
            documents.push_back({product.type, product.name, product.document});
        }
    }
    opened[bundle] = Bundle::FromDocuments(bundle, std::move(documents));
    // Runs for either bundle, so `Resources` gets the first one alone and then both once the
    // second is open.
    if (bundle == "resources" || bundle == "scenes") {
        Resources::Use(opened["resources"], opened["scenes"]);
    }
}

void Bakery::Check(const BundlePlan& plan) {
    Log::Written().Subscribe(this, [this](LogKind kind, std::string_view text) {
        if (kind >= LogKind::Error) {
            Report(blame, text);
        }
    });
    TreeBuilder::componentLoaded.Subscribe(this, [this](Component& component, const Value& fields) {
        usedComponents.insert(component.Type()->name);
        // Fields without a file cannot name their place, so the product being loaded is blamed.
        unchecked.push_back({component, fields.origin.file ? fields.Where() : blame});
    });
    TypeInfo::AssetNamed().Subscribe(this, RequireAssets);

    CheckNames(plan);
    // All of these are opened before the first is checked, since they may refer to one another.
    for (const std::string& bundle : plan.AlwaysOpen()) {
        Open(bundle);
    }
    for (const std::string& bundle : plan.AlwaysOpen()) {
        CheckBundle(bundle);
    }
    // One at a time, so that a reference into another exclusive bundle is not met by accident.
    // They are opened again below, together, for the registered checks.
    for (const std::string& bundle : plan.exclusive) {
        Open(bundle);
        CheckBundle(bundle);
        opened[bundle]->Unload();
    }
    for (const std::string& bundle : plan.exclusive) {
        Open(bundle);
    }
    for (const auto& [name, check] : Bakers::Get().checks) {
        blame = name + ": ";
        Guarded(check);
    }

    // Lets go of components that the registered checks loaded before their bundles are unloaded.
    unchecked.clear();
    Bundle::UnloadAll();
    Log::Written().Unsubscribe(this);
    TreeBuilder::componentLoaded.Unsubscribe(this);
    TypeInfo::AssetNamed().Unsubscribe(this);
}

void Bakery::CheckNames(const BundlePlan& plan) {
    std::map<std::string, const BakedAsset*> taken;
    const std::vector<std::string> bundles = plan.All();
    for (const BakedAsset& product : products) {
        const std::string where = product.document.Where();
        if (!Contains(bundles, product.bundle)) {
            Report(where, fmt::format("there is no bundle named '{}'", product.bundle));
        }
        // A name must be one of a kind in its bundle, and for its type among the bundles that are open together.
        const std::string company = Contains(plan.exclusive, product.bundle) ? product.bundle : "";
        // "hero" of type "Sprite" in the exclusive bundle "cave" takes "cave/hero" and "cave
        // Sprite/hero". In a shared bundle "common" it takes "common/hero" and " Sprite/hero", so
        // it clashes with the same name and type in any other bundle that is not exclusive.
        for (const std::string& scope : {product.bundle, company + " " + product.type}) {
            const auto [entry, fresh] = taken.emplace(scope + "/" + product.name, &product);
            if (!fresh) {
                Report(where, fmt::format("there are two assets named '{}'; see also {}", product.name,
                                          entry->second->document.Where()));
            }
        }
    }
}

void Bakery::CheckBundle(const std::string& name) {
    Bundle& bundle = *opened[name];
    for (const BakedAsset& product : products) {
        if (product.bundle != name) {
            continue;
        }
        blame = product.document.Where();
        // Declared outside the lambda so that the scene is still alive when its components are
        // checked below.
        std::unique_ptr<Object> scene;
        Guarded([&] {
            if (product.type == "Scene") {
                TreeBuilder builder;
                scene = builder.Build(product.document);
                builder.LoadFields(&bundle);
            } else if (const Ref<Asset> asset = bundle.Load<Entity>(product.name).As<Asset>()) {
                asset->Check();
            }
        });
        CheckLoadedComponents();
    }
}

std::vector<std::string> Bakery::UnusedComponents() const {
    std::vector<std::string> unused;
    for (const TypeInfo* type : TypeInfo::All()) {
        // Makes an instance to learn whether the type is a component, but only of types that can
        // be created and were not seen in use.
        if (type->create && !usedComponents.contains(type->name) && dynamic_cast<Component*>(type->create().get())) {
            unused.push_back(type->name);
        }
    }
    return unused;
}
