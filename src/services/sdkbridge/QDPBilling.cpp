/*
 * Carries the game's store calls to the SDK's billing. Questions about prices and ownership are
 * answered on the spot, while initialisation, purchases and restores are answered later through
 * messages to BillingDelegate, which runs a kept callback or raises an event. Init and Restore
 * keep one callback each, so a second call before the answer replaces the first one's.
 */
#include "services/sdkbridge/QDPBilling.h"

#include "engine/Engine.h"
#include "services/sdkbridge/QDPService.h"

namespace {

QDPService billing("QDPBilling", "getBilling");

std::function<void()> onInit;
std::function<void(bool)> onRestore;

}  // namespace

void QDPBilling::Init(std::function<void()> onInitialised) {
    onInit = std::move(onInitialised);
    billing.Call("init");
}

void QDPBilling::Purchase(const std::string& productId) {
    // If the SDK does not accept the purchase, a result with code 1 is raised here, before
    // Purchase returns. Listeners thus hear of a refusal through the same event as any other
    // result.
    if (!billing.Ask<bool>("purchase", {productId})) {
        OnPurchaseResultEvent.Raise({.id = productId, .result = 1});
    }
}

void QDPBilling::Restore(std::function<void(bool)> onRestored) {
    onRestore = std::move(onRestored);
    billing.Call("restore");
}

void QDPBilling::ClearTransactions() {
    billing.Call("clearTransactions");
}

bool QDPBilling::IsPurchased(const std::string& productId) {
    return billing.Ask<bool>("isPurchased", {productId});
}

bool QDPBilling::IsConsumable(const std::string& productId) {
    return billing.Ask<bool>("isConsumable", {productId});
}

bool QDPBilling::IsNoAdsItem(const std::string& productId) {
    return billing.Ask<bool>("isNoAdsItem", {productId});
}

std::string QDPBilling::PriceText(const std::string& productId) {
    return billing.Ask<std::string>("getPriceText", {productId});
}

double QDPBilling::PriceAmount(const std::string& productId) {
    return billing.Ask<double>("getPriceAmount", {productId});
}

std::string QDPBilling::CurrencyCode(const std::string& productId) {
    return billing.Ask<std::string>("getCurrencyCode", {productId});
}

/// Receives the SDK's messages about the store.
class BillingDelegate final : public Component {
public:
    static void Describe(Schema<BillingDelegate>& schema) {
        schema.Method("OnBillingInitialised", &OnBillingInitialised)
            .Method("OnBillingReady", &OnBillingReady)
            .Method("OnPurchaseResult", &OnPurchaseResult)
            .Method("OnPurchasesRestored", &OnPurchasesRestored);
    }

private:
    // Runs only the callback kept by Init, whereas readiness below is an event that any number of
    // listeners can follow.
    static void OnBillingInitialised(const std::string&) { RunKept(onInit); }
    static void OnBillingReady(const std::string&) { QDPBilling::OnReadyEvent.Raise(); }

    static void OnPurchaseResult(const std::string& message) {
        // Only the name may be missing and is then empty. Without the id, the result or the error
        // the message counts as unreadable, and no event is raised.
        const auto purchase = billing.Parse("OnPurchaseResult", message, [](const Value& json) {
            return QDPBilling::PurchaseResult{json.Require("id").Text(), json.Get<std::string>("name", ""),
                                              json.Require("result").Int(), json.Require("error").Int()};
        });
        if (purchase) {
            QDPBilling::OnPurchaseResultEvent.Raise(*purchase);
        }
    }

    static void OnPurchasesRestored(const std::string& message) {
        const auto read = [](const Value& json) { return json.Require("success").Bool(); };
        // A restore that failed still runs the callback, with false. A message that cannot be read
        // does not run it.
        if (const auto success = billing.Parse("OnPurchasesRestored", message, read)) {
            RunKept(onRestore, *success);
        }
    }
};

REGISTER_TYPE(BillingDelegate);
