/*
 * Loads kits by path from asset bundles and keeps the result in the reference itself, where the
 * code that builds the track finds it.
 */
#include "track/kits/KitReferences.h"

#include "engine/Engine.h"
#include "foundation/bundles/OTAManager.h"
#include "progression/environments/EnvironmentManager.h"
#include "track/kits/PathKit.h"
#include "track/kits/PathKitManager.h"

Ref<Object> PathKitWithPath::Load() {
    kitObject = OTAManager::LoadAsset<Object>(path, OTAManager::BundleTypes::gameplay);
    kit = kitObject->Get<PathKit>();
    // Children load recursively, so a kit must not contain itself at any depth. A child with no
    // path keeps a null kitObject.
    for (PathKitWithAttachIndex& child : kit->childPathKits) {
        if (!child.kit.path.empty()) {
            child.kit.Load();
        }
    }
    return kitObject;
}

Ref<Object> ArtKitWithPath::Load() {
    if (path.empty()) {
        Log::Error("Found a null path for an art kit!");
        return {};
    }
    // The area is read at load time, so currentArea must be set first.
    const auto bundle = EnvironmentManager::AreaToBundleType(PathKitManager::instance->currentArea);
    kitObject = OTAManager::LoadAsset<Object>(path, bundle);
    return kitObject;
}

void Read(const Value& value, PathKitWithPath& reference) {
    reference = {value.Text()};
}

void Read(const Value& value, ArtKitWithPath& reference) {
    reference = {value.Text()};
}
