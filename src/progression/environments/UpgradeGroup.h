#pragma once

#include "foundation/core/Enums.h"

#include <string>
#include <string_view>
#include <vector>

/// One piece of an environment's map, built in steps that each have a price.
class UpgradeGroup {
public:
    /// `types` and `costs` list one word a step, separated by spaces.
    UpgradeGroup(KitArea environment, std::string title, int numberOfUpgrades, std::string_view types,
                 std::string_view costs, int index);

    bool MaxedOut() const { return upgradesCompleted >= numberOfUpgrades; }
    /// The price of the next step.
    int GetCurrentCost() const { return GetCost(upgradesCompleted); }
    Currency GetCurrentType() const { return GetType(upgradesCompleted); }
    /// A step that does not exist costs 0 coins.
    int GetCost(int step) const;
    Currency GetType(int step) const;

    void Upgrade() { ++upgradesCompleted; }
    void SetCurrentUpgrade(int completed) { upgradesCompleted = completed; }
    int GetUpgradesCompleted() const { return upgradesCompleted; }

    std::string title;
    int numberOfUpgrades = 0;
    int upgradesCompleted = 0;
    int index = 0;  ///< The row in the whole environment table.
    KitArea environment = KitArea::Jungle;
    std::vector<CurrencyAndCost> upgrades;
};
