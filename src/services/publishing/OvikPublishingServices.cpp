/*
 * Carries out the publishing calls through the QDP classes of the SDK, logging as it goes. Setup
 * subscribes to the SDK's events first and starts the SDK second. Results then come back through
 * those events or through callbacks, and leave by the Notify functions of PublishingServices or by
 * a stored completion callback. Rewarded ads, interstitials and more apps each keep one pending
 * callback, which is emptied before it runs. Note writes to the log alone, while Crumb also
 * reaches the crash tool.
 */
#include "services/publishing/OvikPublishingServices.h"

#include "engine/Engine.h"
#include "engine/platform/Device.h"
#include "progression/tutorial/FTUEMenuManager.h"
#include "services/publishing/AchievementNames.h"
#include "services/publishing/AppInfo.h"
#include "services/sdkbridge/QDPAds.h"
#include "services/sdkbridge/QDPAnalytics.h"
#include "services/sdkbridge/QDPBilling.h"
#include "services/sdkbridge/QDPCore.h"
#include "services/sdkbridge/QDPPrivacySettings.h"
#include "services/sdkbridge/QDPSocial.h"

using ConsentType = QDPPrivacySettings::ConsentType;

namespace {

// Passed to OnLocationClosed in place of an interstitial's placement, so that it can tell the
// closing of the more-apps stand apart.
constexpr char moreAppsPlacement[] = "moreApps";

void Note(std::string_view text) {
    Log::Info("QD_DEBUG:: OvikPublishingServices:: {}", text);
}

void NoteMethod(std::string_view method) {
    Note(fmt::format(" method -> {}", method));
}

void NoteQuery(std::string_view method, std::string_view itemId) {
    NoteMethod(fmt::format("{} -> itemId = {}", method, itemId));
}

// The marked text goes to both places, so a crash trail can be matched with the log line by line.
void Crumb(std::string_view text) {
    const std::string crumb = fmt::format("[breadcrumb] [QD_OVIK] {}", text);
    Note(crumb);
    QDPCrashTool::AddBreadCrumb(crumb);
}

/// The log line and the breadcrumb of an operation that has nothing more to tell.
void Announce(std::string_view method) {
    NoteMethod(method);
    Crumb(fmt::format("{} ", method));
}

/// The SDK's name for a location: the member's, with a small first letter.
std::string Placement(InterstitialLocation location) {
    // "SessionStart" becomes "sessionStart". OnLocationClosed compares names made by this same
    // function, so both sides change together.
    const std::string_view name = EnumName(location);
    return ToLower(name.substr(0, 1)).append(name.substr(1));
}

void RunOnce(std::function<void()>& pending) {
    // The slot is emptied first, so a callback may store a new one, and a second closing finds
    // nothing to run.
    if (const auto callback = std::exchange(pending, {})) {
        callback();
    }
}

}  // namespace

bool OvikPublishingServices::Setup() {
    Note("Setup - start");
    Crumb("Setup ");
    // Subscribing comes before initialising, so that an event raised during initialisation finds
    // its handler.
    SubscribeToOvikEvents();
    InitializeOvikServices();
    Note("Setup - end");
    Crumb("Setup completed");
    return true;
}

void OvikPublishingServices::SubscribeToOvikEvents() {
    using ConsentFormType = QDPPrivacySettings::ConsentFormType;
    // A second Setup must not add the handlers twice, or each event would be passed on twice.
    if (std::exchange(subscribed, true)) {
        return;
    }
    Note("SubscribeToOvikEvents");
    QDPPrivacySettings::OnRemoteConsentModeReadyEvent.Subscribe(this, [](ConsentFormType type) {
        Crumb(fmt::format("OnRemoteConsentModeReadyEvent -> consentFormType = {}", type));
        // Only the type ANY passes true; other form types pass false.
        NotifyOnRemoteConsentModeReady(type == ConsentFormType::ANY);
    });
    QDPPrivacySettings::OnConsentUpdateEvent.Subscribe(this, [] {
        Log::Error("OnConsentUpdateEvent -> currentConsent = {}", QDPPrivacySettings::CustomConsentGetConsent());
        // A change of consent sends the same notice as a form type other than ANY.
        NotifyOnRemoteConsentModeReady(false);
    });
    QDPCore::PauseGameMusicEvent.Subscribe(this, [](bool shouldMute) {
        Note(fmt::format("OnPauseGameMusicEvent -> shouldMute = {}", TrueOrFalse(shouldMute)));
        NotifyPauseGameMusicEvent(shouldMute);
    });
    // Billing becoming ready counts as a successful restore, so restore listeners are told even if
    // RestorePurchases was never called.
    QDPBilling::OnReadyEvent.Subscribe(this, [this] { OnPurchasesRestored(true); });
    QDPBilling::OnPurchaseResultEvent.Subscribe(this, [](const QDPBilling::PurchaseResult& purchase) {
        Crumb(fmt::format("onBillingPurchased -> iapResult.result = {}, error = {}, id = {}, name = {}",
                          purchase.result, purchase.error, purchase.id, purchase.name));
        // Both codes must be 0: a result of 0 with an error of 3 counts as a failed purchase.
        NotifyPurchaseComplete(purchase.id, purchase.result == 0 && purchase.error == 0);
    });
}

