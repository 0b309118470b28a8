#pragma once

#include <string>
#include <string_view>

/// What stores and browsers know the game by. The values are build settings.
class AppInfo {
public:
    /// Each is empty unless the build sets it.
    struct Addresses {
        std::string privacyPolicy, termsOfUse, partners, partnerData, supportEmail, appLookup;
    };

    static constexpr char productName[] = "Wildtrail";

    static bool UsesPublisherSdk();
    static std::string Identifier();
    /// The store's id for an item key: the identifier, "_", the key.
    static std::string ProductId(std::string_view itemKey);
    /// The way back: what follows the last "." or "_".
    static std::string ItemKey(std::string_view productId);

    static Addresses addresses;
};
