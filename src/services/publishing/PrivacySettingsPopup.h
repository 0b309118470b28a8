#pragma once

#include "engine/scene/Component.h"

class Slider;

/// The switch for personalised ads.
class PrivacySettingsPopup final : public Component {
public:
    static void Describe(Schema<PrivacySettingsPopup>& schema);

    void SetActive(bool state);
    /// Flips the switch, so bind it to a press and not to the slider's own change.
    void OnSliderValueChange();
    void OnSliderValueChange(bool newValue);
    void OnXButtonPress() { panel->SetActive(false); }

    static inline Ref<PrivacySettingsPopup> Instance;

private:
    void OnCreate() override { Instance = this; }
    void ShowConsent(bool accepted);

    Ref<Object> panel;
    Ref<Slider> slider;
    Ref<Object> yesButtonOff;  ///< Shown while consent is off.
    Ref<Object> noButtonOff;   ///< Shown while consent is on.
};