void OvikPublishingServices::InitializeOvikServices() {
    Note("InitializeOvikServices");
    QDPCore::Setup();
    QDPBilling::Init([] { Note("InitBilling - CALLBACK"); });
    Crumb("OnOvikReady");
    if (FTUEMenuManager::HasCompletedFtue(MenuFTUEType::CloseMap)) {
        Crumb("OnOvikReady -> show SessionStart");
    }
}

void OvikPublishingServices::AddBreadcrumb(std::string_view crumb) {
    // Lacks the "[QD_OVIK]" mark that Crumb adds, which keeps crumbs sent in by callers apart from
    // those of this class.
    const std::string marked = fmt::format("[breadcrumb] {}", crumb);
    Note(marked);
    QDPCrashTool::AddBreadCrumb(marked);
}

bool OvikPublishingServices::OnBackPressed() {
    NoteMethod("OnBackPressed");
    return QDPCore::OnBackPressed();
}

void OvikPublishingServices::PurchaseItem(const std::string& itemId) {
    NoteQuery("PurchaseItem", itemId);
    Crumb("PurchaseItem -> itemId = " + itemId);
    QDPBilling::Purchase(itemId);
}

bool OvikPublishingServices::IsPurchased(const std::string& itemId) {
    NoteQuery("IsPurchased", itemId);
    return QDPBilling::IsPurchased(itemId);
}

bool OvikPublishingServices::IsConsumable(const std::string& itemId) {
    NoteQuery("IsConsumable", itemId);
    return QDPBilling::IsConsumable(itemId);
}

bool OvikPublishingServices::IsNoAdsItem(const std::string& itemId) {
    NoteQuery("IsNoAdsItem", itemId);
    return QDPBilling::IsNoAdsItem(itemId);
}

float OvikPublishingServices::GetLocalizedPriceAmount(const std::string& itemId) {
    NoteQuery("GetLocalizedPriceAmount", itemId);
    return static_cast<float>(QDPBilling::PriceAmount(itemId));
}

std::string OvikPublishingServices::GetLocalizedPriceType(const std::string& itemId) {
    NoteQuery("GetLocalizedPriceType", itemId);
    return QDPBilling::CurrencyCode(itemId);
}

std::string OvikPublishingServices::GetLocalizedPriceString(const std::string& itemKey) {
    NoteQuery("GetLocalizedPriceString", itemKey);
    // Takes an item key, whereas the amount and currency methods hand their id to billing
    // unchanged. With the identifier "app", the key "coins" is looked up as "app_coins".
    return QDPBilling::PriceText(AppInfo::ProductId(itemKey));
}

void OvikPublishingServices::RestorePurchases() {
    NoteMethod("RestorePurchases");
    Crumb("RestorePurchases");
    QDPBilling::Restore([this](bool isSuccess) { OnPurchasesRestored(isSuccess); });
}

void OvikPublishingServices::OnPurchasesRestored(bool isSuccess) {
    Crumb(fmt::format("onBillingPurchaseRestored -> isSuccess = {}", TrueOrFalse(isSuccess)));
    // A failed restore leaves a crumb and notifies no listener.
    if (isSuccess) {
        NotifyRestoreSuccessful();
    }
}

void OvikPublishingServices::ClearTransactions() {
    NoteMethod("ClearTransactions");
    QDPBilling::ClearTransactions();
}

// The SDK decides for itself when its banner shows.
void OvikPublishingServices::ShowBanner() {}
void OvikPublishingServices::HideBanner() {}

