#include "engine/canvas/CanvasQueries.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Store.h"
#include "foundation/core/Global.h"
#include "frontend/characters/UICharactersScreen.h"
#include "frontend/characters/UICostumeUpgradeItem.h"
#include "progression/items/CharacterLevel.h"
#include "progression/items/PassiveSettings.h"
#include "support/GameTest.h"

namespace {

class CharactersScreen : public GameTest {
protected:
    void Open(const std::string& stored = "") {
        Play(stored + "\nstore HasBoughtIAP 1\ninclude hub.inc\ntap CharactersButton\nwait 1");
    }
};

TEST_F(CharactersScreen, BrowsingChangesNothingUntilARunnerIsSelected) {
    Open("store CharactersUnlocked 1");
    Play(R"(tap Runner2
            wait 0.5
            expect active.MenuTobbel == 1
            expect active.Select == 0
            expect text.Requirement/Message == "Reach Amber Desert to rescue Tobbel"
            tap Runner1
            key escape
            wait 1
            expect active.MenuDravik == 1
            expect active.MenuZenna == 0
            tap CharactersButton
            tap Runner1
            tap Select
            wait 1
            expect active.MenuZenna == 1
            expect store.CurrentCharacter == 1)");
    EXPECT_EQ(Global::startingCharacter, CharacterType::Zenna);
}

TEST_F(CharactersScreen, PagingGoesRoundEveryCostumeOfEveryRunner) {
    Open();
    const UICharactersScreen& screen = *UICharactersScreen::instance;
    Play("tap CostumesTab\ntap LeftArrow\nwait 0.5");
    EXPECT_EQ(std::pair(screen.currentChar, screen.currentCostume), std::pair(3, 2));
    Play("tap RightArrow\nwait 0.5\ntap RightArrow\nwait 0.5");
    EXPECT_EQ(std::pair(screen.currentChar, screen.currentCostume), std::pair(0, 1));

    // The runners' page shows only what is owned, yet its arrows must still lead on.
    Play("tap RunnersTab\ntap RightArrow\nwait 0.5");
    EXPECT_EQ(std::pair(screen.currentChar, screen.currentCostume), std::pair(1, 0));
}

TEST_F(CharactersScreen, TheCostumeLessonHoldsTheOwnedCostumeItPointsAt) {
    Open();
    Store::Delete("MenuFTUE_CostumeUpgrade");
    UICharactersScreen& screen = *UICharactersScreen::instance;
    Play("tap CostumesTab\nuntil active.MenuFTUE/CostumeUpgrade == 1 within 1");
    // Presses that began just before the lesson covered the screen: a costume not owned has no upgrade to press, and
    // the lesson lets nothing else be pressed.
    screen.TransitionRight();
    screen.ChangeCostume(1);
    Play("wait 0.5");
    EXPECT_EQ(std::pair(screen.currentChar, screen.currentCostume), std::pair(0, 0));
    Play("tap Expand\npress UICostumeUpgradeItem.UpgradeItem\nuntil active.MenuFTUE/CostumeUpgrade == 0 within 1");
}

TEST_F(CharactersScreen, ACostumesBoostsApplyInTheVeryNextRun) {
    Open("store Coins 99999\nstore DravikCostumeLevels \"0,0,0,0/0,3,0,0/0,0,0,0\"");
    Play(R"(tap CostumesTab
            tap Costume1
            tap BuyCostume
            tap Select
            expect coins < 99999
            tap PlayButton
            until runner.state == Running
            expect active.Dravik_2 == 1)");
    EXPECT_EQ(Global::passiveSettings->GetPassiveStat(AbilityType::Magnet),
              Global::passiveSettings->GetPassiveStat(AbilityType::Magnet, 3));
}

TEST_F(CharactersScreen, ACostumeSellsOnlyOnceItsRunnerIsRescued) {
    Open("store CharactersUnlocked 1\nstore Gems 200");
    const struct {
        std::string runner, costume, requirement;
        int gemsLeft;
    } cases[] = {
        {"Runner3", "Costume2", "Rescue Ilvane to buy this costume", 200},
        {"Runner1", "Costume1", "Buy to unlock", 160},
    };
    for (const auto& [runner, costume, requirement, gemsLeft] : cases) {
        Play(fmt::format("tap RunnersTab\ntap {}\ntap CostumesTab\ntap {}\nwait 0.5", runner, costume));
        EXPECT_EQ(Read("text.Requirement/Message").ToString(), requirement);
        // A real press where the button is, whether or not it takes it.
        const Vec2 at = CanvasQueries::ScreenCentre(*Object::Find("BuyCostume")) / Vec2(Screen::Size());
        Play(fmt::format("touch {} {}\nwait 1", at.x, at.y));
        EXPECT_EQ(Read("gems").Int(), gemsLeft) << runner;
    }
}

TEST_F(CharactersScreen, ThePerkButtonWorksAgainAfterItsOfferIsDeclined) {
    Open("store Berrys 50");
    Play(R"(tap UpgradePerk
            press PopupWindowUI.PopupCancelled
            until panel.Popups == 0 within 1
            tap UpgradePerk
            press PopupWindowUI.PopupConfirmed
            until store.DravikLvl == 2 within 1
            expect berries < 50)");
}

TEST_F(CharactersScreen, ThePerkIsBoughtUpToItsTopLevelAtTheListedPricesAndNoFurther) {
    // Dravik's ninth level costs 40 gems and his tenth 9000 coins.
    Open("store Gems 100\nstore Coins 20000\nstore DravikLvl 8");
    Play(R"(tap UpgradePerk
            until store.DravikLvl == 9 within 1
            expect gems == 60
            expect coins == 20000
            expect active.UpgradePerk/Maxed == 0
            tap UpgradePerk
            until store.DravikLvl == 10 within 1
            expect coins == 11000
            expect active.UpgradePerk/Maxed == 1
            tap PerkCard/Emblem
            until panel.CharacterStrength == 1 within 1
            expect active.Strengths/Next == 0)");
    EXPECT_FALSE(UICharactersScreen::instance->CanAffordPerkUpgrade());
    // The level bought is the one the next session starts with.
    CharacterLevel::LoadCharacterLevels();
    EXPECT_EQ(CharacterLevel::GetLevel(CharacterType::Dravik), 10);
}

TEST(BoostPrice, AVideoStepWithoutAVideoCostsHalfwayBetweenItsNeighbours) {
    EXPECT_EQ(UICostumeUpgradeItem::SubstitutePrice({10, 20, 0, 40}, 2), 30);
    EXPECT_EQ(UICostumeUpgradeItem::SubstitutePrice({0, 25}, 0), 12);
}

}  // namespace
