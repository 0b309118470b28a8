/*
 * Drives the shop in the running game: which packs are on the shelf as time passes and purchases
 * are made, whether its countdowns and badges read properly, and which button it reports as having
 * opened it. Scripts do the tapping and move the clock, while a few calls on the singletons set or
 * trigger the rest. The starter pack tests share one opening script, which stops on the frame that
 * the tile appears.
 */
#include "frontend/store/UIStoreScreen.h"

#include "engine/canvas/Label.h"
#include "foundation/localisation/LocManager.h"
#include "frontend/store/Countdown.h"
#include "playtest/LabelReview.h"
#include "progression/economy/StoreManager.h"
#include "support/AnalyticsRecorder.h"
#include "support/GameTest.h"

using StoreScreen = GameTest;

TEST(Countdown, TruncatesAndNeverWrapsOrGoesNegative) {
    // 30 hours and 61.9 seconds: the hours run on past 24 and the fraction is dropped, not rounded
    // up to 62.
    EXPECT_EQ(TimeFormattedString(30 * 3600 + 61.9f), "30:01:01");
    EXPECT_EQ(TimeFormattedString(-1), "00:00:00");
}

TEST_F(StoreScreen, OffersOnlyTheNewPackOnceTheDaysPackHasRotated) {
    Play(R"(
        store HasBoughtIAP 1
        include hub.inc
        tap StoreButton
        until active.SmallPack == 1 within 2
        clock +49h
        until active.MidPack == 1 within 1
        expect active.SmallPack == 0)");

    // Bought through the screen's own call, which has to sell the pack that is on the shelf now;
    // the coin total shows what was delivered.
    UIStoreScreen::instance->BuyDailyBundle();
    Play("tap Purchase/Window/Success\nuntil coins == 7000 within 5");
}

TEST_F(StoreScreen, HidesThePacksOnADayThatHasNone) {
    Play("store HasBoughtIAP 1\ninclude hub.inc");
    // -1 stands for a day without a pack. It is set after the hub has loaded, so that loading
    // cannot put another value over it.
    StoreManager::currentDailyBundle = -1;
    Play(R"(
        tap StoreButton
        wait 1
        expect active.Packs == 0
        expect active.BerryShelf == 1)");
    EXPECT_EQ(StoreManager::currentDailyBundle, -1) << "it looked for a pack again on the same day";
}

/// A veteran who has not bought the starter pack, in the shop on the frame its tile appears.
constexpr std::string_view starterPackInTheShop = R"(
        store JungleUpgrades "2,1,0,0"
        store UnlockingChallengeInFTUE 1
        store DailyRewardLastClaimTime "01/20/2030 00:00:00"
        include veteran.inc
        until active.Offer == 1
        wait 1
        key escape
        tap StoreButton
        until active.StarterPack == 1 within 2
)";

TEST_F(StoreScreen, TheStarterPackLeavesTheShelfWithTheFirstPurchase) {
    // What is bought here comes from the berry shelf, not the starter pack itself: the offer has
    // to go all the same, with the shop still open.
    Play(std::string(starterPackInTheShop) + R"(
        tap BerryShelf/Tile0/Buy
        press PopupWindowUI.PopupConfirmed
        tap Purchase/Window/Success
        until panel.Loading == 0 within 5
        wait 0.1
        expect active.StarterPack == 0
        expect panel.Store == 1)");
}

TEST_F(StoreScreen, ItsCountdownsShowTheTimeLeftOnTheFrameTheirTilesAppear) {
    // There must be no wait before these checks, or a timer that is filled in a frame late would
    // pass.
    Play(std::string(starterPackInTheShop) + R"(
        expect text.StarterPack/Timer/Time != "00:00:00"
        expect text.SmallPack/Timer/Time != "00:00:00")");
}

TEST_F(StoreScreen, ItsBadgesReadInEveryLanguage) {
    Play(std::string(starterPackInTheShop));
    // Each pack's own badge, also on the packs that are not on the shelf today.
    std::vector<Ref<Label>> badges;
    for (const char* pack : {"StarterPack", "SmallPack", "MidPack", "LargePack"}) {
        const Ref<Object> tile = Object::Find("Packs")->FindChild(pack);
        tile->SetActive(true);
        badges.push_back(tile->FindChild("Sticker/Words")->Get<Label>());
    }
    // The languages are the outer loop, so one switch and one step serve all four badges.
    for (const LocLanguages language : EnumValues<LocLanguages>()) {
        LocManager::instance->SetLanguage(language);
        Step();
        for (const Ref<Label>& badge : badges) {
            EXPECT_EQ(LabelFault(*badge), "")
                << EnumName(language) << ": " << badge->Owner()->Path() << " \"" << badge->Text() << '"';
        }
    }
    LocManager::instance->SetLanguage(LocLanguages::English);
}

TEST_F(StoreScreen, KnowsWhichButtonOpenedIt) {
    // Made before the first script, so that it is already there when the game sends its events.
    AnalyticsRecorder sent;
    Play("store HasBoughtIAP 1\ninclude hub.inc");
    const struct {
        std::string button, source;
    } cases[] = {
        {"Counters/Coins", "MainMenu_Coins"},
        {"StoreButton", "storeButton"},
        {"Counters/Berries", "MainMenu_Berries"},
    };
    // Each round ends back at the main menu, where the next button is. The sources all differ, so
    // an event left over from the round before cannot pass for a new one.
    for (const auto& [button, source] : cases) {
        Play(fmt::format("tap {}\nuntil panel.Store == 1 within 2\ntap BackButton\nuntil panel.MainMenu == 1 within 2",
                         button));
        EXPECT_EQ(sent.Last("shopEntered")["buttonSource"].Text(), source) << button;
    }
}

TEST_F(StoreScreen, TheFirstPurchaseOfferClosesItselfWhenItRunsOut) {
    // The +5000 shows that the offer is open before the clock jumps 72 hours. Both the popup and
    // the menu button that leads to it must then go without a tap.
    Play(R"(
        store JungleUpgrades "2,1,0,0"
        store UnlockingChallengeInFTUE 1
        store DailyRewardLastClaimTime "01/20/2030 00:00:00"
        include veteran.inc
        until active.Offer == 1
        wait 1
        key escape
        press UIFPPMenuButton.OpenFPPPanel
        until text.Offer/Contents/Coins/Count == "+5000" within 2
        focus off
        clock +72h
        focus on
        until panel.Popups == 0 within 2
        expect active.FPPButton == 0)");
}
