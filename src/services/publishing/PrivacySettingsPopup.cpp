/*
 * Shows the player's choice on personalised ads and passes changes on to the publishing service.
 * Opening the panel reads the stored choice from the service, and both change handlers draw the
 * new state before they send it. ShowConsent is the one place that sets the slider and the two
 * button covers, which keeps them in step.
 */
#include "services/publishing/PrivacySettingsPopup.h"

#include "engine/Engine.h"
#include "engine/canvas/Slider.h"
#include "services/publishing/PublishingServices.h"

void PrivacySettingsPopup::Describe(Schema<PrivacySettingsPopup>& schema) {
    schema.Field("panel", &PrivacySettingsPopup::panel)
        .Field("slider", &PrivacySettingsPopup::slider)
        .Field("yesButtonOff", &PrivacySettingsPopup::yesButtonOff)
        .Field("noButtonOff", &PrivacySettingsPopup::noButtonOff)
        .Method("OnSliderValueChange", Overload<>(&PrivacySettingsPopup::OnSliderValueChange))
        .Method("OnSliderValueChange", Overload<bool>(&PrivacySettingsPopup::OnSliderValueChange))
        .Method("OnXButtonPress", &PrivacySettingsPopup::OnXButtonPress);
}

REGISTER_TYPE(PrivacySettingsPopup);

// The state is read from the service before the panel appears, so the player does not see the
// switch as it was left last time.
void PrivacySettingsPopup::SetActive(bool state) {
    Breadcrumb("Calling Publishing Services Are Personalised ads accepted");
    ShowConsent(PublishingServices::Instance->ArePersonalizedAdsAccepted());
    panel->SetActive(state);
}

void PrivacySettingsPopup::OnSliderValueChange() {
    // The slider still holds the old choice, so the new one is its opposite: 1 gives false and
    // moves the slider to 0, and 0 gives true and moves it to 1.
    const bool consent = slider->GetValue() != 1;
    ShowConsent(consent);
    Breadcrumb("Calling Publishing Services Set Privacy Consent");
    PublishingServices::Instance->SetPrivacyConsent(consent);
}

void PrivacySettingsPopup::OnSliderValueChange(bool newValue) {
    ShowConsent(newValue);
    Breadcrumb("Calling Publishing Services Set privacy Consent");
    PublishingServices::Instance->SetPrivacyConsent(newValue);
}

void PrivacySettingsPopup::ShowConsent(bool accepted) {
    slider->SetValue(accepted ? 1 : 0);
    yesButtonOff->SetActive(!accepted);
    noButtonOff->SetActive(accepted);
}
