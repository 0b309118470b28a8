/*
 * Binds the button names of the privacy panel to their handlers. The component keeps no state: its
 * static methods pass a press on to the SDK's privacy settings or to PrivacySettingsPopup, and the
 * rest goes to PublishingServicesController.
 */
#include "engine/Engine.h"
#include "services/publishing/PrivacySettingsPopup.h"
#include "services/publishing/PublishingServicesController.h"
#include "services/sdkbridge/QDPPrivacySettings.h"

/// What the buttons of the privacy panel do.
class OVIKPopUp final : public Component {
public:
    static void Describe(Schema<OVIKPopUp>& schema) {
        // The first three names are bound straight to the controller, with no forwarding method in
        // this class.
        schema.Method("PrivacyPolicy", &PublishingServicesController::OnPrivacyPolicyButtonPress)
            .Method("TermsOfUse", &PublishingServicesController::OnTermsOfUseButtonPress)
            .Method("ForgetMe", &PublishingServicesController::OnForgetUserButtonPress)
            .Method("OpenOVIK", &OVIKPopUp::OpenOVIK)
            .Method("ToggleSettings", &OVIKPopUp::ToggleSettings)
            .Method("ActivateSettings", &OVIKPopUp::ActivateSettings)
            .Method("TogglePress", &OVIKPopUp::TogglePress);
    }

private:
    static void OpenOVIK() { QDPPrivacySettings::ShowPrivacySettings({}); }
    // Needs PrivacySettingsPopup::Instance to be set by the time a button is pressed.
    static void ToggleSettings(bool toggle) { PrivacySettingsPopup::Instance->SetActive(toggle); }
    static void ActivateSettings() { ToggleSettings(true); }
    static void TogglePress(bool toggle) { PrivacySettingsPopup::Instance->OnSliderValueChange(toggle); }
};

REGISTER_TYPE(OVIKPopUp);
