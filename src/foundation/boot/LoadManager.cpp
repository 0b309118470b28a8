/*
 * Runs a scene change as a sequence on OTAManager: sounds stop, the tips appear, memory is freed,
 * and the scene is loaded directly or once its bundles are marked. Going from the menu to a run
 * needs three marks, for the area, gameplay and okits, and whichever comes last loads the scene.
 * menuLoaded, loadedEnvironment and environmentToLoad carry the state from one change to the next.
 */
#include "foundation/boot/LoadManager.h"

#include "engine/Engine.h"
#include "engine/platform/Device.h"
#include "foundation/core/Global.h"
#include "foundation/core/Helpers.h"
#include "services/publishing/PublishingServices.h"
#include "services/publishing/PublishingServicesController.h"
#include "track/kits/PathKitManager.h"
#include "track/pools/ObstacleManager.h"
#include "ui/framework/PanelManager.h"

using BundleTypes = OTAManager::BundleTypes;

namespace {

constexpr float tipsSeconds = 0.5f;
constexpr int lowMemoryMegabytes = 1024;

void LoadNow(const std::string& scene) {
    Breadcrumb(fmt::format("Loading {} Scene", scene));
    Scenes::Load(scene);
}

Sequence DeleteAllObjects() {
    if (ObstacleManager::instance) {
        co_await ObstacleManager::instance->ClearPools();
    }
    if (PathKitManager::instance) {
        co_await PathKitManager::instance->ClearKits();
    }
    // Tested again because other code can run while the clearing above is awaited.
    if (PathKitManager::instance) {
        co_await PathKitManager::instance->ClearMinigameKits();
    }
    co_await NextFrame();
}

Sequence FreeMemory() {
    // Pools and kits are cleared only when leaving the run scene on a device with under 1024 MB;
    // the collection below runs on every change.
    if (Device::facts.memoryMegabytes < lowMemoryMegabytes && Scenes::ActiveName() == Global::sceneNameGame) {
        Breadcrumb("Deleting objects to save memory");
        co_await DeleteAllObjects();
    }
    Helpers::GCClear();
    Breadcrumb("Finished deleting objects");
}

void StopLoopingSounds() {
    Audio::StopCategory("Music");
    // A run left from the pause screen may still have an engine or a booster humming.
    Audio::StopCategory("SFX_LoopedSounds");
}

/// The bundles that stand in for an alternate area's are needed for much else, and stay.
void UnloadIfArea(BundleTypes bundle) {
    if (OTAManager::IsAreaBundle(bundle)) {
        OTAManager::instance->UnloadAssetBundleGameplay(bundle);
    }
}

}  // namespace

void LoadManager::LoadScene(std::string sceneToLoad) {
    StopLoopingSounds();
    // The sequence takes the name by value, since it goes on after the caller has returned.
    OTAManager::instance->Start(DelayedLoadScene(std::move(sceneToLoad), false));
}

void LoadManager::LoadPrototype(std::string sceneToLoad) {
    StopLoopingSounds();
    OTAManager::instance->Start(DelayedLoadScene(std::move(sceneToLoad), true));
}

Sequence LoadManager::DelayedLoadScene(std::string sceneToLoad, bool prototype) {
    PanelManager::Instance->EnableScreen(PanelID::LoadingWithTips);
    co_await RealSeconds(tipsSeconds);
    // OTAManager sets this once its remaining bundles are in, so no scene is loaded before that.
    co_await Until([] { return OTAManager::hasDownloadedOTA; });
    Breadcrumb("Sending queued achievements");
    if (PublishingServicesController::instance) {
        PublishingServicesController::instance->SendAllQueuedAchievemnts();
    }
    co_await FreeMemory();

    // The area's flag is left alone, because its bundle can stay loaded between runs;
    // SwapEnvironment clears it when the area changes.
    hasLoadedBundleGameplay = hasLoadedBundleOkits = false;
    if (prototype) {
        LoadNow(sceneToLoad);
        menuLoaded = false;
        co_return;
    }
    const bool toRun = sceneToLoad == Global::sceneNameGame;
    // The exchange uses the flag up, so it covers one change. A prototype returns above and leaves
    // it set for the next.
    if (std::exchange(debugLoadedAll, false)) {
        LoadNow(sceneToLoad);
    } else if (!toRun) {
        ChangeToMenu(sceneToLoad);
    } else if (menuLoaded) {
        ChangeFromMenuToRun(sceneToLoad);
    } else {
        // A run started from a run, such as a restart, keeps its bundles and just loads the scene.
        LoadNow(sceneToLoad);
    }
    menuLoaded = !toRun;
}

