/*
 * Checks the wallet's limits, the blending of two prices and the popup offered when a currency
 * falls short. The wallet tests call the static Inventory without opening the hub. The shortfall
 * tests need the hub, because they raise the popup there, confirm or dismiss it, and then read
 * balances, texts and callbacks.
 */
#include "progression/economy/Inventory.h"

#include "foundation/data/StoreStats.h"
#include "progression/ProgressionTest.h"
#include "services/publishing/AppInfo.h"
#include "services/publishing/PublishingServicesController.h"
#include "ui/framework/PanelManager.h"
#include "ui/framework/PopupMessageBase.h"
#include "ui/framework/SuperButton.h"

using testing::ElementsAre;

namespace {

using Wallet = EngineTest;
using Shortfall = ProgressionTest;

TEST_F(Wallet, NeverGoesBelowZeroAndHoldsNoVideos) {
    Inventory::SetCurrency(Currency::Gem, 30);
    // 30 less 50 would be -20: the balance is set to 0 and an error logged, where a refusal would
    // have left 30.
    Inventory::AddCurrency(Currency::Gem, -50);
    Inventory::AddCurrency(Currency::Ad, 5);

    EXPECT_EQ(Inventory::gems, 0);
    EXPECT_THAT(TakeErrors(), ElementsAre("Attempted setting gems to negative"));
    // Adding 5 videos changes nothing, and even a price of 0 counts as out of reach.
    EXPECT_EQ(Inventory::GetAmountOfCurrency(Currency::Ad), -1);
    EXPECT_FALSE(Inventory::HasEnoughCurrency(Currency::Ad, 0));
}

TEST_F(Wallet, BlendsTwoPrices) {
    using enum Currency;
    // In the last two cases the amount is the mean, (40 + 100) / 2 = 70, in the currency of the
    // smaller number. In the first, 0 and 7 give 3.5, which becomes 4, in the currency that is not
    // 0.
    const struct {
        CurrencyAndCost first, second, blended;
    } cases[] = {
        {{Coin, 0}, {Berry, 7}, {Berry, 4}},
        {{Coin, 100}, {Coin, 0}, {Coin, 150}},
        {{Coin, 100}, {Berry, 40}, {Berry, 70}},
        {{Coin, 40}, {Berry, 100}, {Coin, 70}},
    };
    for (const auto& [first, second, blended] : cases) {
        const CurrencyAndCost price =
            Inventory::GenerateCost(first.currencyType, first.cost, second.currencyType, second.cost);
        EXPECT_EQ(price.currencyType, blended.currencyType);
        EXPECT_EQ(price.cost, blended.cost);
    }
}

TEST_F(Shortfall, OfCoinsIsBoughtWithBerriesRoundedUp) {
    OpenHub("store Berrys 10");
    bool completed = false;
    Inventory::CurrencyPopUp(
        Currency::Coin, 120, {}, [&] { completed = true; }, {}, PanelID::MainMenu);
    // The price comes to 3 whole berries, yet the player receives just the 120 coins asked for.
    Play("press PopupWindowUI.PopupConfirmed\nuntil panel.Popups == 0\nexpect coins == 120\nexpect berries == 7");
    EXPECT_TRUE(completed);
}

TEST_F(Shortfall, OfBerriesOffersTheSmallestPackAboveItOrElseTheLargest) {
    OpenHub();
    // A pack must exceed the shortfall, so 40 skips the pack of 40 for 220. Nothing exceeds 6000,
    // so 6000 and 99999 both get the largest.
    for (const auto& [shortfall, pack] : {std::pair{1, 40}, {40, 220}, {6000, 6000}, {99999, 6000}}) {
        Inventory::CurrencyPopUp(Currency::Berry, shortfall, {}, {}, {}, PanelID::MainMenu);
        Play(fmt::format("wait 0.1\nexpect text.Berries/Window/Amount == {}\nkey escape\nuntil panel.Popups == 0",
                         pack));
    }

    // The store knows the pack by the game's own prefix and its key.
    Inventory::CurrencyPopUp(Currency::Berry, 1, {}, {}, {}, PanelID::MainMenu);
    Play("wait 0.1\npress PopupWindowUI.PopupConfirmed\nuntil active.Purchase/Window/Product == 1 within 2");
    const auto& packs = StoreStats::statsByReward[Currency::Berry];
    // Found by amount, so the test does not depend on the order of the packs.
    const auto smallest = std::ranges::min_element(packs, {}, &StoreStats::StoreStat::Amount);
    EXPECT_EQ(Read("text.Purchase/Window/Product").ToString(), "product: " + AppInfo::ProductId(smallest->ItemID));
}

TEST_F(Shortfall, OfBerriesStartsNoPurchaseWhenTheStoreSellsNone) {
    OpenHub();
    // Nothing puts this static entry back, which relies on each test having a process of its own.
    StoreStats::statsByReward.erase(Currency::Berry);
    bool pressedPurchase = false;
    Inventory::CurrencyPopUp(
        Currency::Berry, 5, [&] { pressedPurchase = true; }, {}, {}, PanelID::MainMenu);
    PanelManager::Instance->popupController->PopupConfirmed();
    EXPECT_FALSE(pressedPurchase);
    EXPECT_FALSE(SuperButton::supressInputs);
}

}  // namespace
