#pragma once

#include "engine/scene/Component.h"

/// The settings screen: sound, music, vibration, privacy and the game services.
class UISettings final : public Component {
public:
    static void Describe(Schema<UISettings>& schema);

    void ToggleSound();
    void ToggleMusic();
    void ToggleHaptics();
    void RestorePurchases();
    void Credits();
    void MoreApps();
    void ShowPrivacySettings();
    void ShowPrivacyPolicy();
    void ShowTermsOfUse();
    void Login();
    void Logout();

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void UpdateTicks();
    void ShowSignedIn(bool signedIn);

    Ref<Object> soundTick, musicTick, hapticsTick;  ///< Each shows while its setting is off.
    Ref<Object> restoreButton, hapticsButton, privacyButton, privacyPolicyButton, termsOfUseButton;
    Ref<Object> gpgsLogin, gpgsLogout;
    std::string MusicCategory = "Music";

    bool musicOn = true, soundOn = true, hapticsOn = true;
};
