/*
 * Carries out the PublishingServices interface through the publisher's SDK. CreateService makes
 * the instance when the SDK is chosen, and game code calls it through PublishingServices::Instance
 * without knowing the concrete type. Requests that finish later keep their callback in a private
 * member until the outcome is known, while purchase results reach the game through the static
 * events of the base class.
 */
#pragma once

#include "services/publishing/PublishingServices.h"

/// Publishing through the publisher's SDK. Each kind of ad has one pending callback, which a newer request replaces.
class OvikPublishingServices final : public PublishingServices {
public:
    // This and ShowTermsOfUse have defaults in the base class that open the addresses held in
    // AppInfo; the overrides replace those for this service.
    void ShowPrivacyPolicy() override;
    void ShowTermsOfUse() override;
    bool Setup() override;
    void AddBreadcrumb(std::string_view crumb) override;
    // OfferBackKey is not overridden, so its default forwards here and both questions about the
    // back key get the same answer.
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
    void SubscribeToOvikEvents();
    void InitializeOvikServices();
    void OnPurchasesRestored(bool isSuccess);
    void OnLocationClosed(const std::string& placement);
    void CompleteRewardAd(bool shouldReward);

    std::function<void(bool)> onRewardAdCompleteCallback;
    // Either may hold an empty function: the controller passes `{}` to ShowMoreApps. Calling an
    // empty std::function throws, so test it first.
    std::function<void()> onInterstitialCompleteCallback, onMoreAppsCompleteCallback;
    InterstitialLocation onInterstitialCompleteLocation = InterstitialLocation::Empty;
    bool subscribed = false;
};
