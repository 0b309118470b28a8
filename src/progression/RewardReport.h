#pragma once

#include <string_view>
#include <vector>

#include "services/analytics/AnalyticsManager.h"

/// What a reward that cost no money held, as analytics reports it.
inline AnalyticsData::RewardData RewardReport(std::string_view name, std::vector<AnalyticsData::ItemData> items = {},
                                              std::vector<AnalyticsData::VirtualCurrencyData> currencies = {}) {
    const auto noMoney = AnalyticsManager::CreateRealCurrencyData(AnalyticsManager::localCurrency, 0);
    return AnalyticsManager::CreateRewardData(
        name, AnalyticsManager::CreateProduct(std::move(items), noMoney, std::move(currencies)));
}
