#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "foundation/core/Enums.h"

/// The one seam between the game and a publisher: ads, purchases, consent, game services and crash breadcrumbs.
class PublishingServices {
public:
    enum class Implementation { StandAlone, Sdk };

    /// Leads to the one service, which it creates at first use.
    struct Access {
        PublishingServices& operator*() const;
        PublishingServices* operator->() const { return &**this; }
    };
    static constexpr Access Instance{};

    /// Replaces the build's choice. It counts only before the service's first use.
    static void Choose(Implementation implementation);
    /// Leaves `PurchaseComplete` with one handler, which only logs, if it had any.
    static void ClearOnPurchaseComplete();

    virtual ~PublishingServices() = default;

    virtual bool Setup() = 0;
    virtual void AddBreadcrumb(std::string_view crumb) = 0;
    virtual bool OnBackPressed() = 0;
    /// What the back key asks first. True when something of the service's own is open, and has taken the key.
    virtual bool OfferBackKey() { return OnBackPressed(); }

    /// The result arrives through `PurchaseComplete`.
    virtual void PurchaseItem(const std::string& itemId) = 0;
    virtual bool IsPurchased(const std::string& itemId) = 0;
    virtual bool IsConsumable(const std::string& itemId) = 0;
    virtual bool IsNoAdsItem(const std::string& itemId) = 0;
    virtual float GetLocalizedPriceAmount(const std::string& itemId) = 0;
    virtual std::string GetLocalizedPriceType(const std::string& itemId) = 0;
    virtual std::string GetLocalizedPriceString(const std::string& itemKey) = 0;
    /// Success arrives through `RestoreSuccessful`.
    virtual void RestorePurchases() = 0;
    virtual void ClearTransactions() = 0;

    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual bool IsRewardingAdReady() = 0;
    /// Answers whether the video started; `onComplete` is told whether to give the reward.
    virtual bool ShowRewardingAd(std::function<void(bool)> onComplete) = 0;
    virtual void ShowInterstitialAd(InterstitialLocation location, std::function<void()> onComplete) = 0;
    virtual bool IsMoreAppsReady() = 0;
    virtual void ShowMoreApps(std::function<void()> onComplete) = 0;
    virtual void ShowRateUs() = 0;
    virtual void NeverShow() = 0;  ///< Stops offering the rating prompt.

    virtual void SetPrivacyConsent(bool gaveConsent) = 0;
    virtual bool ArePersonalizedAdsAccepted() = 0;
    virtual void ForgetUser() = 0;
    virtual void ShowPrivacyPolicy();
    virtual void ShowTermsOfUse();
    /// When false, the policy and the terms are offered in place of the privacy settings.
    virtual bool ShouldShowPrivacySettings() = 0;
    virtual void ShowPrivacySettings() = 0;
    virtual void SetBirthYear(int birthYear) = 0;
    virtual int GetAge() = 0;  ///< -1 while the age gate has still to be shown.

    virtual bool IsLoggedInGameServices() = 0;
    virtual void LoginGameServices() = 0;
    virtual void LogoutGameServices() = 0;
    virtual void SetPlayerScore(const std::string& leaderboardId, int64_t score) = 0;
    virtual void ShowLeaderboard() = 0;
    virtual bool ReportProgress(const std::string& achievementID, double percent) = 0;
    virtual void ShowAchievements() = 0;

    static inline Event<bool> PauseGameMusicEvent;                   ///< True to mute.
    static inline Event<bool> OnRemoteConsentModeReady;              ///< True when the consent form will be shown.
    static inline Event<const std::string&, bool> PurchaseComplete;  ///< The product, and whether it was bought.
    static inline Event<> RestoreSuccessful, LoggedIn, LoggedOut;

protected:
    /// Raises the event, then opens the consent form if it is wanted.
    static void NotifyOnRemoteConsentModeReady(bool shouldShowConsentForm);
    static void NotifyPauseGameMusicEvent(bool shouldMute) { PauseGameMusicEvent.Raise(shouldMute); }
    static void NotifyPurchaseComplete(const std::string& itemId, bool bought) {
        PurchaseComplete.Raise(itemId, bought);
    }
    static void NotifyRestoreSuccessful() { RestoreSuccessful.Raise(); }
    static void NotifyLoggedIn() { LoggedIn.Raise(); }
    static void NotifyLoggedOut() { LoggedOut.Raise(); }
};

/// Leaves a crash breadcrumb with the publishing service.
void Breadcrumb(std::string_view crumb);

/// A flag as the services' log lines spell it.
constexpr std::string_view TrueOrFalse(bool flag) {
    return flag ? "True" : "False";
}
