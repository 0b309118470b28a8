/*
 * Lists the percentage for each kind of reward in a chest of one rarity. SetUp draws a given
 * rarity and remembers it, and TransitionInfo steps from there to the next or previous one,
 * wrapping at the ends.
 */
#include "frontend/chests/UIChestContentSummary.h"

#include "engine/Engine.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "foundation/localisation/UILocLabelBase.h"
#include "progression/chests/ChestManager.h"
#include "progression/chests/ChestSettings.h"

void UIChestContentSummary::Describe(Schema<UIChestContentSummary>& schema) {
    schema.Field("headerTextLoc", &UIChestContentSummary::headerTextLoc)
        .Field("probabilityText", &UIChestContentSummary::probabilityText)
        .Field("chestImg", &UIChestContentSummary::chestImg)
        .Field("chestSprites", &UIChestContentSummary::chestSprites)
        .Field("berryItem", &UIChestContentSummary::berryItem)
        .Method("ToggleTransitionDirectionRight", &UIChestContentSummary::ToggleTransitionDirectionRight)
        .Method("TransitionInfo", &UIChestContentSummary::TransitionInfo);
}
REGISTER_TYPE(UIChestContentSummary);

void UIChestContentSummary::SetUp(Rarity chestRarity) {
    currentRarity = chestRarity;
    const ChestSettings& settings = *ChestManager::chestSettings;
    const std::array names{LocIDs::Free, LocIDs::Special, LocIDs::Legendary};
    // Both arrays are read by rarity and must keep the same order. The special chest takes its
    // odds from basicContent.
    const std::array contents{&settings.freeContent, &settings.basicContent, &settings.legendaryContent};
    headerTextLoc->SetSubstituteStrings({LocManager::instance->Get(At(names, chestRarity))}, false);
    headerTextLoc->SetCSVLineNo(LocIDs::Chest_Type);

    // The chest that is bought with berries holds none.
    const bool hasBerries = chestRarity != Rarity::Legendary;
    berryItem->SetActive(hasBerries);
    // Counts content entries apart from rows, because a legendary chest has no entry for berries.
    // If Berry were row 2, that row would be skipped and row 3 would read entry 2.
    int group = 0;
    for (int row = 0; row < Count(probabilityText); ++row) {
        if (hasBerries || row != ToInt(Currency::Berry)) {
            probabilityText[row]->SetText(fmt::format("{}%", At(*At(contents, chestRarity), group++).weight));
        }
    }
    chestImg->picture = At(chestSprites, chestRarity);
}

void UIChestContentSummary::TransitionInfo() {
    const int numRarities = EnumCount<Rarity>();
    // Adding one less than the count steps back without going negative: with three rarities, 0
    // becomes (0 + 2) % 3 = 2.
    SetUp(static_cast<Rarity>((ToInt(currentRarity) + (transitionRight ? 1 : numRarities - 1)) % numRarities));
}
