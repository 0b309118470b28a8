/*
 * Opens the game's asset bundles from the streaming folder, keeps them by type and serves assets
 * out of them. Init loads the start-up list and sets initialLoaded; FinishLoading loads the rest,
 * with just one area, and sets hasDownloadedOTA if all went well. Later area changes come from
 * LoadManager through the gameplay load and unload calls. Failures to open a bundle end in
 * ReportMissing, while asking for an asset that cannot be had throws.
 */
#include "foundation/bundles/OTAManager.h"

#include "engine/Engine.h"
#include "engine/platform/Store.h"
#include "foundation/boot/LoadFailureNotice.h"
#include "foundation/boot/LoadManager.h"
#include "foundation/bundles/OTAUIController.h"
#include "foundation/settings/PrefKeys.h"
#include "progression/environments/EnvironmentManager.h"
#include "ui/framework/PanelManager.h"

namespace {

constexpr std::string_view platformName = "Android";
constexpr float timeOutSeconds = 10;

void ShowPleaseWait() {
    if (OTAUIController::Instance) {
        OTAUIController::Instance->SetDisplayType(OTAUIController::DisplayTypes::PleaseWait);
    }
}

void ShowTimeOut() {
    if (PanelManager::Instance && PanelManager::Instance->popupController) {
        PanelManager::Instance->popupController->PopupOrQueue(
            PopupInfo::Message(LocIDs::Error_ConnectionFailed_Title, LocIDs::Error_ConnectionFailed_Desc));
    }
}

}  // namespace

void OTAManager::Describe(Schema<OTAManager>& schema) {
    schema.Field("loadedOnStart", &OTAManager::loadedOnStart).Field("initialDelay", &OTAManager::initialDelay);
}

REGISTER_TYPE(OTAManager);

void OTAManager::OnCreate() {
    // Only an object without a parent is kept across scenes here.
    if (ClaimInstance(instance) && !Owner()->Parent()) {
        Owner()->KeepAcrossScenes();
    }
}

void OTAManager::Init() {
    if (!initialLoaded && !startUpPass) {
        startUpPass = Start(ProcessOTA());
    }
}

void OTAManager::FinishLoading() {
    // Both the loading screen and the menu call this, so a pass that has begun is not started
    // twice.
    if (!hasDownloadedOTA && !remainingPass) {
        remainingPass = Start(LoadRemainingBundles());
    }
}

Sequence OTAManager::ProcessOTA() {
    co_await Seconds(initialDelay);
    logging.Log("Loading initial bundles from streaming assets");
    for (const BundleTypes type : loadedOnStart) {
        if (assetBundles.contains(type)) {
            continue;
        }
        co_await LoadStreamingAssetBundle(type);
        if (!IsBundleLoaded(type)) {
            break;
        }
    }
    // Set even if a bundle failed, so that the loading screen stops waiting; it then looks at
    // failedFile.
    initialLoaded = true;
    ShowPleaseWait();
}

Sequence OTAManager::LoadRemainingBundles() {
    co_await Seconds(initialDelay);
    logging.Log("Loading from streaming assets");
    const BundleTypes areaBundle = StoredAreaBundle();
    // With both set to the stored area, the first run from the menu finds its bundle in place and
    // needs no swap.
    LoadManager::loadedEnvironment = LoadManager::environmentToLoad = areaBundle;
    bool allLoaded = true;
    for (const BundleTypes type : EnumValues<BundleTypes>()) {
        // Skips what the start-up pass already loaded, and the areas the player is not in.
        if (assetBundles.contains(type) || (IsAreaBundle(type) && type != areaBundle)) {
            continue;
        }
        co_await LoadStreamingAssetBundle(type);
        if (!IsBundleLoaded(type)) {
            allLoaded = false;
            break;
        }
    }
    hasDownloadedOTA = allLoaded;
    ShowPleaseWait();
}

OTAManager::BundleTypes OTAManager::StoredAreaBundle() const {
    // The cache's first full write stores a 0 for every key that is still unset.
    const int level = std::max(Store::GetInt(EnumName(PlayerPrefInts::CurrentLevel)), 1);
    // Levels count from 1 and areas from 0, so a stored 0 or 1 gives area 0, and a stored 3 gives
    // area 2.
    const BundleTypes bundle = EnvironmentManager::AreaToBundleType(static_cast<KitArea>(level - 1));
    if (IsAreaBundle(bundle)) {
        return bundle;
    }
    logging.LogError("Something went wrong when loading asset bundles, environment not valid!");
    return BundleTypes::jungle;
}

Sequence OTAManager::LoadAssetBundleGameplay(BundleTypes bundle, std::function<void()> onComplete) {
    if (!IsBundleLoaded(bundle)) {
        co_await LoadStreamingAssetBundle(bundle);
    }
    // Called whether or not the bundle opened; a failure has been reported by then.
    if (onComplete) {
        onComplete();
    }
}

