#include "services/publishing/AppInfo.h"

#include "BuildSettings.h"

bool AppInfo::UsesPublisherSdk() {
    return WILDTRAIL_PUBLISHER_SDK;
}

std::string AppInfo::Identifier() {
    return WILDTRAIL_APP_ID;
}

std::string AppInfo::ProductId(std::string_view itemKey) {
    return Identifier().append("_").append(itemKey);
}

std::string AppInfo::ItemKey(std::string_view productId) {
    return std::string(productId.substr(productId.find_last_of("._") + 1));
}

std::string AppInfo::PrivacyPolicyUrl() {
    return WILDTRAIL_PRIVACY_URL;
}

std::string AppInfo::TermsOfUseUrl() {
    return WILDTRAIL_TERMS_URL;
}

std::string AppInfo::AppLookupUrl() {
    return WILDTRAIL_LOOKUP_URL;
}
