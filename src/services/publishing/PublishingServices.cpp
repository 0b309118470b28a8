/*
 * Creates the publishing service at first use and holds the parts that do not depend on which one
 * was chosen. The choice starts from AppInfo and Choose can replace it, but only until something
 * first goes through Instance. Even a breadcrumb does that, so Choose has to run before any of
 * them.
 */
#include "services/publishing/PublishingServices.h"

#include <memory>
#include <optional>

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "services/publishing/AppInfo.h"
#include "services/publishing/ConsentPopup.h"
#include "services/publishing/DummyPublishingServices.h"
#include "services/publishing/OvikPublishingServices.h"

namespace {

bool usesSdk = AppInfo::UsesPublisherSdk();

std::unique_ptr<PublishingServices> CreateService() {
    if (usesSdk) {
        return std::make_unique<OvikPublishingServices>();
    }
    return std::make_unique<DummyPublishingServices>();
}

}  // namespace

// The function's static runs CreateService once; later calls return the same object, and a changed
// usesSdk no longer has any effect.
PublishingServices& PublishingServices::Access::operator*() const {
    static const std::unique_ptr<PublishingServices> service = CreateService();
    return *service;
}

void PublishingServices::Choose(Implementation implementation) {
    usesSdk = implementation == Implementation::Sdk;
}

// Three handlers become the single logging one, and a second call again leaves one. An event with
// no handlers stays empty.
void PublishingServices::ClearOnPurchaseComplete() {
    if (PurchaseComplete.Empty()) {
        return;
    }
    PurchaseComplete.Clear();
    PurchaseComplete.Subscribe(nullptr, [](const std::string& itemId, bool isSuccessful) {
        Log::Info("PublishingServices:: Purchase complete, itemId = {}, isSuccessful = {}", itemId,
                  TrueOrFalse(isSuccessful));
    });
}

void PublishingServices::ShowPrivacyPolicy() {
    Device::OpenUrl(AppInfo::addresses.privacyPolicy);
}

void PublishingServices::ShowTermsOfUse() {
    Device::OpenUrl(AppInfo::addresses.termsOfUse);
}

void PublishingServices::NotifyOnRemoteConsentModeReady(bool shouldShowConsentForm) {
    // Handlers run before the form is activated, so they can prepare for it.
    // ConsentPopup::Instance must exist by then if the flag is true; with false it is not touched.
    OnRemoteConsentModeReady.Raise(shouldShowConsentForm);
    if (shouldShowConsentForm) {
        ConsentPopup::Instance->SetActive(true);
    }
}

void Breadcrumb(std::string_view crumb) {
    PublishingServices::Instance->AddBreadcrumb(crumb);
}
