#pragma once

#include <string>

#include "foundation/bundles/OTAManager.h"

/// Every scene change after start-up: shows the tips, frees memory, swaps the area's bundle and loads the scene.
class LoadManager {
public:
    /// Any scene but the run scene counts as the menu.
    static void LoadScene(std::string sceneToLoad);
    /// A set-piece test scene is neither the menu nor a run: it is loaded at once, and going back loads the menu.
    static void LoadPrototype(std::string sceneToLoad);
    /// Records that a bundle is ready, and loads the scene once all that it needs are.
    static void MarkBundleLoadComplete(OTAManager::BundleTypes bundle, const std::string& sceneToLoad);

    static inline bool debugLoadedAll = false;  ///< Every area is loaded: the next change leaves the bundles alone.
    static inline bool menuLoaded = true;       ///< Also true in the run scene that start-up opens as the menu.
    static inline OTAManager::BundleTypes loadedEnvironment = OTAManager::BundleTypes::characters;
    static inline OTAManager::BundleTypes environmentToLoad = OTAManager::BundleTypes::characters;

private:
    static Sequence DelayedLoadScene(std::string sceneToLoad, bool prototype);
    static void ChangeToMenu(const std::string& sceneToLoad);
    static void ChangeFromMenuToRun(const std::string& sceneToLoad);
    static void ForceEnvironment();
    static void SwapEnvironment(const std::string& sceneToLoad);

    static inline bool hasLoadedBundleGameplay = false;
    static inline bool hasLoadedBundleOkits = false;
    static inline bool hasLoadedBundleEnvironment = false;
};
