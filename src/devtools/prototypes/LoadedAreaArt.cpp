/*
 * Dresses its owner once, on creation, from the bundle in LoadManager::loadedEnvironment: it
 * passes the area to the sky and instantiates the art as a child. If that is no loaded area
 * bundle, it logs a warning and changes nothing.
 */
#include "devtools/prototypes/LoadedAreaArt.h"

#include "engine/Engine.h"
#include "foundation/boot/LoadManager.h"
#include "progression/environments/EnvironmentManager.h"
#include "track/world/SkyboxToggle.h"

void LoadedAreaArt::Describe(Schema<LoadedAreaArt>& schema) {
    schema.Field("art", &LoadedAreaArt::art).Field("sky", &LoadedAreaArt::sky);
}
REGISTER_TYPE(LoadedAreaArt);

void LoadedAreaArt::OnCreate() {
    const OTAManager::BundleTypes bundle = LoadManager::loadedEnvironment;
    if (!OTAManager::IsAreaBundle(bundle) || !OTAManager::IsBundleLoaded(bundle)) {
        Log::Warning("No area is loaded, so {} stays bare", Owner()->name);
        return;
    }
    if (sky) {
        sky->OnAreaChanged(EnvironmentManager::BundleTypeToArea(bundle));
    }
    // Sky and art are independent, so either may be left out.
    if (!art.empty()) {
        Instantiate(OTAManager::LoadAsset<Object>(art, bundle), Owner());
    }
}
