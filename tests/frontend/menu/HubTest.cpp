/*
 * Walks through the hub: its buttons, paging to locked areas, unlocking with berries, starting
 * runs, and the tips. Scripts act as the player, while direct calls to PanelManager or a screen
 * reach states that are awkward to tap to. Paging to a locked area also swaps the runner and the
 * scenery and fades the picture to grey, so the tests that come back check that all of it is
 * undone. The last two start from a menu that opened on the challenges, with the hub not yet
 * shown.
 */
#include "engine/render/ShaderGlobals.h"
#include "foundation/boot/LoadManager.h"
#include "foundation/core/Global.h"
#include "foundation/data/Variables.h"
#include "foundation/localisation/LocManager.h"
#include "frontend/menu/TipContainer.h"
#include "frontend/menu/UIEnvironmentUnlockScreen.h"
#include "frontend/menu/UIMenuScreen.h"
#include "progression/economy/Inventory.h"
#include "support/GameTest.h"
#include "ui/framework/PanelManager.h"

#include <set>

namespace {

class Hub : public GameTest {
protected:
    /// Opens the hub for a veteran who sees no ad breaks.
    void Open(const std::string& stored = "") { Play(stored + "\nstore HasBoughtIAP 1\ninclude hub.inc"); }
    // 0 is full colour and 1 is fully grey; values between appear while paging.
    static float Greyness() { return ShaderGlobals::GetFloat("_GrayscaleFade"); }
    /// A challenge started while a locked area is on show ends in a menu that opens on the challenges, its hub not
    /// shown yet.
    void OpenOnTheChallengesAfterAChallengeOverALockedArea() {
        Open();
        Play("swipe left\nwait 1\nexpect panel.CityUnlock == 1");
        // Goes to the challenges directly from the locked area, without passing through the hub,
        // which would put the area on show back to an open one.
        PanelManager::Instance->EnableOnlyScreen(PanelID::Challenges);
        Play(R"(wait 1
                press ChallengeItem.AttemptChallenge
                until panel.HUD == 1
                wait 1
                press PauseButton.Pause
                press ReturnToMenuNotifier.TriggerEOR
                until active.Titles/Lost == 1
                press UIChallengeEOR.EORButtonNext
                until panel.Challenges == 1
                wait 1
                expect panel.MainMenu == 0)");
    }
};

// Each screen is opened twice, to be left once by the back key and once by its own button. Both
// ways must end on the hub, and the waits let one change of panel finish before the next tap.
TEST_F(Hub, EveryScreenOpensByItsButtonAndClosesByItsOwnOrByTheBackKey) {
    Open();
    const struct {
        std::string_view open, panel, close;
    } screens[] = {
        {"StoreButton", "Store", "BackButton"},
        {"CharactersButton", "Characters", "BackButton"},
        {"MapButton", "Upgrade", "BackButton"},
        {"ChestsButton", "Chests", "BackButton"},
        {"ChallengesButton", "Challenges", "BackButton"},
        {"AchievementsButton", "Achievements", "BackButton"},
        {"SettingsButton", "Settings", "BackButton"},
        {"Coins", "Store", "BackButton"},
        {"Multiplier", "MultiplierDetails", "MultiplierDetails/Window/Close"},
        {"RightArrow", "CityUnlock", "LeftArrow"},
    };
    for (const auto& [open, panel, close] : screens) {
        for (const std::string& leave : {std::string("key escape"), fmt::format("tap {}", close)}) {
            Play(
                fmt::format("tap {0}\nuntil panel.{1} == 1 within 2\nwait 1\n{2}\nuntil panel.{1} == 0 within 2\n"
                            "until panel.MainMenu == 1 within 2\nwait 1",
                            open, panel, leave));
        }
    }
}

TEST_F(Hub, PagesToALockedAreaWithItsCaptiveAndBack) {
    Open();
    // The extra 0.35 seconds stop the test in the middle of the fade, where the grey is partial
    // and the jungle's scenery is still active.
    Play("tap RightArrow\nuntil panel.CityUnlock == 1 within 1\nwait 0.35");
    EXPECT_GT(Greyness(), 0.1f);
    EXPECT_LT(Greyness(), 0.9f);
    Play(R"(expect active.CharacterPreviewArea/Jungle == 1
            wait 1
            expect active.CharacterPreviewArea/Jungle == 0
            expect active.City/Cage == 1
            expect active.MenuZenna == 1
            expect active.MenuDravik == 0)");
    // An exact comparison is meant: the fade has to end on 1 itself, and on 0 after the way back.
    EXPECT_EQ(Greyness(), 1.0f);
    EXPECT_EQ(Read("text.Info/Card/Description").ToString(), LocManager::instance->Get(LocIDs::City_Unlock_Message));
    EXPECT_EQ(Read("text.Shortcut/Buy/Body/Face/Caption/Label").ToString(),
              std::to_string(Variables::GetInt("CostToUnlockCity")));

    Play("swipe right\nwait 1\nexpect panel.MainMenu == 1\nexpect active.MenuDravik == 1");
    EXPECT_EQ(Greyness(), 0.0f);
}

TEST_F(Hub, BerriesUnlockTheNextAreaOrLeadToTheStore) {
    Open();
    // Five more than the price, so the first unlock leaves 5.
    Inventory::SetCurrency(Currency::Berry, Variables::GetInt("CostToUnlockCity") + 5);
    // With 5 berries left the second unlock is out of reach and opens the store instead. The back
    // key must return to the same locked area, now with Tobbel, and the level stays at 2.
    Play(R"(swipe left
            wait 1
            press UIEnvironmentUnlockScreen.UnlockNextEnvironment
            until panel.MainMenu == 1 within 4
            expect berries == 5
            expect store.LevelReached == 2
            expect store.CurrentCharacter == 1
            expect active.City/Cage == 0
            wait 1
            swipe left
            wait 1
            press UIEnvironmentUnlockScreen.UnlockNextEnvironment
            until panel.Store == 1 within 1
            wait 1
            key escape
            wait 1
            expect panel.CityUnlock == 1
            expect active.MenuTobbel == 1
            expect store.LevelReached == 2)");
}

TEST_F(Hub, SellsNothingBeyondTheLastArea) {
    Open("store Berrys 999\nstore LevelReached 4\nstore CurrentLevel 4");
    Play(R"(swipe left
            wait 1
            expect text.CityUnlock/PagedTitle/Entrance/Ribbon/Title == "???"
            expect active.RightArrow == 0
            expect active.MenuDravik == 0
            expect active.Shortcut == 0)");
    // The button is hidden, so the method is called directly. With 999 berries in hand, a lack of
    // money cannot be what stops the sale.
    UIEnvironmentUnlockScreen::instance->UnlockNextEnvironment();
    Play("wait 1\nexpect berries == 999\nexpect panel.CityUnlock == 1");
}

TEST_F(Hub, NeverOffersARunInALockedArea) {
    Open();
    Play("swipe left\nwait 1");
    PanelManager::Instance->EnableOnlyScreen(PanelID::Chests);
    // Leaving the chests leads to the hub, which must show the open area again although a locked
    // one was on show before. The swipe right after Play must not page away from a run that is
    // starting.
    Play(R"(wait 1
            key escape
            wait 1
            expect panel.MainMenu == 1
            expect active.CharacterPreviewArea/Jungle == 1
            expect active.MenuDravik == 1
            tap PlayButton
            swipe left
            expect panel.CityUnlock == 0)");
}

TEST_F(Hub, RunsInTheAreaOnShowWhateverAChallengeLeftBehind) {
    Open();
    // Stands in for a challenge that had loaded the desert. StartLevel has to replace it with the
    // jungle at once, before loading begins.
    LoadManager::environmentToLoad = OTAManager::BundleTypes::desert;
    UIMenuScreen::instance->StartLevel(0);
    EXPECT_EQ(LoadManager::environmentToLoad, OTAManager::BundleTypes::jungle);
    Play("until panel.HUD == 1");
}

TEST_F(Hub, TellsAnOldPlayerAboutChallengesOnce) {
    // What's New takes the place of the daily rewards, and going on from it must leave all three
    // flags at 1, so that a later start does not show it as new.
    Play(R"(include veteran.inc
            store UnlockedChallengeMode 0
            store HasSeenWhatsNew 0
            store WhatsNew_Seen_ChallengeMode 0
            until panel.WhatsNew == 1
            wait 1
            expect panel.DailyRewards == 0
            press UIWhatsNew.GoToChallenges
            until panel.Challenges == 1 within 1
            wait 1
            expect panel.MainMenu == 0
            expect store.UnlockedChallengeMode == 1
            expect store.WhatsNew_Seen_ChallengeMode == 1
            expect store.HasSeenWhatsNew == 1)");
}

TEST_F(Hub, TipsLeaveOutOtherCharacters) {
    Open();
    Global::startingCharacter = CharacterType::Tobbel;
    std::set<LocIDs> shown;
    // Many more draws than tips, so that the set ends up holding each tip that can come up;
    // duplicates fall away by themselves.
    for (int i = 0; i < 300; ++i) {
        shown.insert(TipContainer::GetTip());
    }
    // The count catches a tip that slipped in or went missing, and the two checks below name the
    // chosen runner's own tip and one that belongs to another.
    EXPECT_EQ(shown.size(), 13u);
    EXPECT_TRUE(shown.contains(LocIDs::Tip_Tobbel));
    EXPECT_FALSE(shown.contains(LocIDs::Tip_Dravik));
}

}  // namespace

