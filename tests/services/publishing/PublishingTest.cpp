#include "engine/platform/Store.h"
#include "foundation/data/ValuePacksStats.h"
#include "frontend/chests/UIRewardsScreen.h"
#include "progression/chests/ChestManager.h"
#include "progression/economy/Inventory.h"
#include "progression/missions/MissionManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/publishing/AppInfo.h"
#include "services/publishing/PublishingServices.h"
#include "services/publishing/PublishingServicesController.h"
#include "services/sdkbridge/QDPAds.h"
#include "support/AnalyticsRecorder.h"
#include "support/GameTest.h"
#include "ui/framework/PanelManager.h"

using testing::ElementsAre;
using Controller = PublishingServicesController;

class PublishingTest : public GameTest {
protected:
    /// Starts a purchase as the store does, and notes which of its two follow-ups run.
    void StartPurchase(const std::string& key) {
        // Both follow-ups write to the same list, so an expectation of one "success" also proves
        // that the other did not run and that neither ran twice.
        Controller::instance->SetOnPurchaseSuccessful([this] { followUps.push_back("success"); });
        Controller::instance->SetOnPurchaseFail([this] { followUps.push_back("fail"); });
        // The test raises the loading screen itself, and AwaitResult later requires it to be gone,
        // so the purchase flow has to take it down on success and on failure alike.
        PanelManager::Instance->EnableScreen(PanelID::Loading);
        Controller::OnPurchaseButtonPress(AppInfo::ProductId(key));
    }

    void AwaitResult() { Play("until panel.Popups == 1 within 1\n until panel.Loading == 0 within 1\n wait 0.4"); }
    // The command only starts the closing. The wait after it makes the next step begin without a
    // pop-up, whichever way out was used.
    void Dismiss(const std::string& command) { Play(command + "\n until panel.Popups == 0 within 2"); }

    // Buys the pack from the store screen and follows its chest to the end. The dismissal is the
    // script command that closes the result pop-up, so that both ways out must pass the very same
    // checks.
    void BuyStarterPackInTheStore(const std::string& dismissal) {
        Play("include hub.inc\n tap StoreButton\n until panel.MainMenu == 0");
        StartPurchase("starterpack");
        Play("press PopupsManager.OnIAPPopupSuccessButtonPress");
        AwaitResult();
        // The chest is the player's, and stored, before its pop-up is closed; opening it only shows it.
        const int coins = PackCoins("StarterPack") + ChestManager::lastOpened.amounts[ToInt(Currency::Coin)];
        // This compares a whole balance, not a difference, so it relies on a player who starts
        // with no coins. A pack of 1000 and a chest holding 200 would have to give exactly 1200
        // here.
        EXPECT_EQ(Store::GetInt("Coins"), coins);
        Dismiss(dismissal);
        Play("expect panel.RewardUnlock == 1");
        EXPECT_EQ(UIRewardsScreen::chestRarity, Rarity::Legendary);
        EXPECT_THAT(followUps, ElementsAre("success"));
        // Each tap moves the chest's presentation on, and the loop ends as soon as the store is
        // back. The cap of 40 taps, about 28 seconds of waiting, keeps a stuck screen from hanging
        // the test; the check after the loop then fails.
        for (int taps = 0; taps < 40 && Read("panel.Store") == Value(0); ++taps) {
            Play("wait 0.7\n touch 0.5 0.1");
        }
        Play("expect panel.Store == 1");
        // The same total as before the chest was shown: had the presentation granted its coins
        // again, the balance would be higher by the chest's share.
        EXPECT_EQ(Inventory::coins, coins);
    }

    // Treats the first reward amount as the pack's coins, so it suits only packs that list their
    // coins first and have at least one reward.
    static int PackCoins(const std::string& id) { return ValuePacksStats::statsById[id].RewardAmounts.front(); }

    AnalyticsRecorder sent;
    std::vector<std::string> followUps;
};

