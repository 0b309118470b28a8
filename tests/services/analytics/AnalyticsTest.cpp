/*
 * Checks the analytics from the typed data to what is sent, logged and written to disk. Events go
 * through AnalyticsManager or directly to AnalyticsService::Instance(), and the recorder keeps
 * them by name so that a test can look at the last one or count them. Other tests call the name
 * conversion, the validator and the JSON text directly. The service, the device facts and the
 * store are shared state that a test sets before it acts.
 */
#include <fstream>

#include "engine/platform/Device.h"
#include "engine/platform/Store.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/AnalyticsService.h"
#include "services/analytics/Examples.h"
#include "services/analytics/FieldsValidator.h"
#include "services/analytics/JsonUtils.h"
#include "services/analytics/NullAnalyticsService.h"
#include "services/analytics/QuendarAbTest.h"
#include "support/AnalyticsRecorder.h"
#include "support/EngineTest.h"

using testing::ElementsAre, testing::EndsWith, testing::SizeIs, testing::StrEq, testing::ThrowsMessage;
using namespace AnalyticsData;

class AnalyticsTest : public EngineTest {
protected:
    // Members are built before the constructor's body runs, so the recorder already exists when
    // Install is called.
    AnalyticsTest() { SdkStandIn::Install(); }

    AnalyticsRecorder sent;
};

TEST_F(AnalyticsTest, CamelCasing) {
    // Spaces and underscores vanish and start a new word, and a word wholly in capitals is made
    // small. The lone X counts as such a word, so it ends up as a small x.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"FrenzyRush", "frenzyRush"},
        {"PURCHASE", "purchase"},
        {"HUD", "hud"},
        {"Achievement Complete", "achievementComplete"},
        {"soft_Currency_packs", "softCurrencyPacks"},
        {"Store_Fpp_Buy_X", "storeFppBuyx"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(AnalyticsManager::ConvertToCamelCase(text), expected);
    }
    // With false as the second argument the underscore stays and only the start of the name is
    // changed.
    EXPECT_EQ(AnalyticsManager::ConvertToCamelCase("TimeTrial_60", false), "timeTrial_60");
}

TEST_F(AnalyticsTest, EmptyFrameRateSamplesCountAsTheNewest) {
    AnalyticsManager::UpdateAverageFPS(60);
    AnalyticsManager::UpdateAverageFPS(30);
    // The plain mean would be 45. Here the 60 counts once and the unused samples count as 30: with
    // ten samples that is (60 + 9 × 30) / 10 = 33.
    EXPECT_EQ(AnalyticsManager::averageFramesPerSecond, 33);
}

TEST_F(AnalyticsTest, EveryEventHasItsKeysInOrder) {
    Examples::TestAnalytics();
    // The examples are followed by two events sent by hand. Last returns the latest event of a
    // name, so these are the ones checked for missionCompleted and crashLog.
    AnalyticsService::Instance().Notify_MissionComplete({});
    AnalyticsManager::SendCrashEvent("oops", "", LogKind::Error);
    const struct {
        std::string event;
        size_t keys;
        std::string first, last;
    } cases[] = {
        {"tutorialStep", 16, "tutorialName", "berriesBalance"},
        {"levelUp", 12, "levelUpType", "berriesBalance"},
        {"crashLog", 3, "logString", "logType"},
        {"missionStarted", 17, "isTutorial", "scoreMultiplier"},
        {"taskStarted", 13, "taskObjective", "berriesBalance"},
        {"taskCompleted", 29, "taskObjective", "berriesBalance"},
        {"missionAbandoned", 60, "abandonedType", "avgFPS"},
        {"missionFailed", 60, "obstacleName", "avgFPS"},
        {"missionAvailable", 17, "isTutorial", "scoreMultiplier"},
        {"missionCompleted", 57, "personalBest", "scoreMultiplier"},
        {"rvEvent", 14, "rvEventType", "berriesBalance"},
        {"shopEntered", 15, "buttonSource", "berriesBalance"},
        {"shopClicked", 16, "buttonID", "berriesBalance"},
        {"transaction", 23, "shopID", "productsSpent"},
        {"achievement", 20, "achievementID", "berriesBalance"},
        {"uiInteraction", 15, "UIName", "berriesBalance"},
    };
    for (const auto& [event, keys, first, last] : cases) {
        const Value::Map& entries = sent.Last(event).Entries();
        // An assertion, since front and back must not be called on an empty map; a wrong count
        // ends the test first.
        ASSERT_EQ(entries.size(), keys) << event;
        EXPECT_EQ(entries.front().key, first) << event;
        EXPECT_EQ(entries.back().key, last) << event;
    }
    EXPECT_FALSE(sent.Last("missionFailed").Has("personalBest"));
}

