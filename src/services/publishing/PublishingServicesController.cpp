/*
 * Connects the game's buttons, sound and achievements to the publishing service. One instance
 * survives scene changes: it subscribes to the service's events on creation and sets the service
 * up on start. Most requests go through Calling, which leaves a breadcrumb before the service is
 * asked. Achievement reports take a slower path through a queue, which a coroutine empties at a
 * fixed pace or SendAllQueuedAchievemnts empties at once.
 */
#include "services/publishing/PublishingServicesController.h"

#include "engine/Engine.h"
#include "engine/platform/Device.h"
#include "foundation/core/Global.h"
#include "foundation/data/AchievementsStats.h"
#include "foundation/data/GameDataManager.h"
#include "progression/tutorial/FTUEMenuManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/QuendarAbTest.h"
#include "services/publishing/PrivacySettingsPopup.h"
#include "services/publishing/PublishingServices.h"
#include "ui/framework/PanelManager.h"
#include "ui/framework/PopupMessageBase.h"

namespace {

// Other kinds of log line are dropped here, so only errors and asserts reach the crash reports.
void ForwardCrashLine(LogKind kind, std::string_view text) {
    if (kind == LogKind::Error || kind == LogKind::Assert) {
        AnalyticsManager::SendCrashEvent(text, "", kind);
    }
}

/// Leaves the breadcrumb of a call, and gives the service to call.
PublishingServices& Calling(std::string_view what) {
    // The breadcrumb comes before the call it names, so if that call crashes, the trail already
    // shows what was being attempted.
    Breadcrumb(fmt::format("Calling Publishing Services {}", what));
    return *PublishingServices::Instance;
}

}  // namespace

void PublishingServicesController::Describe(Schema<PublishingServicesController>& schema) {
    using Self = PublishingServicesController;
    schema.Field("timeBetweenSendingAchievements", &Self::timeBetweenSendingAchievements)
        .Field("panelsToShowInterstitials", &Self::panelsToShowInterstitials)
        .Field("panelsToNotShowInterstitials", &Self::panelsToNotShowInterstitials)
        .Method("OnRateUsButtonPress", &Self::OnRateUsButtonPress)
        .Method("OnPrivacySettingsButtonPress", &Self::OnPrivacySettingsButtonPress);
}

REGISTER_TYPE(PublishingServicesController);

void PublishingServicesController::OnCreate() {
    // A second controller, for instance from a scene loaded again, removes itself before it
    // subscribes. Otherwise each event would be handled twice.
    if (instance) {
        DestroyComponent();
        return;
    }
    instance = this;
    QuendarAbTest::Instance->OnAbTestGroupReceived.Subscribe(
        this, [](const std::string&) { GameDataManager::instance->abTestInit = true; });
    Scenes::loaded.Subscribe(this, [this](const std::string&) { sceneLoading = false; });
    Log::Written().Subscribe(this, ForwardCrashLine);
    PublishingServices::PauseGameMusicEvent.Subscribe(this, [this](bool shouldMute) { PauseGameMusic(shouldMute); });
    SubscribeToPurchases();
    PublishingServices::RestoreSuccessful.Subscribe(this, [this] { RestoreSuccessfulCallback(); });
    Breadcrumb("Starting App");
    Owner()->KeepAcrossScenes();
}

void PublishingServicesController::OnStart() {
    // Keeps a duplicate that still gets this far from setting the service up again. Setup comes
    // after the subscriptions made in OnCreate, so events raised during it already find their
    // handlers.
    if (instance.Get() == this) {
        Calling("setup").Setup();
    }
}

void PublishingServicesController::OnDestroy() {
    Scenes::loaded.Unsubscribe(this);
    Log::Written().Unsubscribe(this);
    PublishingServices::PauseGameMusicEvent.Unsubscribe(this);
    PublishingServices::PurchaseComplete.Unsubscribe(this);
    PublishingServices::RestoreSuccessful.Unsubscribe(this);
}

