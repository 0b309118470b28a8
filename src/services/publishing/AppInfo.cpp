/*
 * Fills the app's addresses and identifier from build settings and converts between item keys and
 * store product ids.
 */
#include "services/publishing/AppInfo.h"

#include "BuildSettings.h"

AppInfo::Addresses AppInfo::addresses{
    .privacyPolicy = WILDTRAIL_PRIVACY_POLICY_URL,
    .termsOfUse = WILDTRAIL_TERMS_OF_USE_URL,
    .partners = WILDTRAIL_PARTNERS_URL,
    .partnerData = WILDTRAIL_PARTNER_DATA_URL,
    .supportEmail = WILDTRAIL_SUPPORT_EMAIL,
    .appLookup = WILDTRAIL_APP_LOOKUP_URL,
};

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
    // With no separator find_last_of returns npos, and npos + 1 wraps to 0, so the whole id comes
    // back. A key that itself contains a separator comes back only in its last part: "a_b" gives
    // "b".
    return std::string(productId.substr(productId.find_last_of("._") + 1));
}
