#pragma once

#include "foundation/localisation/LocIDs.h"
#include "services/analytics/AnalyticsManager.h"

/// The steps that the shops of the menu share.
class Purchasing {
public:
    /// Asks the player, then covers the screen with the loading panel and runs `buy`.
    static void Confirm(LocIDs title, std::function<void()> buy);
    /// The same for real money, which needs a connection.
    static void ConfirmWithMoney(LocIDs title, const std::string& itemKey);

    static void ReportButton(std::string_view name, AnalyticsManager::UIAction action);
    /// One side of a trade in which no money changes hands.
    static AnalyticsData::Product Goods(std::vector<AnalyticsData::ItemData> items,
                                        std::vector<AnalyticsData::VirtualCurrencyData> currencies);
};
