/*
 * Shows and hides the consent form and passes the player's answer to PublishingServices. Both
 * buttons, bound by name in the schema, end in Answer, which hands over the choice and then closes
 * the panel.
 */
#include "services/publishing/ConsentPopup.h"

#include "engine/Engine.h"
#include "services/publishing/PublishingServices.h"

void ConsentPopup::Describe(Schema<ConsentPopup>& schema) {
    schema.Field("panel", &ConsentPopup::panel)
        .Method("OnAgreeButtonPress", &ConsentPopup::OnAgreeButtonPress)
        .Method("OnNoThanksButtonPress", &ConsentPopup::OnNoThanksButtonPress);
}

REGISTER_TYPE(ConsentPopup);

void ConsentPopup::OnCreate() {
    Instance = this;
    // The SDK may ask for the form long after the splash has gone.
    if (!Owner()->Parent()) {
        // Only a root object asks to be kept; a child is left to its parent.
        Owner()->KeepAcrossScenes();
    }
    SetActive(false);
}

void ConsentPopup::SetActive(bool state) {
    panel->SetActive(state);
}

void ConsentPopup::Answer(bool gaveConsent) {
    Breadcrumb("Calling Publishing Services Set Privacy Consent");
    PublishingServices::Instance->SetPrivacyConsent(gaveConsent);
    SetActive(false);
}
