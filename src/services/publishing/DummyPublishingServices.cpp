/*
 * Plays the publisher with local means: settings answer the readiness questions, PopupsManager
 * shows pop-ups for ads and purchases, and many other calls just write to the log. Opening an ad
 * or a purchase keeps a callback or a product id; the matching closing event, subscribed to in the
 * constructor, takes it out again and reports how the pop-up ended. Consent and purchases are
 * looked up in Store.
 */
#include "services/publishing/DummyPublishingServices.h"

#include "engine/Engine.h"
#include "engine/platform/Store.h"
#include "services/publishing/PopupsManager.h"

namespace {

void Note(std::string_view text) {
    Log::Info("QD_DEBUG:: DummyPublishingServices:: {}", text);
}

}  // namespace

void PublishingServicesSettings::Describe(Schema<PublishingServicesSettings>& schema) {
    schema.Field("IsRewardingAdReady", &PublishingServicesSettings::IsRewardingAdReady)
        .Field("IsMoreAppsReady", &PublishingServicesSettings::IsMoreAppsReady)
        .Field("ShouldShowDefaultConsentForm", &PublishingServicesSettings::ShouldShowDefaultConsentForm)
        .Field("ShouldShowPrivacySettings", &PublishingServicesSettings::ShouldShowPrivacySettings);
}

REGISTER_TYPE(PublishingServicesSettings);

DummyPublishingServices::DummyPublishingServices() {
    // The asset's values are copied. Without the asset, settings keeps the defaults of its
    // declaration, which are all true.
    if (const auto authored = Resources::Load<PublishingServicesSettings>("DummyPublishingServicesSettings")) {
        settings = *authored;
    } else {
        Note("Settings for dummy publishing services not found!!!");
    }
    if (const auto popups = Resources::Load<PopupsManager>("PublishingServicesPopups")) {
        // The pop-ups are an instance made from the loaded asset, kept across scenes because later
        // calls go on using this reference.
        popupsManager = Instantiate(popups);
        popupsManager->Owner()->KeepAcrossScenes();
    } else {
        Note("Pop-ups for dummy publishing services not found!!!");
    }
    PopupsManager::OnRvPopupClosing.Subscribe(this, [this](bool success) { OnRvPopupClosing(success); });
    // Exchanging the id empties it as it is read, so one purchase is reported once and no id is
    // left over for the next.
    PopupsManager::OnIapPopupClosing.Subscribe(
        this, [this](bool success) { NotifyPurchaseComplete(std::exchange(purchasingProductId, {}), success); });
    PopupsManager::OnInterstitialPopupClosing.Subscribe(this, [this] { OnInterstitialPopupClosing(); });
}

bool DummyPublishingServices::Setup() {
    // The key exists once the player has answered either way, so a refusal is not asked about
    // again until ForgetUser removes it.
    if (!Store::Has(IS_CONSENT_GIVEN_KEY)) {
        NotifyOnRemoteConsentModeReady(settings.ShouldShowDefaultConsentForm);
    }
    return true;
}

void DummyPublishingServices::AddBreadcrumb(std::string_view crumb) {
    Note(fmt::format("AddBreadcrumb -> crumb = {}", crumb));
}

bool DummyPublishingServices::OnBackPressed() {
    return true;
}

// The stand-in's pop-ups lie over the game's, and the key closes them as a publisher's own overlay would: the topmost,
// one a press, before it goes on to the game.
bool DummyPublishingServices::OfferBackKey() {
    // With no pop-ups loaded the result is false, and the press goes on to the game.
    return popupsManager && popupsManager->CloseTopmost();
}

void DummyPublishingServices::PurchaseItem(const std::string& itemId) {
    popupsManager->ShowIAPPopup("product: " + itemId);
    purchasingProductId = itemId;
}

bool DummyPublishingServices::IsPurchased(const std::string& itemId) {
    // The presence of the key is enough; its value does not matter.
    return Store::Has(itemId);
}

bool DummyPublishingServices::IsConsumable(const std::string&) {
    return false;
}

bool DummyPublishingServices::IsNoAdsItem(const std::string&) {
    return false;
}

float DummyPublishingServices::GetLocalizedPriceAmount(const std::string&) {
    return 0.01f;
}

std::string DummyPublishingServices::GetLocalizedPriceType(const std::string&) {
    return "USD";
}

std::string DummyPublishingServices::GetLocalizedPriceString(const std::string&) {
    return "0.99$";
}

void DummyPublishingServices::RestorePurchases() {
    Note("RestorePurchases");
    // Success is announced before this call returns, so a listener has to be subscribed
    // beforehand.
    NotifyRestoreSuccessful();
}

void DummyPublishingServices::ClearTransactions() {
    // Each id in the list is itself the key that IsPurchased looks for, so a list of "a b" deletes
    // the keys "a" and "b" and both count as not purchased.
    for (const std::string& productId : SplitNonEmpty(Store::GetString(ALL_PRODUCT_IDS_KEY), " ")) {
        Store::Delete(productId);
    }
    Store::Delete(ALL_PRODUCT_IDS_KEY);
}

