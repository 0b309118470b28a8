/*
 * Shows chosen chest contents on the rewards screen without opening a chest, and checks what
 * appears as the screen is tapped through, left alone or skipped to its summary. Present sets the
 * contents and the panel to return to, then switches panels; the tests step frames or wait and
 * read the texts.
 */
#include "frontend/chests/UIRewardsScreen.h"

#include "progression/chests/ChestManager.h"
#include "progression/economy/Inventory.h"
#include "support/GameTest.h"
#include "ui/framework/PanelManager.h"

namespace {

class RewardsScreen : public GameTest {
protected:
    RewardsScreen() { Play("store HasBoughtIAP 1\ninclude hub.inc"); }

    // Both statics are set before the switch so that they are ready when the screen opens. The
    // amounts run coins, gems, berries: {50, 0, 5} is 50 coins and 5 berries.
    void Present(ChestContent content) {
        ChestManager::lastOpened = content;
        UIRewardsScreen::toReturnTo = PanelID::Chests;
        PanelManager::Instance->SwitchToScreen(PanelID::MainMenu, PanelID::RewardUnlock);
    }
    bool Showing() { return Read("panel.RewardUnlock").Int() == 1; }
};

}  // namespace

TEST_F(RewardsScreen, ShowsEachRewardOnceHoweverFastTheTapsCome) {
    Inventory::coins = 150;
    Inventory::berrys = 8;
    for (const int framesBetweenTaps : {0, 1, 3, 40}) {
        // The balances set above are not raised here, and the same "of 150" and "of 8" are
        // expected in all four rounds, so showing a reward must not pay it.
        Present({{50, 0, 5}});
        std::vector<std::string> shown;
        const auto watch = [&] {
            if (Read("active.Rewards/Item").Int() == 1) {
                const std::string now =
                    fmt::format("+{} of {}, {} to go", Read("text.Count/Amount").ToString(),
                                Read("text.Balance/Value").ToString(), Read("text.Remaining/Count").ToString());
                // Notes a text only when it differs from the last one. A reward that stays up for
                // many frames counts once, but one that came back after another would be listed
                // again and fail.
                if (shown.empty() || shown.back() != now) {
                    shown.push_back(now);
                }
            }
        };
        // The limit of 400 frames ends the loop if the screen never closes; the panel check below
        // then fails instead of the test hanging.
        for (int frame = 0; frame < 400 && Showing(); ++frame) {
            // A gap of 0 taps on every frame and a gap of 3 on every fourth, at frames 0, 4, 8 and
            // so on.
            if (frame % (framesBetweenTaps + 1) == 0) {
                UIRewardsScreen::instance->IncrementState();
            }
            Step();
            watch();
        }
        // The gems are 0, so they neither appear nor count among those still to go.
        EXPECT_THAT(shown, testing::ElementsAre("+50 of 150, 1 to go", "+5 of 8, 0 to go")) << framesBetweenTaps;
        EXPECT_EQ(Read("panels").Text(), "Currency_Menu Chests");
    }
}

TEST_F(RewardsScreen, AnEmptyChestNeedsNoTap) {
    Present({});
    Play("until panel.Chests == 1 within 3");
}

TEST_F(RewardsScreen, TheSummaryListsOnlyWhatWasPaid) {
    Present({{0, 3}});
    Play("until active.Rewards/Item == 1 within 3");
    // Jumps to the summary while the first reward is still up, which must also take the
    // single-reward view away.
    UIRewardsScreen::instance->ActivateSummary();
    Play("expect text.Summary/Gems/Value == \"3\"\nexpect active.Summary/Coins == 0\nexpect active.Rewards == 0");
}