bool OvikPublishingServices::IsRewardingAdReady() {
    NoteMethod("IsRewardingAdReady");
    Crumb("IsRewardingAdReady -> start");
    const bool ready = QDPRewardedAds::IsReady();
    Crumb(fmt::format("IsRewardingAdReady -> returnValue = {}", TrueOrFalse(ready)));
    return ready;
}

bool OvikPublishingServices::ShowRewardingAd(std::function<void(bool)> onComplete) {
    NoteMethod("ShowRewardingAd");
    Crumb("ShowRewardingAd -> START");
    // Stored before the readiness check, so that a refusal reaches the caller by the same route as
    // a finished ad.
    onRewardAdCompleteCallback = std::move(onComplete);
    if (!IsRewardingAdReady()) {
        Crumb("ShowRewardingAd -> _onRewardAdCompleteCallback");
        // The callback has already run with false by the time this method returns false, so a
        // caller that handles both sees one failure twice.
        CompleteRewardAd(false);
        return false;
    }
    HideBanner();
    // The result of Show tells only whether the ad was shown; whether the player is rewarded is
    // decided by the callback.
    const bool shown = QDPRewardedAds::Show("", [this](bool shouldReward) {
        Crumb(fmt::format("OnRewardedAdDidClosedWithResultEvent -> shouldReward = {}", TrueOrFalse(shouldReward)));
        CompleteRewardAd(shouldReward);
    });
    Crumb(fmt::format("ShowRewardingAd -> ShowRVAd returns = {}", TrueOrFalse(shown)));
    return shown;
}

void OvikPublishingServices::CompleteRewardAd(bool shouldReward) {
    // Emptied before the call, so the callback can ask for the next ad at once, and a repeated
    // closing cannot reward twice.
    if (const auto callback = std::exchange(onRewardAdCompleteCallback, {})) {
        callback(shouldReward);
    }
}

void OvikPublishingServices::ShowInterstitialAd(InterstitialLocation location, std::function<void()> onComplete) {
    NoteMethod(fmt::format("ShowInterstitialAd -> location = {} -> START ", location));
    // The callback and its location belong together. A new request replaces both, and a late
    // closing of a different, earlier location then runs nothing.
    onInterstitialCompleteCallback = std::move(onComplete);
    onInterstitialCompleteLocation = location;
    Crumb(fmt::format("ShowInterstitialAd -> location = {} - call OVIK API Show", location));
    const std::string placement = Placement(location);
    // The placement is captured by value, because the closing can come after this method has
    // returned.
    QDPInterstitials::Show(placement, [this, placement] { OnLocationClosed(placement); });
}

// Interstitials and the more-apps stand both end here, and the placement picks which pending
// callback runs.
void OvikPublishingServices::OnLocationClosed(const std::string& placement) {
    const std::string closed = fmt::format("OnLocationClosedEvent -> location = {}, attributes = 2", placement);
    Crumb(closed);
    // A closing at session start ends with the crumbs; no callback is run for it.
    if (placement == Placement(InterstitialLocation::SessionStart)) {
        Crumb(closed + " -> return");
    } else if (placement == moreAppsPlacement) {
        Crumb(closed + " -> call _onMoreAppsCompleteCallback");
        RunOnce(onMoreAppsCompleteCallback);
    } else if (placement == Placement(onInterstitialCompleteLocation)) {
        // Reached only if the placement is that of the latest request; a closing that matches
        // nothing leaves just the first crumb.
        Crumb(closed + " -> call _onInterstitialCompleteCallback");
        RunOnce(onInterstitialCompleteCallback);
    }
}

bool OvikPublishingServices::IsMoreAppsReady() {
    NoteMethod("IsMoreAppsReady");
    return true;
}

void OvikPublishingServices::ShowMoreApps(std::function<void()> onComplete) {
    Announce("ShowMoreApps");
    // Has a slot of its own, so opening the stand does not replace a pending interstitial
    // callback.
    onMoreAppsCompleteCallback = std::move(onComplete);
    QDPPromotion::ShowStand("", [this] { OnLocationClosed(moreAppsPlacement); });
}

void OvikPublishingServices::ShowRateUs() {
    Announce("ShowRateUs");
    QDPRateUs::Popup();
}

void OvikPublishingServices::NeverShow() {
    NoteMethod("NeverShow");
}

