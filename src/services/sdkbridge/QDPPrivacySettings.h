#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/core/NamedEnum.h"

/// The SDK's record of the player's consent and age.
class QDPPrivacySettings {
public:
    /// PA allows personalised ads and NPA refuses them.
    NESTED_ENUM(ConsentType, UA, NPA, PA, NE, UNKNOWN);
    /// Only ANY asks the game for its consent form.
    NESTED_ENUM(ConsentFormType, NONE, ANY, NO_PURCHASE);

    static void CustomConsentSetConsent(ConsentType type);
    static ConsentType CustomConsentGetConsent();
    static void ForgetUser();
    /// The SDK's own screen.
    static void ShowPrivacySettings(std::function<void()> onClosed);
    static void SetAge(int age);
    static bool ShouldShowAgeGate();

    static inline Event<ConsentFormType> OnRemoteConsentModeReadyEvent;
    static inline Event<> OnConsentUpdateEvent;
};