TEST_F(AnalyticsTest, ProductsCarryOnlyWhatTheyHold) {
    // A missing product and an empty one differ: the first gives {} and the second null. A
    // currency with an amount of 0 is left out, while an item is kept even with an amount of 0.
    const struct {
        std::optional<Product> product;
        std::string json;
    } cases[] = {
        {std::nullopt, "{}"},
        {Product{}, "null"},
        {Product{.realCurrency = {0, "USD"}}, "{}"},
        {Product{.items = {{.itemName = "hat"}}, .realCurrency = {499, "USD"}},
         R"({"items":[{"item":{"itemAmount":0,"itemName":"hat","itemType":""}}],)"
         R"("realCurrency":{"realCurrencyAmount":499,"realCurrencyType":"USD"}})"},
    };
    for (const auto& [product, json] : cases) {
        AnalyticsService::Instance().Notify_Transaction({.productsSpent = product});
        EXPECT_EQ(sent.Last("transaction")["productsSpent"].ToJson(), json);
    }
}

TEST_F(AnalyticsTest, TheLogQuotesScalarsOnlyInMaps) {
    // The 2 is a value in a map and gets quotes, the 1 is in an array and gets none, and a null in
    // a map becomes an empty string.
    EXPECT_EQ(JsonUtils::ToJsonString(Value::FromJson(R"({"a":null,"b":[1,{"c":2}]})")),
              R"({ "a": "", "b": [ 1, { "c": "2" } ] })");
}

TEST_F(AnalyticsTest, TheValidatorNamesAnUnsetField) {
    // Only tutorialName is set, so stepType is the first field found unset, and the message gives
    // its full path.
    EXPECT_THAT([] { FieldsValidator::Validate(TutorialStepData{.tutorialName = "ftue"}, false); },
                ThrowsMessage<EventParameterNotInitialized>(
                    StrEq("Validation for AnalyticsData.TutorialStepData.stepType failed.")));
    const GlobalData player{1, 1, 1, "", "", 1, "", 1, 1, 1, 7};
    // The two products are left empty and still pass, so they are optional to the validator. The
    // text ends with the player's last field, the 7 given above.
    const TransactionData withoutProducts{"", "", "", "", "", "", "", "", "", "", {}, {}, player};
    EXPECT_THAT(FieldsValidator::Validate(withoutProducts, true), EndsWith(" \n berriesBalance = 7"));
}

TEST_F(AnalyticsTest, TheNullServiceSendsNothing) {
    // The recorder is still in place, so a count of 0 shows that the service itself passed nothing
    // on.
    AnalyticsService::SetServiceImplementation(std::make_unique<NullAnalyticsService>());
    AnalyticsManager::SendCrashEvent("oops", "", LogKind::Error);
    EXPECT_EQ(sent.CountOf("crashLog"), 0);
}

TEST_F(AnalyticsTest, TheFileHoldsJsonLinesAndStaysSmall) {
    const std::filesystem::path file = TemporaryFolder() / SdkStandIn::analyticsFile;
    Device::facts.dataFolder = file.parent_path();
    // The text alone is as long as the limit, so this event fills the file. The next one must then
    // be its first line, with the old content gone.
    AnalyticsManager::SendCrashEvent(std::string(SdkStandIn::analyticsFileBytes, 'x'), "", LogKind::Error);
    AnalyticsManager::SendCrashEvent("a \"quoted\"\nline", "", LogKind::Error);
    std::string line;
    std::getline(std::ifstream(file), line);
    // The text holds a line break, so reading it back whole from one line proves that the break
    // was escaped.
    EXPECT_EQ(Value::FromJson(line)["params"]["logString"].Text(), "a \"quoted\"\nline");
}

TEST_F(AnalyticsTest, AnOldTestGroupIsDroppedAndABadAnswerGivesTheDefault) {
    Store::SetInt("abtest_version", 2);
    Store::SetString("abtest_group", "no_challenge");
    std::vector<std::string> announced;
    const Ref<QuendarAbTest> holder = Make<QuendarAbTest>("QuendarAbTest: {}");
    // Subscribed before the first frame, so an announcement made while the holder starts up would
    // be recorded too.
    holder->OnAbTestGroupReceived.Subscribe(this, [&](const std::string& group) { announced.push_back(group); });
    Step();
    // The group stored under version 2 is no longer accepted, so it reads as empty until a new
    // answer comes.
    EXPECT_EQ(QuendarAbTest::AbTestGroup(), "");

    // The answer has no content, so one error is logged and the default group is announced. That
    // it is the only announcement shows that dropping the old group made none.
    holder->OnEngagementRequestComplete("needChallenge", Value::Map{});
    EXPECT_THAT(TakeErrors(), SizeIs(1));
    EXPECT_THAT(announced, ElementsAre("default"));
}
