#include "devtools/prototypes/AreaArt.h"

#include "engine/Engine.h"
#include "foundation/boot/LoadManager.h"

void AreaArt::Describe(Schema<AreaArt>& schema) {
    schema.Field("bundle", &AreaArt::bundle).Field("art", &AreaArt::art);
}
REGISTER_TYPE(AreaArt);

void AreaArt::OnCreate() {
    OTAManager& bundles = *OTAManager::instance;
    // One area is open at a time. The next run swaps out whichever the loader has on record, so keep it true.
    if (OTAManager::IsAreaBundle(bundle) && LoadManager::loadedEnvironment != bundle) {
        if (OTAManager::IsAreaBundle(LoadManager::loadedEnvironment)) {
            bundles.UnloadAssetBundleGameplay(LoadManager::loadedEnvironment);
        }
        LoadManager::loadedEnvironment = bundle;
    }
    bundles.EnsureBundleIsLoaded(bundle);
    if (const Ref<Object> original = OTAManager::LoadAsset<Object>(art, bundle)) {
        Instantiate(original, Owner());
    }
}
