/*
 * Runs the start-up phases in order: start bundles, game data, the remaining bundles for a new
 * player, then the next scene. AdvanceUntil drives the bar during each phase by elapsed time, not
 * by real progress, and stops it at the phase's cap. A returning player goes to the menu, where
 * the remaining bundles load behind the pan; a new player goes straight to the run scene, which
 * needs them first.
 */
#include "foundation/boot/UILoadingScreen.h"

#include "engine/Engine.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Slider.h"
#include "foundation/bundles/OTAManager.h"
#include "foundation/core/Global.h"
#include "foundation/data/GameDataManager.h"
#include "progression/tutorial/FTUEMenuManager.h"
#include "services/publishing/PublishingServices.h"
#include "ui/feedback/UseSavedAudio.h"

namespace {

// Where the bar stands after each phase, in per cent.
constexpr float startBundlesCap = 30, gameDataCap = 60, remainingBundlesCap = 80, sceneCap = 99, full = 100;
// At this pace the bar takes two seconds to go from 0 to the first cap of 30.
constexpr float percentPerSecond = 15;
constexpr int menuSceneIndex = 1;
constexpr float heldSceneProgress = 0.9f;

void LogStep(std::string_view step) {
    Log::Info("QD_DEBUG:: UILoadingScreen -> LoadAssets - step {}", step);
}

bool IsReturningPlayer() {
    return FTUEMenuManager::HasCompletedFtue(MenuFTUEType::SecondRunPlay);
}

}  // namespace

void UILoadingScreen::Describe(Schema<UILoadingScreen>& schema) {
    schema.Field("loadBar", &UILoadingScreen::loadBar).Field("loadAmount", &UILoadingScreen::loadAmount);
}

REGISTER_TYPE(UILoadingScreen);

void UILoadingScreen::OnEnable() {
    loadStartTime = Time::RealNow();
    Start(LoadAssets());
}

Sequence UILoadingScreen::LoadAssets() {
    LogStep("1");
    UseSavedAudio::ApplySavedVolumes();
    co_await LoadStartBundles();
    // initialLoaded is set after a failure too, so the wait ends either way and this tells the two
    // apart. The bar then stays where it is, under the failure notice.
    if (!OTAManager::instance->failedFile.empty()) {
        co_return;
    }
    co_await LoadGameData();
    if (!IsReturningPlayer()) {
        co_await LoadRemainingBundles();
    }
    co_await LoadNextScene();
    SetEnabled(false);
}

Sequence UILoadingScreen::LoadStartBundles() {
    const float assetBundleStartTime = Time::RealNow();
    LogStep("1.1");
    SetLoadedAmount(0);
    LogStep("1.2");
    Breadcrumb("Loading Assets");
    LogStep("1.3");
    OTAManager::instance->Init();
    LogStep("1.4");
    co_await AdvanceUntil(startBundlesCap, [] {
        // The exchange is reached only once abTestInit is true, so the time is logged on the first
        // frame that sees it and not again.
        if (GameDataManager::instance->abTestInit && !std::exchange(abTimeLogged, true)) {
            Log::Info("QD_DEBUG::   AB Load Time: {}   ||||", Time::RealNow() - abStartTime);
        }
        return OTAManager::instance->initialLoaded;
    });
    Log::Info("QD_DEBUG::   Asset Bundle Load Time: {:09.6f}   ||||", Time::RealNow() - assetBundleStartTime);
}

Sequence UILoadingScreen::LoadGameData() {
    LogStep("2");
    const float gameDataStartTime = Time::RealNow();
    Breadcrumb("Loading GameData");
    GameDataManager::instance->Init();
    co_await AdvanceUntil(gameDataCap, [] { return GameDataManager::instance->dataLoaded; });
    Log::Info("QD_DEBUG::   Game Data Load Time: {}   ||||", Time::RealNow() - gameDataStartTime);
    LogStep("3");
}

Sequence UILoadingScreen::LoadRemainingBundles() {
    OTAManager::instance->FinishLoading();
    co_await AdvanceUntil(remainingBundlesCap, [] { return OTAManager::hasDownloadedOTA; });
    LogStep("4");
}

Sequence UILoadingScreen::LoadNextScene() {
    LogStep("5");
    sceneLoadStartTime = Time::RealNow();
    const bool toMenu = IsReturningPlayer();
    Breadcrumb(toMenu ? "Loading Main Menu Scene" : "Loading Game Scene");
    const std::shared_ptr<SceneRequest> request =
        toMenu ? Scenes::LoadAsync(menuSceneIndex) : Scenes::LoadAsync(Global::sceneNameGame);
    // Holds the loaded scene back until the bar has reached its cap; the wait below ends at the
    // progress where a held request rests.
    request->allowActivation = false;
    co_await AdvanceUntil(sceneCap, [request] { return request->progress == heldSceneProgress; });
    LogStep("6");
    request->allowActivation = true;
    co_await Until([request] { return request->done; });
    SetLoadedAmount(full);
}

Sequence UILoadingScreen::AdvanceUntil(float cap, std::function<bool()> done) {
    while (!done()) {
        // A step may pass the cap by a little, and the next frame puts it back: 29.9 plus 0.3
        // shows 30.2, then 30. If the work ends early, the bar jumps to the cap instead.
        SetLoadedAmount(loadedAmount < cap ? loadedAmount + percentPerSecond * Time::RealDelta() : cap);
        co_await NextFrame();
    }
    SetLoadedAmount(cap);
}

void UILoadingScreen::SetLoadedAmount(float percent) {
    loadedAmount = percent;
    loadBar->SetValue(percent / full);
    // Pads to five characters with zeros, so 7.5 shows as 07.50 and 100 as 100.00.
    loadAmount->SetText(fmt::format("{:05.2f}", percent));
}
