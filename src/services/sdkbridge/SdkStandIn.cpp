/*
 * Imitates the native SDK with tables of named functions. Install builds a tree that starts at the
 * entry class and goes through the service manager to one table per service, then registers it
 * under the class name that the bridge looks up. Calls are found by method name, state is kept in
 * the Store, and outcomes are sent back as messages to the bridge's receiver object.
 * Device::facts.networkReachable decides whether ads, purchases and sign-in succeed.
 */
#include "services/sdkbridge/SdkStandIn.h"

#include <filesystem>
#include <fstream>
#include <map>

#include "engine/Engine.h"
#include "engine/platform/Device.h"
#include "engine/platform/Native.h"
#include "engine/platform/Store.h"
#include "foundation/data/StoreStats.h"
#include "services/publishing/AppInfo.h"
#include "services/sdkbridge/QDPCore.h"

REGISTER_TYPE(SdkStandIn);

namespace {

using Arguments = std::vector<NativeValue>;

/// A native object made of named functions.
class MethodTable final : public NativeObject {
public:
    /// `method` takes the arguments, and returns a result or nothing.
    template <class Function>
    void On(std::string name, Function method) {
        methods[std::move(name)] = [method](const Arguments& arguments) -> NativeValue {
            // Both kinds of function end up with one signature: a void one yields an empty
            // NativeValue.
            if constexpr (std::is_void_v<decltype(method(arguments))>) {
                method(arguments);
                return {};
            } else {
                return method(arguments);
            }
        };
    }

    /// A method that always gives the same result.
    void Answer(std::string name, NativeValue result = {}) {
        On(std::move(name), [result](const Arguments&) { return result; });
    }

    /// A method that gives another object, for the caller to fill.
    MethodTable& Child(std::string getter) {
        const auto child = std::make_shared<MethodTable>();
        Answer(std::move(getter), child);
        // The reference stays valid because the getter's stored answer shares ownership of the
        // child; each call of the getter gives that same object.
        return *child;
    }