Sequence OTAManager::LoadStreamingAssetBundle(BundleTypes bundle) {
    logging.Log(fmt::format("Loading {} asset bundle", bundle));
    const std::shared_ptr<BundleRequest> request = Bundle::OpenAsync(PathOf(bundle));
    co_await LoadResourcesWithProgress(request, fmt::format("LOADING {}...", ToUpper(EnumName(bundle))));
    // A request that is not done here has timed out; one that is done without a bundle has failed.
    if (!request->done || !request->bundle) {
        logging.LogWarning(request->error);
        ReportMissing(bundle);
    } else if (IsBundleLoaded(bundle)) {
        // Another load got there first, and its assets may be in use by now.
        request->bundle->Unload();
    } else {
        logging.Log("Loaded streaming assets bundle " + PathOf(bundle));
        UpdateBundleInDictionary(request->bundle, bundle);
        logging.Log(fmt::format("Finished loading {}", bundle));
    }
}

// Returns when the request is done or has stalled, so the caller must check which. The limit
// counts from the last change in progress, not from the start: a slow load that keeps moving may
// take minutes, while one stuck at 40% is given up after ten seconds.
Sequence OTAManager::LoadResourcesWithProgress(std::shared_ptr<BundleRequest> request, std::string message) {
    float lastProgress = 0;
    float lastProgressTime = Time::Now();
    while (!request->done) {
        const float progress = request->progress;
        if (OTAUIController::Instance) {
            OTAUIController::Instance->ShowOTAProgress(message, progress,
                                                       fmt::format("{}%", FloorToInt(progress * 100)));
        }
        if (progress != lastProgress) {
            lastProgress = progress;
            lastProgressTime = Time::Now();
        }
        if (Time::Now() - lastProgressTime > timeOutSeconds) {
            logging.LogError("Async loading timed out");
            ShowTimeOut();
            co_return;
        }
        co_await NextFrame();
    }
}

// Blocks until the bundle is open, for callers that cannot wait over frames. A failure is reported
// just as in the asynchronous load.
void OTAManager::EnsureBundleIsLoaded(BundleTypes bundle) {
    if (IsBundleLoaded(bundle)) {
        return;
    }
    const std::string path = PathOf(bundle);
    try {
        UpdateBundleInDictionary(Bundle::Open(path), bundle);
    } catch (const Error& error) {
        logging.LogWarning(error.what());
        ReportMissing(bundle);
        return;
    }
    logging.Log("Loaded streaming assets bundle " + path);
    logging.Log("Finished loading " + path);
}

void OTAManager::ReportMissing(BundleTypes bundle) {
    // Holds the latest failure, while the notice on screen keeps showing the first.
    failedFile = fmt::format("{}/{}", platformName, bundle);
    logging.LogError("Missing streaming assets bundle at path: " + PathOf(bundle));
    LoadFailureNotice::Show(LocIDs::Load_Failed_Bundle, failedFile);
}

void OTAManager::UnloadAssetBundleGameplay(BundleTypes bundle) {
    logging.Log("Unloading bundle!");
    if (IsBundleLoaded(bundle)) {
        // The entry stays in the map, so its key is still found. Whether the bundle can be used is
        // read from the Ref, which is why IsBundleLoaded tests both.
        assetBundles[bundle]->Unload();
    }
}

void OTAManager::UpdateBundleInDictionary(Ref<Bundle> bundle, BundleTypes type) {
    Ref<Bundle>& entry = assetBundles[type];
    // A bundle that replaces another unloads the old one; storing the same bundle again must not
    // unload it.
    if (entry && entry != bundle) {
        entry->Unload();
    }
    entry = bundle;
}

bool OTAManager::IsBundleLoaded(BundleTypes bundle) {
    const auto entry = assetBundles.find(bundle);
    return entry != assetBundles.end() && entry->second;
}

// Gives the asset or throws, so callers get no null. Only the last part of the path is looked up,
// which means that two assets of one name in different folders cannot be told apart by path.
Entity* OTAManager::LoadAsset(std::string_view path, BundleTypes bundle, Wanted wanted) {
    const Ref<Bundle> source = LiveBundle(bundle);
    const std::string name = AssetName(path);
    if (!source->Contains(name)) {
        throw Error("Asset Bundle {} does not contain {}", bundle, name);
    }
    Entity* asset = source->Load(name, wanted);
    if (!asset) {
        throw Error("Could not load asset: {}", path);
    }
    return asset;
}

// The two errors separate a bundle that was never stored from one whose entry no longer holds a
// bundle.
Ref<Bundle> OTAManager::LiveBundle(BundleTypes bundle) {
    const auto entry = assetBundles.find(bundle);
    if (entry == assetBundles.end()) {
        throw Error("assetBundles {} does not exist", bundle);
    }
    if (!entry->second) {
        throw Error("Asset bundle {} is null!", bundle);
    }
    return entry->second;
}

std::string OTAManager::AssetName(std::string_view path) {
    // Splits at both kinds of slash and keeps any extension: Art/Props/Tree.png gives Tree.png. A
    // path with no parts, such as an empty one, throws.
    const std::vector<std::string> parts = SplitNonEmpty(path, "/\\");
    if (parts.empty()) {
        throw Error("splitName {} length is 0", path);
    }
    return parts.back();
}

std::string OTAManager::PathOf(BundleTypes bundle) {
    return fmt::format("{}/{}/{}", Resources::StreamingFolder(), platformName, bundle);
}