TEST_F(Hub, TheTopBarsBackLeavesALockedAreaInAMenuOpenedOnTheChallenges) {
    OpenOnTheChallengesAfterAChallengeOverALockedArea();
    // The hub was never shown in this menu, so the back button has to bring up the open area, its
    // runner and the colour, not merely close the challenges.
    Play(R"(tap BackButton
            until panel.MainMenu == 1 within 2
            wait 1
            expect panel.Challenges == 0
            expect active.CharacterPreviewArea/Jungle == 1
            expect active.MenuDravik == 1)");
    EXPECT_EQ(Greyness(), 0.0f);
}

TEST_F(Hub, PagesOnAndBackFromALockedAreaInAMenuOpenedOnTheChallenges) {
    OpenOnTheChallengesAfterAChallengeOverALockedArea();
    // The store must lead back to the locked area and not to the challenges. One swipe left goes
    // on to the area beyond, which uses the same panel, so two swipes right are needed to reach
    // the hub.
    Play(R"(tap Berries
            until panel.Store == 1 within 2
            wait 1
            key escape
            wait 1
            expect panel.CityUnlock == 1
            swipe left
            wait 1
            expect panel.CityUnlock == 1
            swipe right
            wait 1
            swipe right
            until panel.MainMenu == 1 within 2
            wait 1
            expect active.MenuDravik == 1)");
    EXPECT_EQ(Greyness(), 0.0f);
}