TEST_F(PublishingTest, EachPurchaseOfAPackGrantsItOnce) {
    Play("include hub.inc");
    // The totals grow with the round. For a pack of 500 coins they must be 500 and then 1000, so a
    // grant that is missed, doubled or refused the second time shows at once.
    for (int purchases = 1; purchases <= 2; ++purchases) {
        StartPurchase("valuepack02");
        Play("press PopupsManager.OnIAPPopupSuccessButtonPress\n expect store.HasBoughtIAP_ValuePack02 == 1");
        // Read before the result pop-up is awaited, because the grant must not depend on the
        // player closing it.
        EXPECT_EQ(Store::GetInt("Coins"), purchases * PackCoins("ValuePack02"));
        EXPECT_EQ(sent.CountOf("transaction"), purchases);
        AwaitResult();
        // Each round uses a different way out. The second round's totals also prove that closing
        // the first pop-up granted and reported nothing more.
        Dismiss(purchases == 1 ? "key escape" : "press PopupWindowUI.PopupConfirmed");
        Play("expect store.DailyBought == 1");
    }
    EXPECT_THAT(followUps, ElementsAre("success", "success"));

    // This refers into the recorder's own list, so no further transaction may be logged while it
    // is in use.
    const Value& transaction = sent.Last("transaction");
    EXPECT_EQ(transaction["shopID"].Text(), "dailyStore");
    EXPECT_EQ(transaction["buttonID"].Text(), "storeValuePack02");
    EXPECT_EQ(transaction["transactionType"].Text(), "PURCHASE");
    // Comparing the whole object as text also fails on an extra key, which reading single fields
    // would let through.
    EXPECT_EQ(transaction["productsSpent"].ToJson(),
              R"({"realCurrency":{"realCurrencyAmount":1,"realCurrencyType":"USD"}})");
    EXPECT_FALSE(transaction["productsReceived"].Has("realCurrency"));
}

TEST_F(PublishingTest, AFailedOrUnknownPurchaseGrantsNothingHoweverItIsDismissed) {
    Play("include hub.inc");
    StartPurchase("valuepack02");
    Play("press PopupsManager.OnIAPPopupFailButtonPress");
    AwaitResult();
    Dismiss("key escape");

    StartPurchase("");
    // Success is pressed this time, yet the follow-up expected below is "fail": a product that
    // matches no pack must not count as bought.
    Play("press PopupsManager.OnIAPPopupSuccessButtonPress");
    AwaitResult();
    Dismiss("press PopupWindowUI.PopupConfirmed");
    EXPECT_THAT(followUps, ElementsAre("fail", "fail"));
    Play("expect coins == 0\n expect store.HasBoughtIAP == 0\n expect events.transaction == 0");
}

TEST_F(PublishingTest, TheBackKeyClosesTheStandInsTopmostPopupAsItsOwnWayOutDoesAndThenGoesOn) {
    Play("include hub.inc\n tap SettingsButton\n press UISettings.MoreApps\n until active.Interstitial == 1 within 1");
    // One key press may close one thing only. The ad goes and the settings panel behind it stays,
    // until the second press closes that too.
    Play("key escape\n wait 0.2\n expect active.Interstitial == 0\n expect panel.Settings == 1");
    EXPECT_EQ(Audio::GlobalVolume(), 1);
    Play("key escape\n until panel.Settings == 0 within 1\n until panel.MainMenu == 1 within 1");

    // A purchase over a video: the purchase goes first, as cancelled, then the video, as skipped, and then the key is
    // the game's again, for the pop-up that tells of the failed purchase.
    std::vector<std::string> videos;
    Controller::OnRvButtonPress([&videos](bool reward) { videos.push_back(reward ? "reward" : "none"); });
    StartPurchase("valuepack02");
    Play("until active.Purchase == 1 within 1\n key escape\n wait 0.1\n expect active.Purchase == 0");
    Play("expect active.Video == 1");
    // The key was spent on the purchase, so the video beneath must still be waiting for its own
    // answer.
    EXPECT_TRUE(videos.empty());
    Play("key escape\n wait 0.1\n expect active.Video == 0");
    EXPECT_THAT(videos, ElementsAre("none"));
    EXPECT_EQ(Audio::GlobalVolume(), 1);
    AwaitResult();
    Dismiss("key escape");
    EXPECT_THAT(followUps, ElementsAre("fail"));
    Play("expect coins == 0\n expect store.HasBoughtIAP == 0");

    bool closed = false;
    PublishingServices::Instance->ShowInterstitialAd(InterstitialLocation::Fail, [&closed] { closed = true; });
    Play("key escape\n wait 0.1\n expect active.Interstitial == 0\n expect panel.MainMenu == 1");
    EXPECT_TRUE(closed);
    Play("key escape\n until active.Popups/YesNo == 1 within 1");
}

