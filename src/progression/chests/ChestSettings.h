#pragma once

#include "engine/assets/Asset.h"
#include "foundation/core/Enums.h"

#include <array>
#include <vector>

/// What one chest pays.
struct ChestContent {
    static constexpr int currencyCount = 7;

    /// Sets the amount, replacing an earlier one.
    void AddReward(Currency type, int amount);

    std::array<int, currencyCount> amounts{};  ///< By `Currency`.
};

/// One amount that a group may pay.
struct ChestItem {
    static void Describe(Schema<ChestItem>& schema);

    int amount = 0;
    float weight = 0.0f;  ///< Per cent of the group's draws.
};

/// The amounts of one currency that a chest may hold.
struct ChestItemGroup {
    static void Describe(Schema<ChestItemGroup>& schema);

    int GetAmount() const;
    int GetFTUEAmount() const;

    Currency type = Currency::Coin;
    float weight = 0.0f;  ///< Per cent chance of being taken in one pass over the groups.
    std::vector<ChestItem> items;
};

/// The odds of every kind of chest.
class ChestSettings final : public Asset {
public:
    static void Describe(Schema<ChestSettings>& schema);

    ChestContent GetChest(Rarity type) const;
    ChestContent GetFTUEChest() const;

    std::vector<ChestItemGroup> ftueContent;
    int maxItemsInFree = 0;
    std::vector<ChestItemGroup> freeContent;
    int maxItemsInBasic = 0;
    std::vector<ChestItemGroup> basicContent;
    int maxItemsInLegendary = 0;
    std::vector<ChestItemGroup> legendaryContent;
};
