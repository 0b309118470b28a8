/*
 * Runs the settings screen: it loads the three switches once at start, keeps them in members and
 * redraws the marks from those after each change. Sound and music are saved through
 * PlayerPrefsManager and applied as category volumes, while haptics go through their own service.
 * The sign-in buttons follow the publishing service's events for as long as the screen is enabled.
 * Most other buttons simply pass the press on to the publishing services.
 */
#include "frontend/settings/UISettings.h"

#include "engine/Engine.h"
#include "engine/platform/Store.h"
#include "foundation/core/Global.h"
#include "foundation/settings/PlayerPrefsManager.h"
#include "services/publishing/PublishingServices.h"
#include "services/publishing/PublishingServicesController.h"
#include "ui/feedback/Haptics.h"

namespace {

// Off is not 0, which the stored settings take for unset.
constexpr int storedOn = 1, storedOff = -1;

}  // namespace

void UISettings::Describe(Schema<UISettings>& schema) {
    schema.Field("soundTick", &UISettings::soundTick)
        .Field("musicTick", &UISettings::musicTick)
        .Field("hapticsTick", &UISettings::hapticsTick)
        .Field("restoreButton", &UISettings::restoreButton)
        .Field("hapticsButton", &UISettings::hapticsButton)
        .Field("privacyButton", &UISettings::privacyButton)
        .Field("privacyPolicyButton", &UISettings::privacyPolicyButton)
        .Field("termsOfUseButton", &UISettings::termsOfUseButton)
        .Field("gpgsLogin", &UISettings::gpgsLogin)
        .Field("gpgsLogout", &UISettings::gpgsLogout)
        .Field("MusicCategory", &UISettings::MusicCategory)
        .Method("ToggleSound", &UISettings::ToggleSound)
        .Method("ToggleMusic", &UISettings::ToggleMusic)
        .Method("ToggleHaptics", &UISettings::ToggleHaptics)
        .Method("RestorePurchases", &UISettings::RestorePurchases)
        .Method("Credits", &UISettings::Credits)
        .Method("MoreApps", &UISettings::MoreApps)
        .Method("ShowPrivacySettings", &UISettings::ShowPrivacySettings)
        .Method("ShowPrivacyPolicy", &UISettings::ShowPrivacyPolicy)
        .Method("ShowTermsOfUse", &UISettings::ShowTermsOfUse)
        .Method("Login", &UISettings::Login)
        .Method("Logout", &UISettings::Logout);
}
REGISTER_TYPE(UISettings);

void UISettings::OnStart() {
    // The default is the stored value for on, so sound and music play until the player turns them
    // off.
    musicOn = PlayerPrefsManager::GetInt(PlayerPrefInts::MusicOn, storedOn) == storedOn;
    soundOn = PlayerPrefsManager::GetInt(PlayerPrefInts::SoundOn, storedOn) == storedOn;
    hapticsOn = Store::GetInt(Global::prefsHapticsEnabled, 1) == 1;
    UpdateTicks();
    restoreButton->SetActive(false);
    // Either the privacy settings button shows or the policy and terms buttons do, never both
    // sets.
    const bool hasPrivacySettings = PublishingServices::Instance->ShouldShowPrivacySettings();
    privacyButton->SetActive(hasPrivacySettings);
    privacyPolicyButton->SetActive(!hasPrivacySettings);
    termsOfUseButton->SetActive(!hasPrivacySettings);
    hapticsButton->SetActive(Haptics::IsDeviceValid());
    ShowSignedIn(PublishingServices::Instance->IsLoggedInGameServices());
}

// The marks are redrawn from the members; the stored settings are not read again here.
void UISettings::OnEnable() {
    UpdateTicks();
    PublishingServices::LoggedIn.Subscribe(this, [this] { ShowSignedIn(true); });
    PublishingServices::LoggedOut.Subscribe(this, [this] { ShowSignedIn(false); });
}

void UISettings::OnDisable() {
    // Both subscriptions are keyed by this object, so these calls must mirror those in OnEnable.
    // Otherwise the handlers would stay registered and could reach a screen that is disabled or
    // gone.
    PublishingServices::LoggedIn.Unsubscribe(this);
    PublishingServices::LoggedOut.Unsubscribe(this);
}

void UISettings::ToggleSound() {
    soundOn = !soundOn;
    UpdateTicks();
    PlayerPrefsManager::SetInt(PlayerPrefInts::SoundOn, soundOn ? storedOn : storedOff, true);
    Breadcrumb(fmt::format("Toggle Sound {}", TrueOrFalse(soundOn)));
    for (const std::string& category : Audio::Categories()) {
        // Every category but music follows the sound switch, which keeps the two switches
        // independent. MusicCategory has to match a category's name exactly, or this loop would
        // change the music volume as well. Turning sound off stores -1 and sets the others to
        // volume 0.
        if (category != MusicCategory) {
            Audio::SetCategoryVolume(category, soundOn ? 1 : 0);
        }
    }
}

void UISettings::ToggleMusic() {
    musicOn = !musicOn;
    UpdateTicks();
    Breadcrumb(fmt::format("Toggle Sound {}", TrueOrFalse(musicOn)));
    PlayerPrefsManager::SetInt(PlayerPrefInts::MusicOn, musicOn ? storedOn : storedOff, true);
    Audio::SetCategoryVolume(MusicCategory, musicOn ? 1 : 0);
}

void UISettings::ToggleHaptics() {
    hapticsOn = !hapticsOn;
    // The screen writes no stored value for haptics itself; it hands the new state to Haptics.
    Haptics::SetHapticsEnabled(hapticsOn);
    UpdateTicks();
}

void UISettings::RestorePurchases() {
    PublishingServicesController::OnRestorePurchaseButtonPress();
}

void UISettings::Credits() {
    Log::Info("Show credits panel.");
}

void UISettings::MoreApps() {
    Breadcrumb("More Apps");
    PublishingServicesController::OnMoreAppsButtonPress();
}

void UISettings::ShowPrivacySettings() {
    PublishingServicesController::OnPrivacySettingsButtonPress();
}

void UISettings::ShowPrivacyPolicy() {
    PublishingServicesController::OnPrivacyPolicyButtonPress();
}

void UISettings::ShowTermsOfUse() {
    PublishingServicesController::OnTermsOfUseButtonPress();
}

// Nothing on screen changes yet. The buttons swap when the LoggedIn event arrives, so an attempt
// that raises no event leaves the login button in place. Logout works the same way with LoggedOut.
void UISettings::Login() {
    PublishingServices::Instance->LoginGameServices();
}

void UISettings::Logout() {
    PublishingServices::Instance->LogoutGameServices();
}

// Despite their names, the tick objects mark what is off: with sound on, soundTick is hidden.
void UISettings::UpdateTicks() {
    soundTick->SetActive(!soundOn);
    musicTick->SetActive(!musicOn);
    hapticsTick->SetActive(!hapticsOn);
}

// One of the two buttons is shown at a time, offering the opposite of the current state.
void UISettings::ShowSignedIn(bool signedIn) {
    gpgsLogin->SetActive(!signedIn);
    gpgsLogout->SetActive(signedIn);
}
