/*
 * Builds single components from short YAML texts with Make and calls their methods directly. The
 * SpareServices tests run inside the loaded hub and move time with scripts, while the
 * SpareServiceTools tests begin with an empty scene and move it with Pass. Device facts and Store
 * entries are changed within a test to decide what a component finds.
 */
#include "engine/platform/Device.h"
#include "engine/platform/Store.h"
#include "engine/scene/BoundEvent.h"
#include "services/analytics/QuendarAbTest.h"
#include "services/analytics/QuendarAbTestSimulator.h"
#include "services/publishing/AdScreen.h"
#include "services/publishing/AppInfo.h"
#include "services/publishing/RateMe.h"
#include "support/GameTest.h"
#include "ui/framework/PanelManager.h"

// The services' components that no shipped scene holds.

using testing::AnyOf, testing::ElementsAre;
using SpareServices = GameTest;
using SpareServiceTools = EngineTest;

TEST_F(SpareServices, RateMeAsksOnceItIsReadyAndLeadsToTheStore) {
    Play("include hub.inc");
    const auto rateMe = Make<RateMe>("RateMe: {}");
    EXPECT_FALSE(rateMe->ShowRateMe());
    // Taking the error both checks its text and clears it; left in place, it would fail the test
    // at its end.
    EXPECT_THAT(TakeErrors(), ElementsAre("RateMe Panel Hasn't been Initialized, Call InitRateMe"));

    rateMe->InitRateMe();
    EXPECT_TRUE(rateMe->ShowRateMe());
    Play("until panel.Popups == 1 within 1");

    std::string opened;
    Device::facts.openUrl = [&opened](const std::string& url) { opened = url; };
    rateMe->OpenAppStore();
    EXPECT_EQ(opened, "market://details?id=" + AppInfo::Identifier());
}

TEST_F(SpareServices, RateMeTriesAFailedLookupAgainAfterThirtySeconds) {
    Play("include hub.inc\n network off");
    Device::facts.operatingSystem = "iOS 17";
    const auto rateMe = Make<RateMe>("RateMe: {urlType: AppleSearchAPI}");
    rateMe->InitRateMe();
    Play("wait 1");
    // The first lookup has failed by now and the network stays off, so only this stored ID can
    // make a later try succeed. At 29 seconds no new try may have run; at 31 it must have, which
    // places the retry between the two.
    Store::SetString(RateMe::appIDPlayerPrefsKey, "1234");
    Play("wait 28");
    EXPECT_FALSE(rateMe->ShowRateMe());
    Play("wait 2");
    EXPECT_TRUE(rateMe->ShowRateMe());
}

TEST_F(SpareServices, TheSettingsPopupOffersPrivacySettingsInPlaceOfThePages) {
    Play("include hub.inc");
    const Ref<Object> root = Make(R"(
        UiController: {settingsPopup: ./Popup}
        children:
          - name: Popup
            active: false
            SettingsPopup: {privacyPolicy: ./Policy, termsOfUse: ./Terms, privacySettings: ./Settings}
            children: [{name: Policy}, {name: Terms}, {name: Settings, active: false}])");
    CallByName(*root, "OnSettingsButtonPress");
    // ActiveInScene also needs the parents to be active, so this proves that the popup itself has
    // opened. The pages are asked for their own flag instead, since they must be switched off
    // themselves.
    EXPECT_TRUE(root->FindChild("Popup/Settings")->ActiveInScene());
    EXPECT_FALSE(root->FindChild("Popup/Policy")->Active() || root->FindChild("Popup/Terms")->Active());

    CallByName(*root->FindChild("Popup"), "OnXButtonPress");
    EXPECT_FALSE(root->FindChild("Popup")->Active());
}

TEST_F(SpareServiceTools, AFailedAdClosesItsScreenAndCallsBack) {
    OpenShippedContent();
    ReadShippedSources();
    const auto ad = Make<AdScreen>(R"(
        PanelManager: {initialPanels: [Ad]}
        children: [{use: PanelBase, with: {id: Ad}, AdScreen: {}}])");
    Pass(0.5f);
    // An assertion that stops the test, because closing the screen proves nothing unless it was
    // open first.
    ASSERT_TRUE(PanelManager::Instance->IsScreenEnabled(PanelID::Ad));
    int failures = 0;
    ad->DisplayAd([&failures] { ++failures; });
    ad->AdFailed();
    Pass(0.5f);
    EXPECT_FALSE(PanelManager::Instance->IsScreenEnabled(PanelID::Ad));
    EXPECT_EQ(failures, 1);
}

TEST_F(SpareServiceTools, TheSimulatorsAnswerGivesThePlayerATestGroup) {
    const auto holder = Make<QuendarAbTest>("QuendarAbTest: {}");
    const auto simulator = Make<QuendarAbTestSimulator>("QuendarAbTestSimulator: {}");
    QuendarAbTestSimulator::OnConfigurationLoaded.Subscribe(this, [simulator] {
        // The simulator may turn a request down, so it is repeated until one is accepted. No frame
        // passes between the tries.
        while (!simulator->RequestEngagement("needGLD", Value::Map{})) {
        }
    });
    // Nothing else joins the two components: the simulator's answer reaches the holder only
    // through this subscription.
    QuendarAbTestSimulator::OnEngagementRequestComplete.Subscribe(
        this, [holder](const std::string& point, const Value& answer) {
            holder->OnEngagementRequestComplete(point, answer);
        });
    Pass(6.5f);
    // Either group is a valid answer, so the test accepts both.
    EXPECT_THAT(QuendarAbTest::AbTestGroup(), AnyOf("start_4_hours", "start_60_mins"));
}

TEST_F(SpareServiceTools, ABoundEventLeavesABreadcrumb) {
    CallByName(*Make("AddBreadcrumb: {}"), "SendBreadcrumb", {Value("Opened the map")});
    EXPECT_TRUE(Contains(logLines, "QD_DEBUG:: DummyPublishingServices:: AddBreadcrumb -> crumb = Opened the map"));
}
