/*
 * Turns two lists of words into one price for each step of a map piece, and answers for steps
 * outside the list with 0 coins.
 */
#include "progression/environments/UpgradeGroup.h"

#include "engine/Engine.h"

UpgradeGroup::UpgradeGroup(KitArea environment, std::string title, int numberOfUpgrades, std::string_view types,
                           std::string_view costs, int index)
    : title(std::move(title)), numberOfUpgrades(numberOfUpgrades), index(index), environment(environment) {
    const std::vector<std::string> typeWords = Split(types, " ");
    const std::vector<std::string> costWords = Split(costs, " ");
    for (int step = 0; step < numberOfUpgrades; ++step) {
        // An unreadable currency becomes Coin and an unreadable cost 0. Each list needs a word for
        // every step.
        upgrades.push_back({ParseEnum<Currency>(At(typeWords, step)).value_or(Currency::Coin),
                            ParseInt(At(costWords, step)).value_or(0)});
    }
}

int UpgradeGroup::GetCost(int step) const {
    // A finished piece asks for the step after its last one and gets 0.
    return step >= 0 && step < Count(upgrades) ? upgrades[step].cost : 0;
}

Currency UpgradeGroup::GetType(int step) const {
    return step >= 0 && step < Count(upgrades) ? upgrades[step].currencyType : Currency::Coin;
}
