/*
 * Follows costumes and perks from stored text to their effect: levels and prices are parsed, an
 * upgrade raises a passive stat, and a costume's model is put on and taken off. Tests of the
 * shipped tables open the hub first and reach them through the Global settings. The price test
 * reads a small table of its own instead, after loading the prefs and the levels.
 */
#include "engine/platform/Store.h"
#include "foundation/core/Global.h"
#include "foundation/settings/PlayerPrefsManager.h"
#include "progression/ProgressionTest.h"
#include "progression/economy/Inventory.h"
#include "progression/items/CharacterCostume.h"
#include "progression/items/CharacterItem.h"
#include "progression/items/CharacterLevel.h"
#include "progression/items/CostumeItem.h"
#include "progression/items/ItemSettings.h"
#include "progression/items/PassiveSettings.h"

using testing::ElementsAre;

namespace {

using Costumes = ProgressionTest;
using PerkPrices = EngineTest;
using CostumeModels = EngineTest;

TEST_F(CostumeModels, ACostumeWithoutAModelTakesTheOldOneAwayAndLeavesNothingToCull) {
    const Ref<CharacterCostume> costume = Make<CharacterCostume>(R"(
        CharacterCostume: {costumeParent: ./Costume}
        children: [{name: Costume}])");
    costume->EquipItem({.costumeContainer = Make("{name: Model, CostumeItem: {}}")});
    EXPECT_TRUE(costume->currentCostume);
    costume->EquipItem({});
    EXPECT_FALSE(costume->currentCostume);
    // The frame lets the removal finish before culling is toggled and the children are counted.
    Step();
    costume->ToggleCulling(false);
    EXPECT_EQ(costume->Owner()->FindChild("Costume")->ChildCount(), 0);
}

TEST_F(Costumes, BoostLevelsLoadLenientlyAndAnUpgradeAppliesAndIsSaved) {
    // Missing and unreadable levels load as 0: 1,2 becomes 1,2,0,0, and the x leaves the second
    // costume with zeros.
    OpenHub("store DravikCostumeLevels \"1,2/x\"");
    ItemSettings& items = *Global::itemSettings;
    EXPECT_THAT(items.GetCostumeLevels(CharacterType::Dravik, 0), ElementsAre(1, 2, 0, 0));

    items.LevelUpCostume(CharacterType::Dravik, AbilityType::Shield);
    items.SaveCostumeLevelsToPlayerPrefs();
    // Shield is the third track, so one upgrade turns 1,2,0,0 into 1,2,1,0, and the stat then
    // equals entry 1 of shieldDuration.
    EXPECT_EQ(Store::GetString("DravikCostumeLevels"), "1,2,1,0/0,0,0,0/0,0,0,0");
    EXPECT_EQ(Global::passiveSettings->GetPassiveStat(AbilityType::Shield), Global::passiveSettings->shieldDuration[1]);
}

TEST_F(Costumes, EveryLevelThatCanBeBoughtHasAStrength) {
    OpenHub();
    for (const CharacterType character : EnumValues<CharacterType>()) {
        CharacterLevel::GetLevel(character);
        const auto perk = static_cast<AbilityType>(character);
        // Levels count from 0 here, so the top one is maxLevels - 1.
        EXPECT_GT(Global::passiveSettings->GetPassiveStat(perk, CharacterLevel::maxLevels - 1), 0);
        for (const CharacterItem& costume : Global::itemSettings->GetItemSet(character)) {
            for (const BuffUpgrade& track : costume.boostCosts) {
                // A track with n costs can be raised n times, so its top level is n itself.
                EXPECT_GT(Global::passiveSettings->GetPassiveStat(track.ability, Count(track.costs)), 0);
                EXPECT_NE(track.costs.back(), 0) << "a video step needs a step after it to be priced from";
            }
        }
    }
}

TEST_F(PerkPrices, AreReadInPairsAndTheLastStandsForLaterLevels) {
    PlayerPrefsManager::SetStatesFromPlayerPrefs();
    CharacterLevel::LoadCharacterLevels();
    // The header gives no price and the last cell, which has no partner, is dropped: Coin 100, Ad
    // 0 and Gem 20 make three levels.
    CharacterLevel::ReadFromString("Header\r\nDravik\tCoin\t100\tAd\t0\tGem\t20\tstray\r\n");

    EXPECT_EQ(CharacterLevel::maxLevels, 3);
    // A level past the end takes the last price, 20, and one below 0 costs nothing.
    EXPECT_EQ(CharacterLevel::GetPriceOfLevel(7, CharacterType::Dravik), 20);
    EXPECT_EQ(CharacterLevel::GetPriceOfLevel(-1, CharacterType::Dravik), 0);
    // The first price is 100 coins, so 99 is one short and 100 is just enough.
    Inventory::coins = 99;
    EXPECT_FALSE(CharacterLevel::UpgradePurchaseable());
    Inventory::coins = 100;
    EXPECT_TRUE(CharacterLevel::UpgradePurchaseable());

    // Three pairs make three levels: the last pair is never paid.
    Inventory::gems = 100;
    // With 100 gems the last pair could be afforded, so it is the level and not the wallet that
    // rules out the upgrade.
    CharacterLevel::SetLevel(CharacterType::Dravik, 3);
    EXPECT_TRUE(CharacterLevel::IsAtTop(CharacterType::Dravik));
    EXPECT_FALSE(CharacterLevel::UpgradePurchaseable(CharacterType::Dravik));
}

}  // namespace
