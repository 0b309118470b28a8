/*
 * Declares the static interface to the SDK's store: product queries return their value directly,
 * Init and Restore take callbacks, and purchase results are delivered through an event.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"

/// The SDK's store. Every purchase ends in exactly one result.
class QDPBilling {
public:
    struct PurchaseResult {
        std::string id, name;
        int result = 0, error = 0;  ///< Both are 0 on success.
    };

    static void Init(std::function<void()> onInitialised);
    static void Purchase(const std::string& productId);
    static void Restore(std::function<void(bool)> onRestored);
    static void ClearTransactions();

    static bool IsPurchased(const std::string& productId);
    static bool IsConsumable(const std::string& productId);
    static bool IsNoAdsItem(const std::string& productId);
    static std::string PriceText(const std::string& productId);
    static double PriceAmount(const std::string& productId);
    static std::string CurrencyCode(const std::string& productId);

    // As inline statics, both events are single objects shared by every source file that includes
    // this header, and need no definition elsewhere.
    static inline Event<> OnReadyEvent;
    static inline Event<const PurchaseResult&> OnPurchaseResultEvent;
};