void PublishingServicesController::PauseGameMusic(bool shouldMute) {
    // The change waits until no scene is loading. The flag is captured by value because this
    // method has returned by the time the volume is set. The volume is global, so effects are
    // silenced along with the music.
    After(While([this] { return sceneLoading; }), [shouldMute] { Audio::SetGlobalVolume(shouldMute ? 0 : 1); });
}

bool PublishingServicesController::RvReady() {
    constexpr std::string_view asking = "[QD] RVReady -> Calling Publishing Services Is rewarding ad ready";
    Breadcrumb(fmt::format("{}...", asking));
    const bool ready = PublishingServices::Instance->IsRewardingAdReady();
    Breadcrumb(fmt::format("{} -> finished successfully, returnValue = {}", asking, TrueOrFalse(ready)));
    return ready;
}

// Readiness is checked again at the press, since an ad that was ready when the button was drawn
// may be gone. If none is ready, the method returns without calling `callback`.
void PublishingServicesController::OnRvButtonPress(std::function<void(bool)> callback) {
    constexpr std::string_view asking = "[QD] OnRvButtonPress -> Calling Publishing Services Is rewarding ad ready";
    Breadcrumb(asking);
    const bool ready = PublishingServices::Instance->IsRewardingAdReady();
    Breadcrumb(fmt::format("{} -> IsRewardingAdReady == {}", asking, ready ? "TRUE" : "FALSE"));
    if (!ready) {
        return;
    }
    PublishingServices::Instance->ShowRewardingAd([callback](bool shouldReward) {
        Breadcrumb(fmt::format(
            "[QD] Calling Publishing Services show rewarding ad -> finished successfully, shouldReward = {}",
            TrueOrFalse(shouldReward)));
        // Whatever goes wrong with the reward, the service must get to bring the sound back.
        Guarded([&] { callback(shouldReward); });
    });
}

// Offline, no ad is requested and a connection pop-up is shown or queued instead.
void PublishingServicesController::OnRVButtonPressWithConnectionPopups(std::function<void(bool)> callback) {
    if (Device::facts.networkReachable) {
        OnRvButtonPress(std::move(callback));
        return;
    }
    PopupInfo popup = PopupInfo::NoConnection();
    popup.cancelCallback = [callback] { callback(false); };
    // Confirming does the same as cancelling: both answer the caller with false, so whoever waits
    // for the reward is told that there is none.
    popup.confirmCallback = {popup.cancelCallback};
    PanelManager::Instance->popupController->PopupOrQueue(std::move(popup));
}

void PublishingServicesController::OnInterstitialButtonPress(InterstitialLocation location) {
    using enum InterstitialLocation;
    constexpr InterstitialLocation allowed[] = {Fail, BackToMainMenu, GenericLocation, InScene};
    // All three conditions must hold: a listed location, ads not switched off, and the
    // SecondRunPlay tutorial step completed. InterstitialLocation::Empty, for example, is not in
    // the list, so it returns without a breadcrumb or an ad.
    if (!Contains(allowed, location) || Global::dontShowAds ||
        !FTUEMenuManager::HasCompletedFtue(MenuFTUEType::SecondRunPlay)) {
        return;
    }
    Calling(fmt::format("show interstitial ad -> location = {}", location)).ShowInterstitialAd(location, [location] {
        Breadcrumb(fmt::format("[QD] Interstitial was closed! location = {}", location));
        Log::Info("Interstitial was closed.");
    });
}

// One progress value is reported against every tier from the current one up. With goals of 10, 50
// and 100, tier 1 and progress 25, the tier with goal 50 gets 50 percent and the one with goal 100
// gets 25. A tier past the last goal queues nothing.
void PublishingServicesController::ReportAchievementProgress(Achievements achievement, int currentTier, int progress) {
    const std::vector<int>& goals = AchievementsStats::statsById[achievement].goals;
    for (int tier = currentTier; tier < Count(goals); ++tier) {
        QueueAchievement(AchievementsStats::GetAchievementID(achievement, tier),
                         static_cast<double>(progress) / At(goals, tier) * 100);
    }
    // A running routine checks the queue again after each wait and finds the new entries itself.
    // Starting another would send reports faster than the set interval.
    if (!achievementRoutine) {
        achievementRoutine = Start(SendAchievements());
    }
}

