#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"

// The SDK's ads. A callback runs when its ad closes, or at once when the ad is not shown, so nobody waits for ever.

/// The banner, which the SDK shows and hides by itself.
class QDPBanners {
public:
    static inline Event<int> OnStatusChangeEvent;  ///< The banner's height; 0 when there is none.
};

/// Full-screen ads between moments of play.
class QDPInterstitials {
public:
    static bool Show(const std::string& location, std::function<void()> onContinueAction);
};

/// Videos that earn a reward.
class QDPRewardedAds {
public:
    static bool IsReady();
    static bool Show(const std::string& location, std::function<void(bool)> onResultAction);
};

/// The publisher's other games.
class QDPPromotion {
public:
    static void ShowStand(const std::string& location, std::function<void()> onContinueAction);
};

/// The SDK's rating prompt, which appears only when the SDK's own rules allow.
class QDPRateUs {
public:
    static void Popup();
};