    NativeValue Call(std::string_view method, const Arguments& arguments) override {
        const auto found = methods.find(method);
        // An unknown name throws instead of giving an empty result, so a method that the bridge
        // calls must be registered even if it does nothing.
        if (found == methods.end()) {
            throw Error("The SDK has no method {}", method);
        }
        return found->second(arguments);
    }

private:
    std::map<std::string, std::function<NativeValue(const Arguments&)>, std::less<>> methods;
};

void Reply(std::string method, const Value::Map& fields = {}) {
    Native::PostMessage(QDPCore::receiverObject, std::move(method), fields.empty() ? "" : Value(fields).ToJson());
}

const std::string& TextOf(const Arguments& arguments, int index = 0) {
    // std::get throws unless the argument holds a std::string, so the bridge must pass that exact
    // type.
    return std::get<std::string>(At(arguments, index));
}

// The unused parameter lets this be registered as a method, and its default lets it be called
// bare.
bool IsOnline(const Arguments& = {}) {
    return Device::facts.networkReachable;
}

void AppendToAnalyticsFile(const std::string& eventName, const std::string& parameters) {
    if (Device::facts.dataFolder.empty()) {
        return;
    }
    const std::string path = fmt::format("{}/{}", Device::facts.dataFolder, SdkStandIn::analyticsFile);
    std::error_code problem;  // Analytics are not worth troubling the player over.
    // A missing file sets `problem` and skips the rename. The size is checked before writing, so
    // at 1,048,575 bytes one more event is still added, and the next one moves the file away.
    if (const auto size = std::filesystem::file_size(path, problem);
        !problem && size >= SdkStandIn::analyticsFileBytes) {
        std::filesystem::rename(path, path + ".old", problem);
    }
    // The name is escaped by ToJson but `parameters` goes in as it stands, so it must already be
    // JSON. Doubled braces are fmt's way to write a single one.
    std::ofstream(path, std::ios::app) << fmt::format("{{\"time\":\"{}\",\"event\":{},\"params\":{}}}\n",
                                                      Device::Now().ToString(), Value(eventName).ToJson(), parameters);
}

void AddReporting(MethodTable& manager) {
    manager.Child("getAnalytics").On("logEvent", [](const Arguments& arguments) {
        AppendToAnalyticsFile(TextOf(arguments, 1), TextOf(arguments, 2));
        SdkStandIn::eventLogged.Raise(TextOf(arguments, 1), TextOf(arguments, 2));
    });
    // The bridge has already written each breadcrumb to the game's log.
    manager.Child("getCrashTool").Answer("addBreadCrumb");
}

void AddAds(MethodTable& manager) {
    manager.Child("getBanners");
    manager.Child("getRateUs").Answer("popup");
    manager.Child("getInterstitials").On("show", [](const Arguments&) {
        // Offline there is no reply, and false is the only sign that nothing was shown.
        if (IsOnline()) {
            Reply("OnInterstitialShown");
            Reply("OnInterstitialClosed");
        }
        return IsOnline();
    });
    manager.Child("getPromotion").On("showStand", [](const Arguments&) {
        if (IsOnline()) {
            Reply("OnPromotionClosed");
        }
        return IsOnline();
    });
    MethodTable& videos = manager.Child("getRewardedAds");
    videos.On("isReady", IsOnline);
    videos.On("show", [](const Arguments&) {
        if (IsOnline()) {
            Reply("OnRewardedAdsShown");
            Reply("OnRewardedAdsClosed", {{"shouldReward", true}});
        }
        return IsOnline();
    });
}

void AddPrivacy(MethodTable& privacy) {
    privacy.On("setConsent", [](const Arguments& arguments) {
        // Stored in lower case, so PA is kept as "pa"; the bridge turns it back into upper case
        // when it reads it.
        Store::SetString(SdkStandIn::consentKey, ToLower(TextOf(arguments)));
    });
    privacy.On("getConsentStr", [](const Arguments&) { return Store::GetString(SdkStandIn::consentKey); });
    // With the key gone, the next setup reports ANY again.
    privacy.On("forgetUser", [](const Arguments&) { Store::Delete(SdkStandIn::consentKey); });
    privacy.On("showPrivacySettings", [](const Arguments&) { Reply("OnPrivacySettingsPopUpClosed"); });
    privacy.Answer("setAge");
    privacy.Answer("shouldShowAgeGate", false);
}

void AddSocial(MethodTable& social) {
    // Only the key's presence counts, not its value, so signing out deletes it.
    social.On("isSignedIn", [](const Arguments&) { return Store::Has(SdkStandIn::signedInKey); });
    social.On("signIn", [](const Arguments&) {
        if (IsOnline()) {
            Store::SetInt(SdkStandIn::signedInKey, 1);
        }
        Reply(IsOnline() ? "OnSocialSignInSuccess" : "OnSocialSignInFail");
    });
    social.On("signOut", [](const Arguments&) {
        Store::Delete(SdkStandIn::signedInKey);
        Reply("OnSocialSignOut");
    });
    social.On("setPlayerScore", [](const Arguments& arguments) {
        Log::Info("SdkStandIn: score {} on {}", std::get<int64_t>(At(arguments, 0)), TextOf(arguments, 1));
    });
    social.On("reportProgress", [](const Arguments& arguments) {
        Log::Info("SdkStandIn: {} is at {}%", TextOf(arguments), std::get<double>(At(arguments, 1)));
    });
    social.On("showLeaderboard", [](const Arguments&) { Log::Info("SdkStandIn: showing the leaderboard"); });
    social.On("showAchievements", [](const Arguments&) { Log::Info("SdkStandIn: showing the achievements"); });
}

/// A product id counts with or without its prefix, in any case.
std::string KeyOf(const Arguments& arguments) {
    return ToLower(AppInfo::ItemKey(TextOf(arguments)));
}

/// Currency packs are used up, and priced by the store table. Anything else is a value pack, and stays owned.
const StoreStats::StoreStat* CurrencyPack(const Arguments& arguments) {
    // Both sides are compared in lower case. The pointer returned refers into StoreStats::stats,
    // and is null for a value pack.
    const auto row =
        std::ranges::find(StoreStats::stats, KeyOf(arguments), [](const auto& stat) { return ToLower(stat.ItemID); });
    return row == StoreStats::stats.end() ? nullptr : &*row;
}

double PriceOf(const Arguments& arguments) {
    constexpr double valuePackPrice = 4.99;
    const StoreStats::StoreStat* pack = CurrencyPack(arguments);
    return pack ? pack->Cost : valuePackPrice;
}

std::vector<std::string> OwnedKeys() {
    return SplitNonEmpty(Store::GetString(SdkStandIn::ownedKey), ",");
}

// The return value only says that the request was taken; the outcome goes out in the reply.
// Offline, this still returns true, and the reply has result and error both at 1.
bool Purchase(const Arguments& arguments) {
    const std::string key = KeyOf(arguments);
    const bool sold = IsOnline() && !key.empty();
    // Currency packs are sold but not recorded, so isPurchased does not report them. Buying a
    // value pack twice succeeds both times and records one entry.
    if (std::vector<std::string> owned = OwnedKeys(); sold && !CurrencyPack(arguments) && !Contains(owned, key)) {
        owned.push_back(key);
        Store::SetString(SdkStandIn::ownedKey, Join(owned, ","));
    }
    const int code = sold ? 0 : 1;
    Reply("OnPurchaseResult", {{"id", TextOf(arguments)}, {"name", key}, {"result", code}, {"error", code}});
    return true;
}

void AddBilling(MethodTable& billing) {
    billing.On("init", [](const Arguments&) {
        Reply("OnBillingInitialised");
        Reply("OnBillingReady");
    });
    billing.On("purchase", Purchase);
    // Owned keys are read straight from the store, so there is nothing to fetch and only the
    // network state is reported.
    billing.On("restore", [](const Arguments&) { Reply("OnPurchasesRestored", {{"success", IsOnline()}}); });
    billing.On("clearTransactions", [](const Arguments&) { Store::Delete(SdkStandIn::ownedKey); });
    billing.On("isPurchased", [](const Arguments& arguments) { return Contains(OwnedKeys(), KeyOf(arguments)); });
    billing.On("isConsumable", [](const Arguments& arguments) { return CurrencyPack(arguments) != nullptr; });
    billing.Answer("isNoAdsItem", false);
    billing.On("getPriceAmount", PriceOf);
    // A value pack gives "$4.99", and a pack whose Cost is 1.5 gives "$1.50".
    billing.On("getPriceText", [](const Arguments& arguments) { return fmt::format("${:.2f}", PriceOf(arguments)); });
    billing.Answer("getCurrencyCode", std::string("USD"));
}

}  // namespace

// Must run before QDPCore::Setup, which marks itself done even if it finds no entry class, and
// would not call setup on one registered later.
void SdkStandIn::Install() {
    if (Native::FindClass(QDPCore::entryClass)) {
        return;
    }
    const auto entry = std::make_shared<MethodTable>();
    MethodTable& sdk = entry->Child("getInstance");
    sdk.On("setup", [](const Arguments&) {
        Reply("OnRemoteConsentModeReady", {{"consentFormType", Store::Has(consentKey) ? "NONE" : "ANY"}});
    });

    MethodTable& manager = sdk.Child("getServiceManager");
    manager.Answer("onBackPressed", false);
    manager.Child("getConnectivityManager").On("isConnectedToTheInternet", IsOnline);
    AddReporting(manager);
    AddAds(manager);
    AddPrivacy(manager.Child("getPrivacySettings"));
    AddSocial(manager.Child("getSocial"));
    AddBilling(manager.Child("getBilling"));
    // Registered last, so that the class cannot be found before its tables are filled.
    Native::RegisterClass(QDPCore::entryClass, entry);
}