// The banner's keeper asks ten times a second for as long as no banner shows, and here none ever does.
void DummyPublishingServices::ShowBanner() {
    if (!std::exchange(bannerShown, true)) {
        Note("ShowBanner");
    }
}

void DummyPublishingServices::HideBanner() {
    if (std::exchange(bannerShown, false)) {
        Note("HideBanner");
    }
}

bool DummyPublishingServices::IsRewardingAdReady() {
    return settings.IsRewardingAdReady;
}

bool DummyPublishingServices::ShowRewardingAd(std::function<void(bool)> onComplete) {
    // Kept until OnRvPopupClosing takes it out. The music is paused here and resumed there.
    onRewardAdCompleteCallback = std::move(onComplete);
    popupsManager->ShowRvPopup();
    NotifyPauseGameMusicEvent(true);
    return true;
}

void DummyPublishingServices::OnRvPopupClosing(bool success) {
    // The slot is emptied before the call, so a callback that starts another ad can store its own
    // without having it wiped afterwards.
    if (const auto callback = std::exchange(onRewardAdCompleteCallback, {})) {
        callback(success);
    }
    // A skipped video can lead straight to an interstitial, which wants the silence kept.
    if (!popupsManager->IsShowingInterstitial()) {
        NotifyPauseGameMusicEvent(false);
    }
}

void DummyPublishingServices::ShowInterstitialAd(InterstitialLocation location, std::function<void()> onComplete) {
    // ShowMoreApps uses the same slot, so a later call of either replaces a callback that is still
    // waiting.
    onInterstitialCompleteCallback = std::move(onComplete);
    popupsManager->ShowInterstitial(EnumName(location), "INTERSTITIAL");
    NotifyPauseGameMusicEvent(true);
}

void DummyPublishingServices::OnInterstitialPopupClosing() {
    // Interstitials, more apps and the rating prompt all close through here. For the prompt the
    // slot is empty, and only the music call below has anything to do.
    if (const auto callback = std::exchange(onInterstitialCompleteCallback, {})) {
        callback();
    }
    NotifyPauseGameMusicEvent(false);
}

bool DummyPublishingServices::IsMoreAppsReady() {
    return settings.IsMoreAppsReady;
}

void DummyPublishingServices::ShowMoreApps(std::function<void()> onComplete) {
    onInterstitialCompleteCallback = std::move(onComplete);
    popupsManager->ShowInterstitial({}, "More apps");
    NotifyPauseGameMusicEvent(true);
}

void DummyPublishingServices::ShowRateUs() {
    // Emptied so that closing the rating prompt cannot run a callback left by an earlier
    // interstitial or by more apps.
    onInterstitialCompleteCallback = {};
    popupsManager->ShowInterstitial({}, "Rate us");
}

void DummyPublishingServices::NeverShow() {
    Note("NeverShow: Rate us is disabled");
}

void DummyPublishingServices::SetPrivacyConsent(bool gaveConsent) {
    // The bool is stored as 1 or 0, so a refusal leaves a key behind as well.
    Store::SetInt(IS_CONSENT_GIVEN_KEY, gaveConsent);
}

bool DummyPublishingServices::ArePersonalizedAdsAccepted() {
    // Tests the value and not the presence of the key, since a stored 0 is an answer but not a
    // consent.
    return Store::GetInt(IS_CONSENT_GIVEN_KEY) == 1;
}

void DummyPublishingServices::ForgetUser() {
    // With the key gone, the next Setup sends its consent notice again, as on a first run.
    Store::Delete(IS_CONSENT_GIVEN_KEY);
}

bool DummyPublishingServices::ShouldShowPrivacySettings() {
    return settings.ShouldShowPrivacySettings;
}

void DummyPublishingServices::ShowPrivacySettings() {
    Note("ShowPrivacySettings: Show default privacy settings popup build in the Publishing sdk");
}

void DummyPublishingServices::SetBirthYear(int birthYear) {
    Note(fmt::format("SetBirthYear -> birthYear = {}", birthYear));
}

int DummyPublishingServices::GetAge() {
    // SetBirthYear only logs, so the age is the same whatever year was entered.
    constexpr int anAdult = 20;
    return anAdult;
}

bool DummyPublishingServices::IsLoggedInGameServices() {
    return true;
}

void DummyPublishingServices::LoginGameServices() {
    Note("LoginGameServices");
}

void DummyPublishingServices::LogoutGameServices() {
    Note("LogoutGameServices");
}

void DummyPublishingServices::SetPlayerScore(const std::string& leaderboardId, int64_t score) {
    Note(fmt::format("SetPlayerScore -> leaderboardId = {}, score = {}", leaderboardId, score));
}

void DummyPublishingServices::ShowLeaderboard() {
    Note("ShowLeaderboard");
}

bool DummyPublishingServices::ReportProgress(const std::string& achievementID, double percent) {
    Note(fmt::format("ReportProgress -> achievementID = {}, progress = {}", achievementID, percent));
    // Reports success although no progress is kept.
    return true;
}

void DummyPublishingServices::ShowAchievements() {
    Note("ShowAchievements");
}