TEST_F(PublishingTest, TheStarterPackOpensItsChestAfterOk) {
    BuyStarterPackInTheStore("press PopupWindowUI.PopupConfirmed");
}

TEST_F(PublishingTest, TheStarterPackOpensItsChestAfterTheBackKey) {
    BuyStarterPackInTheStore("key escape");
}

TEST_F(PublishingTest, APriceIsReportedToTheNearestCent) {
    options.sdkPublishing = true;
    Play("include hub.inc");
    StartPurchase("valuepack01");
    AwaitResult();
    // The amount is in whole cents, so 4.99 is sent as 499. If the multiplied price came out just
    // below 499 and were cut off, it would read 498.
    EXPECT_EQ(sent.Last("transaction")["productsSpent"]["realCurrency"]["realCurrencyAmount"].Int(), 499);
}

TEST_F(PublishingTest, AnOwnedPackIsRestoredOnceAfterTheDailyRewardsClose) {
    options.sdkPublishing = true;
    // Ownership is stored before the hub loads, and the balance is still zero afterwards: loading
    // alone must not hand out the restored pack.
    Play("store SdkStandIn_Owned \"valuepack01\"\n include hub.inc\n expect coins == 0");
    const auto visitDailyRewards = [this] {
        const int coins = Inventory::coins;
        PanelManager::Instance->EnableScreen(PanelID::DailyRewards);
        Play("wait 1.5");
        // While the daily rewards are open the balance must stand still. The restored coins may
        // arrive only after the screen is disabled, which is why the callers check them after this
        // function returns.
        EXPECT_EQ(Inventory::coins, coins);
        PanelManager::Instance->DisableScreen(PanelID::DailyRewards);
        Play("wait 0.5");
    };
    visitDailyRewards();
    EXPECT_EQ(Inventory::coins, PackCoins("ValuePack01"));
    Play("expect store.HasRestoredIAPs == 1");

    // A further owned pack is added and a restore is asked for again, but HasRestoredIAPs is
    // already 1. The count of one transaction covers both visits, so the second must add none.
    Store::SetString(SdkStandIn::ownedKey, "valuepack01,valuepack03");
    Controller::OnRestorePurchaseButtonPress();
    visitDailyRewards();
    EXPECT_EQ(sent.CountOf("transaction"), 1);
}

TEST_F(PublishingTest, OnlySomePlacementsShowAnInterstitial) {
    Play("include hub.inc");
    Controller::OnInterstitialButtonPress(InterstitialLocation::SceneTransitions);
    Controller::OnInterstitialButtonPress(InterstitialLocation::AchievementWon);
    Play("expect active.Interstitial == 0");
    Controller::OnInterstitialButtonPress(InterstitialLocation::Fail);
    // Read without letting a frame pass: the sound must be off as soon as the call that shows the
    // ad returns.
    EXPECT_EQ(Audio::GlobalVolume(), 0);
    Play("press PopupsManager.OnInterstitialPress");
    EXPECT_EQ(Audio::GlobalVolume(), 1);
}

TEST_F(PublishingTest, OnlyAPageWithAnAddressHasAButton) {
    // The pages not named here keep their default address, which is what makes the Policy button
    // expected to be absent below. It has to be set before the settings are opened.
    AppInfo::addresses = {.termsOfUse = "https://example.com/terms"};
    Play("include hub.inc\n tap SettingsButton\n press UISettings.ShowPrivacySettings");
    Play("press OVIKPopUp.TermsOfUse\n until links == 1 within 1\n expect active.Window/Policy == 0");
}

TEST_F(PublishingTest, TheBannerIsWantedOnlyOnItsScreensAndLoggedOnceForEachChange) {
    // Counts lines that match in full, so the request must be given exactly as it is logged,
    // without any addition.
    const auto logged = [this](const std::string& request) {
        return std::ranges::count(logLines, "QD_DEBUG:: DummyPublishingServices:: " + request);
    };
    Play("include hub.inc\n wait 3");
    // The hub has been up for 3 seconds by now. One line shows that the request is made on a
    // change and not repeated every frame.
    EXPECT_EQ(logged("ShowBanner"), 1);
    QDPBanners::OnStatusChangeEvent.Raise(50);
    Play("wait 0.2");
    // A status report from the banner is not a change of screen, so it must not lead to a request
    // of its own.
    EXPECT_EQ(logged("HideBanner"), 0);
    Play("tap StoreButton\n until panel.Store == 1\n wait 0.2");
    EXPECT_EQ(logged("HideBanner"), 1);
    QDPBanners::OnStatusChangeEvent.Raise(0);
    Play("key escape\n until panel.Store == 0\n wait 0.2");
    EXPECT_EQ(logged("ShowBanner"), 2);
}

