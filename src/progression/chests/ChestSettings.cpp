/*
 * Decides what a chest pays, from odds set up as data. `GetChest` picks the groups and the item
 * limit for a rarity and hands them to `Roll`, which draws which currencies are taken, while each
 * taken group draws its own amount. `GetFTUEChest` draws nothing and pays the same content each
 * time.
 */
#include "progression/chests/ChestSettings.h"

#include "engine/Engine.h"

namespace {

/// Settings that cannot fill a chest must still end the roll.
constexpr int maxPasses = 1000;

float DrawPercent() {
    return static_cast<float>(Random::Int(0, 100));
}

ChestContent Roll(const std::vector<ChestItemGroup>& groups, int wanted) {
    ChestContent content;
    std::vector<bool> taken(groups.size());
    for (int pass = 0; wanted > 0 && pass < maxPasses; ++pass) {
        // Both loops stop as soon as enough groups are taken, so groups early in the list get the
        // first chance. A group is taken at most once; asking for more items than there are groups
        // runs until `maxPasses`.
        for (size_t i = 0; wanted > 0 && i < groups.size(); ++i) {
            if (!taken[i] && DrawPercent() < groups[i].weight) {
                content.AddReward(groups[i].type, groups[i].GetAmount());
                taken[i] = true;
                --wanted;
            }
        }
    }
    return content;
}

}  // namespace

void ChestContent::AddReward(Currency type, int amount) {
    // `Ad` is kept away from the array, which has no amount for it.
    if (type != Currency::Ad) {
        At(amounts, type) = amount;
    }
}

void ChestItem::Describe(Schema<ChestItem>& schema) {
    schema.Field("amount", &ChestItem::amount).Field("weight", &ChestItem::weight);
}

void ChestItemGroup::Describe(Schema<ChestItemGroup>& schema) {
    schema.Field("type", &ChestItemGroup::type)
        .Field("weight", &ChestItemGroup::weight)
        .Field("items", &ChestItemGroup::items);
}

int ChestItemGroup::GetAmount() const {
    const float draw = DrawPercent();
    float share = 0;
    for (const ChestItem& item : items) {
        // The weights add up to steps. With weights 50, 30 and 20, a draw of 60 is past the first
        // step at 50 and within the second at 80, so the second item pays.
        share += item.weight;
        if (draw <= share) {
            return item.amount;
        }
    }
    // Reached when there are no items, or when the draw lies above the sum of the weights.
    return 0;
}

int ChestItemGroup::GetFTUEAmount() const {
    // Needs a group with at least one item, since the first is read without a test.
    return At(items, 0).amount;
}

void ChestSettings::Describe(Schema<ChestSettings>& schema) {
    schema.Field("ftueContent", &ChestSettings::ftueContent)
        .Field("maxItemsInFree", &ChestSettings::maxItemsInFree)
        .Field("freeContent", &ChestSettings::freeContent)
        .Field("maxItemsInBasic", &ChestSettings::maxItemsInBasic)
        .Field("basicContent", &ChestSettings::basicContent)
        .Field("maxItemsInLegendary", &ChestSettings::maxItemsInLegendary)
        .Field("legendaryContent", &ChestSettings::legendaryContent);
}
REGISTER_TYPE(ChestSettings);

ChestContent ChestSettings::GetChest(Rarity type) const {
    switch (type) {
        case Rarity::Free: return Roll(freeContent, maxItemsInFree);
        case Rarity::Special: return Roll(basicContent, maxItemsInBasic);
        case Rarity::Legendary: return Roll(legendaryContent, maxItemsInLegendary);
    }
    return {};
}

ChestContent ChestSettings::GetFTUEChest() const {
    ChestContent content;
    for (const ChestItemGroup& group : ftueContent) {
        content.AddReward(group.type, group.GetFTUEAmount());
    }
    return content;
}
