/*
 * Declares a publishing service that needs no SDK behind it. PublishingServices fixes the calls,
 * and the private part holds what must last from the opening of a pop-up to its closing. One
 * purchase, one rewarded ad and one interstitial can be pending at a time, because each has a
 * single slot.
 */
#pragma once

#include "engine/assets/Asset.h"
#include "services/publishing/PublishingServices.h"

class PopupsManager;

/// What the stand-alone service answers.
class PublishingServicesSettings final : public Asset {
public:
    static void Describe(Schema<PublishingServicesSettings>& schema);

    // These defaults hold when the constructor finds no settings asset.
    bool IsRewardingAdReady = true;
    bool IsMoreAppsReady = true;
    // Sent by Setup with its consent notice, and only while no answer is stored.
    bool ShouldShowDefaultConsentForm = true;
    bool ShouldShowPrivacySettings = true;
};

/// Publishing without a publisher: pop-ups stand in for ads and purchases, and the player picks how each ends.
class DummyPublishingServices final : public PublishingServices {
public:
    // The presence of the key means that the player has answered; the value is 1 for yes and 0 for
    // no.
    static constexpr char IS_CONSENT_GIVEN_KEY[] = "IS_CONSENT_GIVEN";
    // Each listed id is also a key of its own, which IsPurchased looks up.
    static constexpr char ALL_PRODUCT_IDS_KEY[] = "ALL_PRODUCT_IDS";  ///< A list separated by spaces.

    DummyPublishingServices();

    // True means that the press was spent on a pop-up.
    bool OfferBackKey() override;
    bool Setup() override;
    void AddBreadcrumb(std::string_view crumb) override;
    bool OnBackPressed() override;
    void PurchaseItem(const std::string& itemId) override;
    bool IsPurchased(const std::string& itemId) override;
    bool IsConsumable(const std::string& itemId) override;
    bool IsNoAdsItem(const std::string& itemId) override;
    float GetLocalizedPriceAmount(const std::string& itemId) override;
    std::string GetLocalizedPriceType(const std::string& itemId) override;
    std::string GetLocalizedPriceString(const std::string& itemKey) override;
    void RestorePurchases() override;
    void ClearTransactions() override;
    void ShowBanner() override;
    void HideBanner() override;
    bool IsRewardingAdReady() override;
    bool ShowRewardingAd(std::function<void(bool)> onComplete) override;
    void ShowInterstitialAd(InterstitialLocation location, std::function<void()> onComplete) override;
    bool IsMoreAppsReady() override;
    void ShowMoreApps(std::function<void()> onComplete) override;
    void ShowRateUs() override;
    void NeverShow() override;
    void SetPrivacyConsent(bool gaveConsent) override;
    bool ArePersonalizedAdsAccepted() override;
    void ForgetUser() override;
    bool ShouldShowPrivacySettings() override;
    void ShowPrivacySettings() override;
    void SetBirthYear(int birthYear) override;
    int GetAge() override;
    bool IsLoggedInGameServices() override;
    void LoginGameServices() override;
    void LogoutGameServices() override;
    void SetPlayerScore(const std::string& leaderboardId, int64_t score) override;
    void ShowLeaderboard() override;
    bool ReportProgress(const std::string& achievementID, double percent) override;
    void ShowAchievements() override;

private:
    void OnRvPopupClosing(bool success);
    void OnInterstitialPopupClosing();

    PublishingServicesSettings settings;
    // Empty if the asset with the pop-ups was not found.
    Ref<PopupsManager> popupsManager;
    // Set while a purchase pop-up is open; its closing passes the id on and empties this.
    std::string purchasingProductId;
    std::function<void(bool)> onRewardAdCompleteCallback;
    // Shared by ShowInterstitialAd and ShowMoreApps, and emptied by ShowRateUs.
    std::function<void()> onInterstitialCompleteCallback;
    bool bannerShown = false;  ///< As last asked, so that the log notes each change once.
};
