#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "foundation/core/Enums.h"

struct ChestContent;

/// How the game uses the publishing services: videos, interstitials, achievement reports, purchases and privacy.
class PublishingServicesController final : public Component {
public:
    static void Describe(Schema<PublishingServicesController>& schema);

    static bool RvReady();
    /// With no video ready, the callback is never called.
    static void OnRvButtonPress(std::function<void(bool)> callback);
    /// Offline, it says so and then calls back with false.
    static void OnRVButtonPressWithConnectionPopups(std::function<void(bool)> callback);
    /// The answer to a video for a screen that may be gone by the time the video ends, as when a button that leaves
    /// the scene is pressed together with the video's. Then nobody is answered.
    template <class T>
    static std::function<void(bool)> AnswerTo(Ref<T> screen, void (T::*method)(bool)) {
        return [screen, method](bool watched) {
            if (T* alive = screen.Get()) {
                (alive->*method)(watched);
            }
        };
    }
    /// Asks for an interstitial, which is often declined. Callers do not wait for it.
    static void OnInterstitialButtonPress(InterstitialLocation location);

    /// Queues a report for each tier from `currentTier` on.
    void ReportAchievementProgress(Achievements achievement, int currentTier, int progress);
    void SendAllQueuedAchievemnts();

    static void OnMoreAppsButtonPress();
    static void OnRateUsButtonPress();
    static void OnPrivacyPolicyButtonPress();
    static void OnTermsOfUseButtonPress();
    static void OnForgetUserButtonPress();
    static void OnPrivacySettingsButtonPress();
    static void OpenLeaderboards();

    /// Takes the id from `AppInfo::ProductId`.
    static void OnPurchaseButtonPress(const std::string& itemId);
    static void OnRestorePurchaseButtonPress();
    // One of these two runs, once, when the next purchase's pop-up closes.
    void SetOnPurchaseSuccessful(std::function<void()> callback) { onPurchaseSuccessful = std::move(callback); }
    void SetOnPurchaseFail(std::function<void()> callback) { onPurchaseFail = std::move(callback); }
    void OnCallPurchaseSuccessful();
    void OnCallPurchaseFail();

    static std::string LocalisedPrice(const std::string& itemKey);
    static std::string LocalisedPriceType(const std::string& itemKey);
    static float LocalisedPriceAmount(const std::string& itemKey);
    /// Replaces the fullwidth yen sign, which fonts often lack.
    static std::string Sanitize(std::string_view price);

    static inline Ref<PublishingServicesController> instance;

    bool sceneLoading = false;  ///< Set when a run quits to the menu; any scene load clears it.
    std::vector<PanelID> panelsToShowInterstitials, panelsToNotShowInterstitials;

private:
    struct OSAchievementEvent {
        std::string id;
        double progress;  ///< Per cent.
    };

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void PauseGameMusic(bool shouldMute);

    void QueueAchievement(std::string id, double progress);
    void ReportOldestAchievement();
    Sequence SendAchievements();

    void SubscribeToPurchases();
    void PurchaseCompleteCallback(const std::string& itemId, bool isSuccess);
    void GrantPurchase(const std::string& key);
    void FollowUpPurchase(const std::string& key, const ChestContent& starterChest);
    void RestoreSuccessfulCallback();
    Sequence RestoreValuePacks();

    float timeBetweenSendingAchievements = 1;  ///< Real seconds.
    std::deque<OSAchievementEvent> achievementEventQueue;
    SequenceHandle achievementRoutine, restoreRoutine;
    std::function<void()> onPurchaseSuccessful, onPurchaseFail;
};