void OvikPublishingServices::SetPrivacyConsent(bool gaveConsent) {
    NoteMethod("SetPrivacyConsent");
    // The SDK keeps the answer. ArePersonalizedAdsAccepted and ShouldShowPrivacySettings read it
    // back from there, so this class holds no copy.
    QDPPrivacySettings::CustomConsentSetConsent(gaveConsent ? ConsentType::PA : ConsentType::NPA);
}

bool OvikPublishingServices::ArePersonalizedAdsAccepted() {
    NoteMethod("ArePersonalizedAdsAccepted");
    // Only NPA counts as a refusal, so a consent value that is neither NPA nor PA gives true here.
    return QDPPrivacySettings::CustomConsentGetConsent() != ConsentType::NPA;
}

void OvikPublishingServices::ForgetUser() {
    NoteMethod("ForgetUser");
    QDPPrivacySettings::ForgetUser();
}

void OvikPublishingServices::ShowPrivacyPolicy() {
    Announce("ShowPrivacyPolicy");
    // The base class does the work; this override only adds the log line and the crumb.
    PublishingServices::ShowPrivacyPolicy();
}

void OvikPublishingServices::ShowTermsOfUse() {
    Announce("ShowTermsOfUse");
    PublishingServices::ShowTermsOfUse();
}

bool OvikPublishingServices::ShouldShowPrivacySettings() {
    NoteMethod("ShouldShowPrivacySettings");
    const ConsentType consent = QDPPrivacySettings::CustomConsentGetConsent();
    // The settings are offered only once the consent is one of the two values that
    // SetPrivacyConsent can set.
    return consent == ConsentType::NPA || consent == ConsentType::PA;
}

void OvikPublishingServices::ShowPrivacySettings() {
    NoteMethod("ShowPrivacySettings");
    QDPPrivacySettings::ShowPrivacySettings({});
}

void OvikPublishingServices::SetBirthYear(int birthYear) {
    NoteMethod("SetBirthYear");
    // Only the years are compared: in 2030 a birth year of 2000 gives 30, even before the
    // birthday.
    QDPPrivacySettings::SetAge(Device::Now().Year() - birthYear);
}

int OvikPublishingServices::GetAge() {
    NoteMethod("GetAge");
    // The result is a flag and not an age: -1 while the SDK wants the age gate shown, 0 otherwise.
    return QDPPrivacySettings::ShouldShowAgeGate() ? -1 : 0;
}

bool OvikPublishingServices::IsLoggedInGameServices() {
    NoteMethod("IsLoggedInGameServices");
    return QDPSocial::IsSignedIn();
}

void OvikPublishingServices::LoginGameServices() {
    Announce("LoginGameServices");
    QDPSocial::SignIn(true, [](bool isSuccess) {
        Crumb(fmt::format("OnSocialAuthenticate -> isSuccess = {}", TrueOrFalse(isSuccess)));
        // A failed sign-in leaves only the crumb above, so a caller waiting for the login notice
        // gets none.
        if (isSuccess) {
            NotifyLoggedIn();
        }
    });
}

void OvikPublishingServices::LogoutGameServices() {
    Announce("LogoutGameServices");
    // Listeners are told from the SDK's callback and not on the request itself.
    QDPSocial::SignOut([] { NotifyLoggedOut(); });
}

void OvikPublishingServices::SetPlayerScore(const std::string& leaderboardId, int64_t score) {
    NoteMethod("SetPlayerScore");
    // The SDK takes the score first, the reverse of this method's own order.
    QDPSocial::SetPlayerScore(score, leaderboardId);
}

void OvikPublishingServices::ShowLeaderboard() {
    Announce("ShowLeaderboard");
    QDPSocial::ShowLeaderboard(std::nullopt);
}

bool OvikPublishingServices::ReportProgress(const std::string& achievementID, double percent) {
    const std::optional<std::string> name = AchievementName(achievementID);
    // The name serves the log alone, so an unknown id is logged as an error and its progress is
    // still reported.
    if (!name) {
        Log::Error("{} not in the dictionary achievementsList_Quendar!!!", achievementID);
    }
    NoteMethod(fmt::format("ReportProgress -> achievementID = {}, progress = {}, achievementName = {}", achievementID,
                           percent, name.value_or("Not Defined")));
    QDPSocial::ReportProgress(achievementID, percent);
    // True means that the report was handed to the SDK, not that the game service accepted it.
    return true;
}

void OvikPublishingServices::ShowAchievements() {
    Announce("ShowAchievements");
    QDPSocial::ShowAchievements();
}
