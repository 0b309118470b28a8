/*
 * Fills the shared bundle references that lookups read; Use replaces both but leaves the folder as
 * it was.
 */
#include "engine/assets/Resources.h"

void Resources::Open(const std::string& contentFolder) {
    folder = contentFolder;
    const Ref<Bundle> resourceBundle = Bundle::Open(folder + "/resources");
    Use(resourceBundle, Bundle::Open(folder + "/scenes"));
}

void Resources::Use(Ref<Bundle> resourceBundle, Ref<Bundle> sceneBundle) {
    resources = resourceBundle;
    scenes = sceneBundle;
}
