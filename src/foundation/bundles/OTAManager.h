#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/assets/Bundle.h"
#include "engine/scene/Component.h"
#include "foundation/logging/DebugLogging.h"

/// Owns the ten asset bundles. Its object outlives scenes, so scene changes run on it too.
class OTAManager final : public Component {
public:
    /// A member's name is also its file's.
    NESTED_ENUM(BundleTypes, characters, jungle, city, desert, snow, other, fx, okits, menu, gameplay);
    static constexpr auto BundleTypeNONE = static_cast<BundleTypes>(-1);

    /// An asset that is ready a frame after it was asked for.
    template <class T>
    struct AssetRequest {
        bool done = false;
        Ref<T> asset;  ///< Absent when the bundle has none.
    };

    static void Describe(Schema<OTAManager>& schema);

    /// Starts loading the bundles that start-up needs.
    void Init();
    /// Starts loading the rest: the current area's bundle and those of no area.
    void FinishLoading();

    /// By the last part of `path`. Raises an error when it cannot be had.
    template <class T>
    static Ref<T> LoadAsset(std::string_view path, BundleTypes bundle) {
        return static_cast<T*>(LoadAsset(path, bundle, Wanted::Of<T>()));
    }

    template <class T>
    std::shared_ptr<AssetRequest<T>> LoadAssetAsync(std::string_view path, BundleTypes bundle) {
        const auto request = std::make_shared<AssetRequest<T>>();
        After(NextFrame(), [request, name = AssetName(path), source = LiveBundle(bundle)] {
            request->done = true;
            request->asset = source->template Load<T>(name);
        });
        return request;
    }

    static bool IsAreaBundle(BundleTypes bundle) {
        return bundle >= BundleTypes::jungle && bundle <= BundleTypes::snow;
    }
    static bool IsBundleLoaded(BundleTypes bundle);
    void EnsureBundleIsLoaded(BundleTypes bundle);
    /// Calls `onComplete` whether or not the file could be loaded. Start it on the manager.
    Sequence LoadAssetBundleGameplay(BundleTypes bundle, std::function<void()> onComplete);
    void UnloadAssetBundleGameplay(BundleTypes bundle);
    static void UpdateBundleInDictionary(Ref<Bundle> bundle, BundleTypes type);

    static inline Ref<OTAManager> instance;
    static inline bool hasDownloadedOTA = false;  ///< The remaining bundles are all loaded.
    bool initialLoaded = false;                   ///< The start-up pass has ended, well or not.
    std::string failedFile;                       ///< The last bundle file that was missing or damaged.

private:
    static Entity* LoadAsset(std::string_view path, BundleTypes bundle, Wanted wanted);
    static std::string AssetName(std::string_view path);
    static Ref<Bundle> LiveBundle(BundleTypes bundle);
    static std::string PathOf(BundleTypes bundle);

    void OnCreate() override;
    Sequence ProcessOTA();
    Sequence LoadRemainingBundles();
    BundleTypes StoredAreaBundle() const;
    Sequence LoadStreamingAssetBundle(BundleTypes bundle);
    Sequence LoadResourcesWithProgress(std::shared_ptr<BundleRequest> request, std::string message);
    void ReportMissing(BundleTypes bundle);

    /// An entry outlives its bundle's unloading, so that the two passes do not bring the bundle back.
    static inline std::map<BundleTypes, Ref<Bundle>> assetBundles;

    std::vector<BundleTypes> loadedOnStart;
    float initialDelay = 0.5f;  ///< Game seconds before each pass.
    SequenceHandle startUpPass, remainingPass;
    DebugLogging logging{DebugLogging::DebugTypes::Console};
};
