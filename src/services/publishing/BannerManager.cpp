/*
 * Keeps the banner in step with the game's screens by polling. Scene, level and rewards events
 * only set flags; Poll has UpdateBanner read them ten times a second and ask PublishingServices to
 * show or hide the banner when they disagree with IsBannerActive.
 */
#include "services/publishing/BannerManager.h"

#include "engine/Engine.h"
#include "foundation/core/Global.h"
#include "frontend/goals/UIDailyRewardsScreen.h"
#include "frontend/menu/UIMenuScreen.h"
#include "progression/tutorial/FTUEMenuManager.h"
#include "services/publishing/PublishingServices.h"
#include "services/sdkbridge/QDPAds.h"
#include "ui/framework/PanelManager.h"

void BannerManager::Describe(Schema<BannerManager>& schema) {
    schema.Field("listOfPanelsWithBanner", &BannerManager::listOfPanelsWithBanner);
}

REGISTER_TYPE(BannerManager);

void BannerManager::OnCreate() {
    // A second copy returns before it subscribes, so only the first one reacts to events.
    if (Instance) {
        DestroyComponent();
        return;
    }
    Instance = this;
    Owner()->KeepAcrossScenes();
    Scenes::loaded.Subscribe(this, [this](const std::string& scene) { OnSceneLoaded(scene); });
    UIMenuScreen::OnLevelStarted.Subscribe(this, [this] { isOnLoadingScreen = true; });
    UIDailyRewardsScreen::OnDailyRewardsScreenShow.Subscribe(this, [this] { isRewardsPopupActive = true; });
    UIDailyRewardsScreen::OnDailyRewardsScreenHide.Subscribe(this, [this] { isRewardsPopupActive = false; });
    // The flag follows the height that the SDK reports, not the requests made here, so ShowBanner
    // is repeated on each poll until a banner is up.
    QDPBanners::OnStatusChangeEvent.Subscribe(this, [this](int adHeight) { IsBannerActive = adHeight > 0; });
}

void BannerManager::OnDestroy() {
    Scenes::loaded.Unsubscribe(this);
    UIMenuScreen::OnLevelStarted.Unsubscribe(this);
    UIDailyRewardsScreen::OnDailyRewardsScreenShow.Unsubscribe(this);
    UIDailyRewardsScreen::OnDailyRewardsScreenHide.Unsubscribe(this);
    QDPBanners::OnStatusChangeEvent.Unsubscribe(this);
}

void BannerManager::OnSceneLoaded(const std::string& scene) {
    if (scene == Global::sceneNameMenu) {
        didMainMenuSceneLoaded = true;
    } else if (scene == Global::sceneNameGame) {
        // The start of a level raised this flag, so no banner is asked for until the game scene
        // has loaded.
        isOnLoadingScreen = false;
    }
}

Sequence BannerManager::Poll() {
    constexpr float pollSeconds = 0.1f;
    // The flag is never lowered again, so this waits for the first menu scene only.
    co_await Until([this] { return didMainMenuSceneLoaded; });
    while (true) {
        co_await Seconds(pollSeconds);
        if (PanelManager::Instance) {
            Guarded(*this, "UpdateBanner", [this] { UpdateBanner(); });
        }
    }
}

void BannerManager::UpdateBanner() const {
    const bool belongs = Contains(listOfPanelsWithBanner, PanelManager::Instance->PeekLastScreenWOCurrencyMenu()) &&
                         !isOnLoadingScreen && !isRewardsPopupActive;
    // The characters screen only holds back a new request; a banner that is already up stays for
    // as long as it belongs.
    if (belongs && !IsBannerActive && !IsUICharactersScreenActive &&
        FTUEMenuManager::HasCompletedFtue(MenuFTUEType::CloseMap)) {
        PublishingServices::Instance->ShowBanner();
    } else if (!belongs && IsBannerActive) {
        PublishingServices::Instance->HideBanner();
    }
}
