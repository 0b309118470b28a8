/*
 * Plays the rebuilding map: buying steps with coins, videos or traded berries, and the
 * presentation that follows when an area is finished. Progress is stored as four numbers per area,
 * one for each piece, and tests begin one step short of the end by storing "2,3,3,3". Purchases go
 * through Buy, and the timing tests compare Now before and after the presentation.
 */
#include "foundation/data/Variables.h"
#include "progression/economy/Inventory.h"
#include "progression/environments/EnvironmentManager.h"
#include "support/GameTest.h"

namespace {

class Map : public GameTest {
protected:
    void Open(const std::string& stored) {
        Play(stored + "\nstore HasBoughtIAP 1\ninclude hub.inc\ntap MapButton\nwait 1");
    }
    /// Opens the map with the jungle's third piece at a video step, between prices of 200 and 700 coins.
    void OpenAtVideoStep(const std::string& setUp = "") {
        Play(setUp + "\nstore Coins 1000\nstore JungleUpgrades \"0,0,1,0\"\nstore HasBoughtIAP 1\ninclude hub.inc");
        // The third piece has one step done, so the next to buy is index 1, the video. The prices
        // are replaced after the hub has loaded and before the map opens, so the map shows these.
        EnvironmentManager::instance->GetUpgradeGroup(KitArea::Jungle, 2).upgrades = {
            {Currency::Coin, 200}, {Currency::Ad, 0}, {Currency::Coin, 700}};
        Play("tap MapButton\nwait 1");
    }
    // Pieces are numbered from 0, so Buy(2) is the third one.
    void Buy(int tier) { Play(fmt::format("tap Piece{}/Content/Stall/Buy\nwait 0.2", tier)); }
    float Now() { return Read("time").As<float>(); }
};

TEST_F(Map, TheLastJungleStepFreesZennaAtTheEndOfItsPresentation) {
    Open("store Coins 99999\nstore Gems 999\nstore JungleUpgrades \"2,3,3,3\"");
    Buy(0);
    // The level is already stored as 2 before anything has been shown. The back key half a second
    // in must not leave the map, as the pieces are still moving.
    Play(R"(expect store.LevelReached == 2
            wait 0.5
            key escape
            wait 0.5
            expect panel.Upgrade == 1
            until active.Completed == 1 within 3
            until active.InProgress == 0 within 1)");
    // The clock starts when the progress display goes, so the time the pieces take is not part of
    // the figures below.
    const float start = Now();
    Play(R"(until active.Rebuilt == 1 within 5
            until active.Welcome == 1 within 10
            until sounds.Anim_UnlockCharacter_ZennaOasis == 1 within 4)");
    EXPECT_NEAR(Now() - start, 15.5f, 0.3f);
    Play("until panel.MainMenu == 1 within 4");
    // The hub follows 3 seconds after the unlock sound, 15.5 + 3 = 18.5.
    EXPECT_NEAR(Now() - start, 18.5f, 0.3f);
    Play(R"(expect store.CurrentCharacter == 1
            expect store.CharactersUnlocked == 1
            expect store.DravikOwnedCostumes == "dravik_trailblazer,dravik_sun_chief"
            expect active.MenuZenna == 1
            tap SettingsButton)");
}

TEST_F(Map, TheBackKeyCutsAStepsPresentationShortOnceThePiecesAreStill) {
    Open("store Coins 99999\nstore Gems 999\nstore JungleUpgrades \"2,3,3,3\"");
    Buy(0);
    // Completed marks the moment from which the back key is obeyed; pressed earlier, it is
    // ignored, as the test above shows.
    Play("until active.Completed == 1 within 8\nkey escape");
    const float start = Now();
    Play(R"(until sounds.Anim_UnlockCharacter_ZennaOasis == 1 within 0.5
            until panel.MainMenu == 1 within 4
            expect store.CharactersUnlocked == 1
            expect active.MenuZenna == 1)");
    // Uncut, the same stretch lasts about 18.5 seconds. The runner must be unlocked all the same.
    EXPECT_LT(Now() - start, 4);

    // A step that leaves the area unfinished goes straight back to the hub, and the map works as before.
    Play(R"(tap MapButton
            wait 1
            tap Piece0/Content/Stall/Buy
            wait 1.5
            key escape
            until panel.MainMenu == 1 within 0.5
            tap MapButton
            wait 1
            tap Piece1/Content/Stall/Buy
            until store.CityUpgrades == "1,1,0,0" within 1)");
}

TEST_F(Map, TheFreedRunnerIsKeptWhenTheGameIsKilledDuringTheUnlock) {
    // The death test runs its block in a separate process, so nothing in memory comes back from
    // it. A profile folder shared by both is what lets the game below start from what the killed
    // one had saved.
    options.profile = TemporaryFolder();
    ASSERT_EXIT(
        {
            Open("store Coins 99999\nstore Gems 999\nstore JungleUpgrades \"2,3,3,3\"");
            Buy(0);
            Play("wait 0.3\nkill");
        },
        testing::ExitedWithCode(0), "");
    // The kill came 0.3 seconds after the purchase, long before the presentation could end, so the
    // runner and the costume must not depend on it having played.
    Play(R"(until panel.MainMenu == 1
            expect store.JungleUpgrades == "3,3,3,3"
            expect store.LevelReached == 2
            expect store.CharactersUnlocked == 1
            expect store.DravikOwnedCostumes == "dravik_trailblazer,dravik_sun_chief")");
}

TEST_F(Map, TheLastAreaEndsAtItsCompletion) {
    // Level 4 is the last, so finishing its final step must leave LevelReached at 4 and still let
    // the back button lead to the hub.
    Open(
        "store Coins 99999\nstore Gems 999\nstore LevelReached 4\nstore CurrentLevel 4\nstore SnowUpgrades "
        "\"3,3,3,2\"");
    Buy(3);
    Play(R"(until store.UnlockEnvironmentOnUpdate == 1 within 6
            expect store.LevelReached == 4
            tap BackButton
            until panel.MainMenu == 1 within 1)");
}

TEST_F(Map, AStepThatIsTooDearIsBoughtWithTheCoinsTradedForIt) {
    Open("store Berrys 10");
    const int price = EnvironmentManager::instance->GetUpgradeGroup(KitArea::Jungle, 0).GetCost(0);
    // Leaves the player short by exactly what one berry buys. Confirming the trade therefore takes
    // berries from 10 to 9 and, with the step bought in the same go, coins to 0.
    Inventory::SetCurrency(Currency::Coin, price - Variables::GetInt("BerrysToCoins"));
    Buy(0);
    Play(R"(expect panel.Popups == 1
            press PopupWindowUI.PopupConfirmed
            until store.JungleUpgrades == "1,0,0,0" within 1
            expect coins == 0
            expect berries == 9)");
}

TEST_F(Map, AVideoStepIsPaidOnlyByWatchingToTheEnd) {
    OpenAtVideoStep();
    Buy(2);
    // A failed video must leave the piece at 1, even after the popup that follows is confirmed.
    // The later success raises it to 2 without touching the coins.
    Play(R"(press PopupsManager.OnRVPopupFailButtonPress
            press PopupWindowUI.PopupConfirmed
            expect store.JungleUpgrades == "0,0,1,0")");
    Buy(2);
    Play(R"(press PopupsManager.OnRVPopupSuccessButtonPress
            until store.JungleUpgrades == "0,0,2,0" within 1
            expect coins == 1000)");
}

TEST_F(Map, AVideoStepCostsItsNeighboursMeanWithoutAVideo) {
    // Set before the first Play, which starts the game with these options.
    options.sdkPublishing = true;
    OpenAtVideoStep("network off");
    Buy(2);
    // The neighbours cost 200 and 700, so the step costs 450 and 1000 coins become 550. No popup
    // is answered on the way.
    Play("expect store.JungleUpgrades == \"0,0,2,0\"\nexpect coins == 550");
}

TEST_F(Map, AnAreaNotReachedIsLockedAndHasNothingToBuy) {
    Open("");
    // The last tap shows that paging back brings the jungle's buy buttons with it.
    Play(R"(tap RightArrow
            wait 1.5
            expect text.LockedText/Message == "Rebuild Tangle Jungle to unlock"
            expect active.CityButtons == 0
            tap LeftArrow
            wait 1.5
            tap Piece0/Content/Stall/Buy)");
}

}  // namespace
