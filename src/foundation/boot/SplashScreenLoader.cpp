/*
 * Opens the splash scene, then holds it until consent is settled. Two sequences race: one gives up
 * after a time limit, the other starts when the consent event arrives and waits for the form to
 * close. Both end in SwitchScreens, which acts once.
 */
#include "engine/Engine.h"
#include "services/publishing/ConsentPopup.h"
#include "services/publishing/PublishingServices.h"
#include "ui/framework/PanelManager.h"

/// The whole of the first scene: goes on to the splash.
class ChangeScene final : public Component {
    void OnStart() override { Scenes::Load("Splash"); }
};

REGISTER_TYPE(ChangeScene);

/// Holds the splash until it is known whether consent is needed, and until it is given or refused.
class SplashScreenLoader final : public Component {
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override { PublishingServices::OnRemoteConsentModeReady.Unsubscribe(this); }
    Sequence WaitForConsentMode();
    Sequence WaitForConsentForm(bool isShowingConsentForm);
    void SwitchScreens();

    bool hasLoaded = false;
    bool isConsentFormModeReady = false;
};

REGISTER_TYPE(SplashScreenLoader);

void SplashScreenLoader::OnCreate() {
    PublishingServices::OnRemoteConsentModeReady.Subscribe(this, [this](bool showing) {
        isConsentFormModeReady = true;
        Start(WaitForConsentForm(showing));
    });
}

void SplashScreenLoader::OnStart() {
    Owner()->KeepAcrossScenes();
    Start(WaitForConsentMode());
}

// Gives up a little after 2.5 seconds without an answer. If the answer comes in time, the loop
// ends without switching and leaves that to WaitForConsentForm, which has no time limit.
Sequence SplashScreenLoader::WaitForConsentMode() {
    constexpr float patienceSeconds = 2.5f;
    constexpr float pollSeconds = 0.1f;
    for (float waited = 0; !isConsentFormModeReady; waited += pollSeconds) {
        if (waited > patienceSeconds) {
            SwitchScreens();
            co_return;
        }
        co_await Seconds(pollSeconds);
    }
}

Sequence SplashScreenLoader::WaitForConsentForm(bool isShowingConsentForm) {
    if (isShowingConsentForm) {
        const auto formIsOpen = [] { return ConsentPopup::Instance->IsActive(); };
        // The form may not be open yet when the event arrives; without this wait, the next one
        // would end at once.
        co_await Until(formIsOpen);
        co_await While(formIsOpen);
    }
    SwitchScreens();
}

void SplashScreenLoader::SwitchScreens() {
    // An answer that arrives after the time limit also ends up here, and must not switch the
    // screens again.
    if (!hasLoaded) {
        hasLoaded = true;
        PanelManager::Instance->SwitchToScreen(PanelID::Splash, PanelID::Loading);
    }
}