TEST_F(PublishingTest, OfflineTheLeaderboardAndVideosExplainThemselves) {
    options.sdkPublishing = true;
    // The network goes off only after the hub has loaded, so that loading is not part of what is
    // tested.
    Play("include hub.inc\n network off\n tap LeaderboardButton\n press SocialNotConnectedCanvas.OnClickClose");
    Play("until active.SocialNotConnectedCanvas == 0 within 1");
    Controller::OnRVButtonPressWithConnectionPopups(
        [this](bool reward) { followUps.push_back(reward ? "reward" : "none"); });
    AwaitResult();
    Dismiss("key escape");
    EXPECT_THAT(followUps, ElementsAre("none"));
}

TEST_F(PublishingTest, AchievementReportsAreMergedPacedAndFlushed) {
    Play("include hub.inc");
    // Sends what start-up may have queued and then clears the log, so that the counts below start
    // from zero.
    Controller::instance->SendAllQueuedAchievemnts();
    logLines.clear();
    const auto reports = [this] {
        return std::ranges::count_if(logLines, [](const std::string& line) {
            return line.find("achievementID = open_chests") != std::string::npos;
        });
    };
    Controller::instance->ReportAchievementProgress(Achievements::OpenChests, 0, 1);
    Controller::instance->ReportAchievementProgress(Achievements::OpenChests, 1, 2);
    Play("wait 1.5");
    // Two lines have gone out after 1.5 seconds. The count runs on from the cleared log, so the 5
    // expected after the flush means that 3 were still queued and were then sent at once.
    EXPECT_EQ(reports(), 2);
    Controller::instance->SendAllQueuedAchievemnts();
    EXPECT_EQ(reports(), 5);
}

TEST_F(PublishingTest, ErrorsAreReportedAndEventsCarryThePlayersState) {
    Play("include hub.inc");
    Log::Warning("only a warning");
    Log::Error("an error");
    // The logged error has to be taken, or the fixture would fail the test when it ends.
    TakeErrors();
    EXPECT_EQ(sent.CountOf("crashLog"), 1);
    EXPECT_EQ(sent.Last("crashLog")["logString"].Text(), "an error");

    Tune({{"MissionsForChest", "4"}});
    MissionManager::instance->completedMissions = 3;
    AnalyticsManager::SendTaskStartedEvent();
    // 3 completed missions of the 4 needed for a chest make 75 percent.
    EXPECT_EQ(sent.Last("taskStarted")["chestProgress"].Int(), 75);
    EXPECT_EQ(sent.Last("taskStarted")["environmentName"].Text(), "jungle");
}

TEST_F(PublishingTest, AVideoRevivesHoweverLongItTakesAndASkippedOneEndsTheRun) {
    Play("include hub.inc\n press UIMenuScreen.StartLevel\n until panel.Continue == 1 within 90");
    EXPECT_EQ(sent.Last("missionStarted")["missionMode"].Text(), "frenzyrush");
    // The video stays open for 12 seconds on purpose: the offer to continue must not run out
    // behind it and end the run.
    Play("press ContinuePanel.Continue false\n until active.Video/Window/Success == 1 within 1\n wait 12");
    EXPECT_EQ(Audio::GlobalVolume(), 0);
    Play("press PopupsManager.OnRVPopupSuccessButtonPress\n until runner.state == Running within 5");
    EXPECT_EQ(Audio::GlobalVolume(), 1);

    // The back key skips a video as its own button does, and does nothing more: the offer behind it ends as declined.
    Play("until panel.Continue == 0\n until panel.Continue == 1 within 90\n press ContinuePanel.Continue false");
    Play("until active.Video == 1 within 1\n key escape\n until panel.EOR == 1 within 5");
    // Only the second crash ends the mission. One more event here would mean that the revived
    // crash was reported as a failure too.
    EXPECT_EQ(sent.CountOf("missionFailed"), 1);
    // The watched video counts as the one revive; the skipped one must not raise this to 2.
    EXPECT_EQ(sent.Last("missionFailed")["rvRevive"].Int(), 1);
}
