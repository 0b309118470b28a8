/*
 * Passes the game's requests for ads to the SDK and turns the SDK's messages back into callbacks
 * and events. A request with a callback first stores it in a variable of this file and then asks
 * the SDK; if the SDK refuses, the callback runs at once, otherwise a delegate component runs it
 * when the closing message arrives. Interstitials and rewarded videos also tell QDPCore when they
 * open and close.
 */
#include "services/sdkbridge/QDPAds.h"

#include "engine/Engine.h"
#include "services/sdkbridge/QDPCore.h"
#include "services/sdkbridge/QDPService.h"

namespace {

QDPService banners("QDPBanners", "getBanners");
QDPService interstitials("QDPInterstitials", "getInterstitials");
QDPService rewardedAds("QDPRewardedAds", "getRewardedAds");
QDPService promotion("QDPPromotion", "getPromotion");
QDPService rateUs("QDPRateUs", "getRateUs");

// There is one place for each kind of ad, so a new request replaces a callback that is still
// waiting, and the replaced one does not run.
std::function<void()> onInterstitialClosed, onPromotionClosed;
std::function<void(bool)> onRewardedAdClosed;

}  // namespace

bool QDPInterstitials::Show(const std::string& location, std::function<void()> onContinueAction) {
    Log::Info("QDPInterstitials::Show:location=" + location);
    // Stored before the SDK is asked, so that it is in place whenever the closing message comes.
    onInterstitialClosed = std::move(onContinueAction);
    const bool shown = interstitials.Ask<bool>("show", {location});
    if (!shown) {
        // A refused ad has no closing to wait for. The callback has therefore already run by the
        // time the caller sees false returned, and the caller should not continue a second time.
        RunKept(onInterstitialClosed);
    }
    return shown;
}

bool QDPRewardedAds::IsReady() {
    Log::Info("QDPRewardedAds::IsReady:location=default");
    return rewardedAds.Ask<bool>("isReady");
}

bool QDPRewardedAds::Show(const std::string& location, std::function<void(bool)> onResultAction) {
    Log::Info("QDPRewardedAds::Show:location=" + location);
    onRewardedAdClosed = std::move(onResultAction);
    const bool shown = rewardedAds.Ask<bool>("show", {location});
    if (!shown) {
        // A refusal looks to the callback just like a video closed without a reward: both give
        // false.
        RunKept(onRewardedAdClosed, false);
    }
    return shown;
}

void QDPPromotion::ShowStand(const std::string& location, std::function<void()> onContinueAction) {
    Log::Info("QDPPromotion::ShowStand:location=" + location);
    onPromotionClosed = std::move(onContinueAction);
    // Nothing is returned here, so a caller learns that it may go on from the callback alone,
    // whether or not the stand was shown.
    if (!promotion.Ask<bool>("showStand", {location})) {
        RunKept(onPromotionClosed);
    }
}

void QDPRateUs::Popup() {
    Log::Info("QDPRateUs::Popup");
    rateUs.Call("popup");
}

/// Receives the SDK's messages about the banner.
class BannersDelegate final : public Component {
public:
    static void Describe(Schema<BannersDelegate>& schema) {
        schema.Method("OnBannersStatusChange", &OnBannersStatusChange);
    }

private:
    static void OnBannersStatusChange(const std::string& message) {
        const auto read = [](const Value& json) { return json.Require("adHeight").Int(); };
        // A message without a readable adHeight raises no event, so listeners stay with the last
        // height they were given.
        if (const auto adHeight = banners.Parse("OnBannersStatusChange", message, read)) {
            QDPBanners::OnStatusChangeEvent.Raise(*adHeight);
        }
    }
};

REGISTER_TYPE(BannersDelegate);

/// Receives the SDK's messages about interstitials.
class InterstitialsDelegate final : public Component {
public:
    static void Describe(Schema<InterstitialsDelegate>& schema) {
        // The SDK's messages find their handlers by these names, so a handler renamed here has to
        // be renamed on the sending side as well.
        schema.Method("OnInterstitialShown", &OnInterstitialShown)
            .Method("OnInterstitialClosed", &OnInterstitialClosed);
    }

private:
    static void OnInterstitialShown(const std::string&) { QDPCore::SurfaceOpened(QDPCore::Surface::Interstitial); }

    static void OnInterstitialClosed(const std::string&) {
        // The surface is reported closed before the callback runs, so the callback can already ask
        // for the next ad or resume play with this one out of the way.
        QDPCore::SurfaceClosed(QDPCore::Surface::Interstitial);
        RunKept(onInterstitialClosed);
    }
};

REGISTER_TYPE(InterstitialsDelegate);

/// Receives the SDK's messages about rewarded videos.
class RewardedAdsDelegate final : public Component {
public:
    static void Describe(Schema<RewardedAdsDelegate>& schema) {
        schema.Method("OnRewardedAdsShown", &OnRewardedAdsShown).Method("OnRewardedAdsClosed", &OnRewardedAdsClosed);
    }

private:
    static void OnRewardedAdsShown(const std::string&) { QDPCore::SurfaceOpened(QDPCore::Surface::RewardedVideo); }

    /// A message that cannot be read still closes the video, as one that failed: the game must not wait for ever.
    static void OnRewardedAdsClosed(const std::string& message) {
        const auto read = [](const Value& json) { return json.Require("shouldReward").Bool(); };
        // A message with shouldReward set to true passes true on to the game; false, a missing
        // field and broken text all end as false.
        const bool shouldReward = rewardedAds.Parse("OnRewardedAdsClosed", message, read).value_or(false);
        QDPCore::SurfaceClosed(QDPCore::Surface::RewardedVideo);
        RunKept(onRewardedAdClosed, shouldReward);
    }
};

REGISTER_TYPE(RewardedAdsDelegate);

/// Receives the SDK's message that its promotion has closed.
class PromotionDelegate final : public Component {
public:
    static void Describe(Schema<PromotionDelegate>& schema) { schema.Method("OnPromotionClosed", &OnPromotionClosed); }

private:
    // Unlike the ads above, the promotion reports no surface to QDPCore and only runs its
    // callback.
    static void OnPromotionClosed(const std::string&) { RunKept(onPromotionClosed); }
};

REGISTER_TYPE(PromotionDelegate);