// Each id is in the queue at most once. If 40 percent is waiting and 55 arrives, the entry keeps
// its place and only 55 is sent.
void PublishingServicesController::QueueAchievement(std::string id, double progress) {
    const auto queued = std::ranges::find(achievementEventQueue, id, &OSAchievementEvent::id);
    if (queued == achievementEventQueue.end()) {
        achievementEventQueue.push_back({std::move(id), progress});
    } else {
        queued->progress = progress;
    }
}

// The queue must not be empty, which both callers check in their loop condition. The entry is
// taken out before the report goes to the service, so the queue is already consistent during that
// call.
void PublishingServicesController::ReportOldestAchievement() {
    const OSAchievementEvent report = std::move(achievementEventQueue.front());
    achievementEventQueue.pop_front();
    PublishingServices::Instance->ReportProgress(report.id, report.progress);
}

Sequence PublishingServicesController::SendAchievements() {
    while (!achievementEventQueue.empty()) {
        ReportOldestAchievement();
        // The wait also follows the last report. With an interval of 2 seconds and three entries,
        // reports go out at 0, 2 and 4 seconds and the routine ends at 6; an entry added in that
        // last wait is still sent by it.
        co_await RealSeconds(timeBetweenSendingAchievements);
    }
}

// Sends the rest without pauses. The routine is stopped first, so that this loop alone empties the
// queue.
void PublishingServicesController::SendAllQueuedAchievemnts() {
    achievementRoutine.Stop();
    while (!achievementEventQueue.empty()) {
        ReportOldestAchievement();
    }
}

void PublishingServicesController::OnMoreAppsButtonPress() {
    Calling("show more apps").ShowMoreApps({});
}

void PublishingServicesController::OnRateUsButtonPress() {
    Calling("show rate us").ShowRateUs();
}

void PublishingServicesController::OnPrivacyPolicyButtonPress() {
    Calling("show privacy policy").ShowPrivacyPolicy();
}

void PublishingServicesController::OnTermsOfUseButtonPress() {
    Calling("Show Terms of Use").ShowTermsOfUse();
}

void PublishingServicesController::OnForgetUserButtonPress() {
    Calling("Forget User").ForgetUser();
}

void PublishingServicesController::OnPrivacySettingsButtonPress() {
    PrivacySettingsPopup::Instance->SetActive(true);
}

void PublishingServicesController::OpenLeaderboards() {
    Calling("show leaderboard").ShowLeaderboard();
}

void PublishingServicesController::OnPurchaseButtonPress(const std::string& itemId) {
    Calling("Purchase Item").PurchaseItem(itemId);
}

void PublishingServicesController::OnRestorePurchaseButtonPress() {
    Calling("restore purchases").RestorePurchases();
}

std::string PublishingServicesController::LocalisedPrice(const std::string& itemKey) {
    return Sanitize(Calling("get localised price string").GetLocalizedPriceString(itemKey));
}

// Upper case is applied before the character replacement, so "jpy" comes back as "JPY".
std::string PublishingServicesController::LocalisedPriceType(const std::string& itemKey) {
    return Sanitize(ToUpper(Calling("get localised price type").GetLocalizedPriceType(itemKey)));
}

float PublishingServicesController::LocalisedPriceAmount(const std::string& itemKey) {
    return Calling("get localised price amount").GetLocalizedPriceAmount(itemKey);
}

std::string PublishingServicesController::Sanitize(std::string_view price) {
    return ReplaceAll(price, "\uFFE5", "\u00A5");
}
