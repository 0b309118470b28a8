/*
 * Forwards consent and age calls to the SDK's privacy service and turns its messages into events.
 * Requests go out through `privacy`; answers come back by name to the delegate's methods, which
 * raise the public events or run the callback kept by ShowPrivacySettings.
 */
#include "services/sdkbridge/QDPPrivacySettings.h"

#include "engine/Engine.h"
#include "services/sdkbridge/QDPService.h"

namespace {

QDPService privacy("QDPPrivacySettings", "getPrivacySettings");

std::function<void()> onSettingsClosed;

}  // namespace

void QDPPrivacySettings::CustomConsentSetConsent(ConsentType type) {
    privacy.Call("setConsent", {std::string(EnumName(type))});
}

QDPPrivacySettings::ConsentType QDPPrivacySettings::CustomConsentGetConsent() {
    // The text may be in any case: "npa" becomes NPA. Text that names no member, such as the empty
    // default when no SDK answers, gives UNKNOWN.
    return ParseEnum<ConsentType>(ToUpper(privacy.Ask<std::string>("getConsentStr"))).value_or(ConsentType::UNKNOWN);
}

void QDPPrivacySettings::ForgetUser() {
    privacy.Call("forgetUser");
}

void QDPPrivacySettings::ShowPrivacySettings(std::function<void()> onClosed) {
    // Kept before the call, so that a reply sent during it already finds the callback. A later
    // call replaces the one kept.
    onSettingsClosed = std::move(onClosed);
    privacy.Call("showPrivacySettings");
}

void QDPPrivacySettings::SetAge(int age) {
    privacy.Call("setAge", {age});
}

bool QDPPrivacySettings::ShouldShowAgeGate() {
    return privacy.Ask<bool>("shouldShowAgeGate");
}

/// Receives the SDK's messages about consent.
class PrivacySettingsDelegate final : public Component {
public:
    static void Describe(Schema<PrivacySettingsDelegate>& schema) {
        // Messages are addressed to these methods by name, so the strings must match the names
        // that the SDK sends.
        schema.Method("OnRemoteConsentModeReady", &OnRemoteConsentModeReady)
            .Method("OnConsentUpdate", &OnConsentUpdate)
            .Method("OnPrivacySettingsPopUpClosed", &OnPrivacySettingsPopUpClosed);
    }

private:
    static void OnRemoteConsentModeReady(const std::string& message) {
        const auto type = privacy.Parse("OnRemoteConsentModeReady", message, [](const Value& json) {
            // An Error thrown in here is caught by Parse, which leaves `type` empty, and then no
            // event is raised.
            return Value(ToUpper(json.Require("consentFormType").Text())).As<QDPPrivacySettings::ConsentFormType>();
        });
        if (!type) {
            return;
        }
        if (QDPPrivacySettings::OnRemoteConsentModeReadyEvent.Empty()) {
            Log::Info("QDPPrivacySettings::OnRemoteConsentModeReadyEvent fired but no one is registered to it.");
        }
        QDPPrivacySettings::OnRemoteConsentModeReadyEvent.Raise(*type);
    }

    static void OnConsentUpdate(const std::string&) { QDPPrivacySettings::OnConsentUpdateEvent.Raise(); }

    static void OnPrivacySettingsPopUpClosed(const std::string&) {
        Log::Info("OnPrivacySettingsPopUpClosed {}", onSettingsClosed ? "NOT null" : "null");
        RunKept(onSettingsClosed);
    }
};

REGISTER_TYPE(PrivacySettingsDelegate);
