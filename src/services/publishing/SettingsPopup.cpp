/*
 * UiController's button activates the pop-up's object, SettingsPopup then picks the links to show
 * as it is enabled, and the X button deactivates the object again.
 */
#include "engine/Engine.h"
#include "services/publishing/PublishingServices.h"

/// Offers either the privacy settings, or the policy and the terms, as the publishing service asks.
class SettingsPopup final : public Component {
public:
    static void Describe(Schema<SettingsPopup>& schema) {
        schema.Field("privacyPolicy", &SettingsPopup::privacyPolicy)
            .Field("termsOfUse", &SettingsPopup::termsOfUse)
            .Field("privacySettings", &SettingsPopup::privacySettings)
            .Method("OnXButtonPress", &SettingsPopup::OnXButtonPress);
    }

private:
    void OnEnable() override {
        Breadcrumb("Calling Publishing Services Should show privacy settings");
        // Asked at every opening, so the pop-up follows the service's current answer. One answer
        // drives all three objects: true shows the privacy settings alone, false shows the policy
        // and the terms without them.
        const bool offersSettings = PublishingServices::Instance->ShouldShowPrivacySettings();
        privacyPolicy->SetActive(!offersSettings);
        termsOfUse->SetActive(!offersSettings);
        privacySettings->SetActive(offersSettings);
    }

    // Deactivates the whole object, so that activating it again runs OnEnable and makes the choice
    // afresh.
    void OnXButtonPress() { Owner()->SetActive(false); }

    // Filled in through the names in Describe. OnEnable uses all three without a check, so each
    // has to be assigned.
    Ref<Object> privacyPolicy, termsOfUse, privacySettings;
};

REGISTER_TYPE(SettingsPopup);

/// Opens a SettingsPopup from a button.
class UiController final : public Component {
public:
    static void Describe(Schema<UiController>& schema) {
        schema.Field("settingsPopup", &UiController::settingsPopup)
            .Method("OnSettingsButtonPress", &UiController::OnSettingsButtonPress);
    }

private:
    void OnSettingsButtonPress() { settingsPopup->SetActive(true); }

    Ref<Object> settingsPopup;
};

REGISTER_TYPE(UiController);
