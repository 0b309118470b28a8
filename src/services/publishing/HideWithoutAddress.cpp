#include "engine/Engine.h"
#include "services/publishing/AppInfo.h"

/// Keeps a button that opens one of the publisher's pages off while the build gives that page no address.
class HideWithoutAddress final : public Component {
public:
    NESTED_ENUM(Page, PrivacyPolicy, TermsOfUse);

    static void Describe(Schema<HideWithoutAddress>& schema) { schema.Field("page", &HideWithoutAddress::page); }

private:
    void OnEnable() override {
        const AppInfo::Addresses& addresses = AppInfo::addresses;
        if ((page == Page::PrivacyPolicy ? addresses.privacyPolicy : addresses.termsOfUse).empty()) {
            Owner()->SetActive(false);
        }
    }

    Page page = Page::PrivacyPolicy;
};
REGISTER_TYPE(HideWithoutAddress);