void LoadManager::ChangeToMenu(const std::string& sceneToLoad) {
    if (Scenes::PendingName() == sceneToLoad) {
        return;
    }
    // menuLoaded alone is not enough, since it is also true in the run scene that start-up opens.
    // If the wanted scene is already showing, only the tips have to go.
    if (menuLoaded && Scenes::ActiveName() == sceneToLoad) {
        PanelManager::Instance->DisableScreen(PanelID::LoadingWithTips);
        return;
    }
    MarkBundleLoadComplete(BundleTypes::menu, sceneToLoad);
}

void LoadManager::ChangeFromMenuToRun(const std::string& sceneToLoad) {
    // Settles on an area when none was chosen: the loaded one if it is an area, otherwise jungle.
    if (!OTAManager::IsAreaBundle(environmentToLoad) && environmentToLoad != BundleTypes::menu) {
        environmentToLoad = OTAManager::IsAreaBundle(loadedEnvironment) ? loadedEnvironment : BundleTypes::jungle;
    }
    if (loadedEnvironment == BundleTypes::gameplay) {
        ForceEnvironment();
    }
    // The menu swaps areas too as the player pages through them, so ask the manager as well.
    if (loadedEnvironment == environmentToLoad && OTAManager::IsBundleLoaded(environmentToLoad)) {
        MarkBundleLoadComplete(environmentToLoad, sceneToLoad);
    } else {
        SwapEnvironment(sceneToLoad);
    }
    MarkBundleLoadComplete(BundleTypes::gameplay, sceneToLoad);
    MarkBundleLoadComplete(BundleTypes::okits, sceneToLoad);
}

// Opens both bundles at once instead of over several frames, then unloads the other areas.
// Afterwards loadedEnvironment equals environmentToLoad, so the caller needs no swap if the bundle
// opened.
void LoadManager::ForceEnvironment() {
    Log::Error("Bundle is invalid, forcing load!");
    OTAManager::instance->EnsureBundleIsLoaded(BundleTypes::gameplay);
    OTAManager::instance->EnsureBundleIsLoaded(environmentToLoad);
    for (const BundleTypes bundle : EnumValues<BundleTypes>()) {
        if (bundle != environmentToLoad) {
            UnloadIfArea(bundle);
        }
    }
    loadedEnvironment = environmentToLoad;
}

void LoadManager::SwapEnvironment(const std::string& sceneToLoad) {
    Breadcrumb(fmt::format("Unloading {}Bundle", loadedEnvironment));
    UnloadIfArea(loadedEnvironment);
    // Cleared before the load starts, so the gameplay and okits marks that follow cannot load the
    // scene ahead of the new area.
    hasLoadedBundleEnvironment = false;
    Breadcrumb(fmt::format("Loading {}Bundle", environmentToLoad));
    loadedEnvironment = environmentToLoad;
    OTAManager& bundles = *OTAManager::instance;
    // The callback holds copies, because environmentToLoad may change and the caller's string may
    // be gone before the load ends.
    bundles.Start(bundles.LoadAssetBundleGameplay(
        environmentToLoad, [bundle = environmentToLoad, sceneToLoad] { MarkBundleLoadComplete(bundle, sceneToLoad); }));
}

void LoadManager::MarkBundleLoadComplete(BundleTypes bundle, const std::string& sceneToLoad) {
    // The menu waits for no other bundle, so its mark loads the scene straight away.
    if (bundle == BundleTypes::menu) {
        LoadNow(sceneToLoad);
        return;
    }
    if (OTAManager::IsAreaBundle(bundle)) {
        hasLoadedBundleEnvironment = true;
    } else if (bundle == BundleTypes::okits) {
        hasLoadedBundleOkits = true;
    } else if (bundle == BundleTypes::gameplay) {
        hasLoadedBundleGameplay = true;
    } else {
        return;
    }
    if (hasLoadedBundleEnvironment && hasLoadedBundleOkits && hasLoadedBundleGameplay) {
        LoadNow(sceneToLoad);
    }
}
