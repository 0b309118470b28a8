#include "engine/canvas/Label.h"
#include "engine/canvas/Unicode.h"
#include "engine/platform/Device.h"
#include "engine/platform/Store.h"
#include "foundation/localisation/BalanceText.h"
#include "foundation/localisation/Region.h"
#include "foundation/localisation/UILocLabel.h"
#include "support/EngineTest.h"

using testing::ElementsAre, testing::StrEq, testing::ThrowsMessage;

class LocalisationTest : public EngineTest {
protected:
    LocalisationTest() {
        // Text 2 reads "<column>: [0]" in every language but the last, where it is empty.
        std::string table = "Key" + std::string(EnumCount<LocLanguages>(), '\t') + "\r\n\r\nOK";
        for (int column = 0; column + 1 < EnumCount<LocLanguages>(); ++column) {
            table += fmt::format("\t{}: [0]", column);
        }
        Resources::Use(
            Bundle::FromDocuments("resources", {{"TextAsset", "Loc_Strings", Value::Map{{"text", table + "\t\n"}}}}),
            {});
    }

    /// A scene's manager with one hidden label.
    void Launch() {
        if (LocManager::instance) {
            LocManager::instance->Owner()->DestroyNow();
        }
        label = Make<UILocLabel>(R"(
            LocManager: {}
            children:
              - {name: Hidden, active: false, Label: {}, UILocLabelTextMesh: {isTranslated: true, csvLineNo: OK}})");
        label->SetSubstituteStrings({"five"}, false);
        Step();
    }

    const std::string& Shown() const { return label->Get<Label>()->Text(); }

    Ref<UILocLabel> label;
};

TEST_F(LocalisationTest, StartsInTheDevicesLanguage) {
    using enum LocLanguages;
    const struct {
        std::string language, country;
        LocLanguages expected;
    } cases[] = {{"pt", "PT", Brazilian_Portuguese}, {"es", "MX", Spanish}, {"zh", "TW", Chinese_Traditional},
                 {"zh", "CN", Chinese_Simplified},   {"zh", "", English},   {"nl", "NL", English}};
    for (const auto& [language, country, expected] : cases) {
        Device::facts.language = language;
        Device::facts.country = country;
        Launch();
        EXPECT_EQ(Shown(), fmt::format("{}: five", ToInt(expected))) << language << country;
    }
}

TEST_F(LocalisationTest, AChoiceReachesHiddenLabelsAndLastsOnceSaved) {
    Launch();
    LocManager::instance->SetLanguage(LocLanguages::German);
    EXPECT_EQ(Shown(), "5: five");
    Launch();
    EXPECT_EQ(Shown(), "0: five");

    LocManager::instance->SetLanguage(LocLanguages::German);
    LocManager::instance->SaveLanguageSelection();
    Launch();
    EXPECT_EQ(Shown(), "5: five");

    Store::SetInt("CurrentLanguage", 99);
    Launch();
    EXPECT_EQ(Shown(), "0: five");
}

TEST_F(LocalisationTest, LabelsCopeWithMissingTexts) {
    Launch();
    label->forceUpperCase = true;
    label->Refresh();
    label->SetCSVLineNo(3);
    EXPECT_THAT(TakeErrors(), ElementsAre("Invalid loc text on 'Hidden CSV Line No '3')"));
    EXPECT_EQ(Shown(), "0: FIVE");

    label->SetCSVLineNo(LocIDs::OK);
    LocManager::instance->SetLanguage(LocLanguages::SpanishMexican);
    EXPECT_EQ(Shown(), "MISSING!");
}

TEST_F(LocalisationTest, AShortLineIsReportedWithItsPlace) {
    EXPECT_THAT(
        [] { LocManager::Parse("\nKey\ta\tb"); },
        ThrowsMessage<Error>(StrEq(
            "Error parsing 'Loc_Strings.csv' line 1: Incorrect number of columns (has 2, expected 13\nKey\ta\tb")));
}

TEST_F(LocalisationTest, CanadaIsStoredWithTheUnitedStates) {
    Device::facts.country = "ca";
    EXPECT_EQ(Make<Region>("Region: {}")->m_currentRegion, Region::ERegion::CA);
    EXPECT_EQ(Store::GetString("Reg"), "US");
}

using ShippedTexts = EngineTest;

TEST_F(ShippedTexts, ButtonsShownTogetherSayDifferentThingsInEveryLanguage) {
    using enum LocIDs;
    // Each group is the buttons of one screen or pop-up.
    const std::vector<std::vector<LocIDs>> groups = {
        {Settings_Privacy, Privacy_Settings_Privacy_Policy, Privacy_Settings_Terms_Of_Use, Google_Play_Login,
         Google_Play_Logout, Settings_Restore_Purchases, Settings_Apps, Quit},
        {Settings_Sound, Settings_Music, Haptics},
        {Resume, Retry, End},
        {Watch_Ad, No_Thanks},
        {Challenges_Home, Challenges_Retry},
        {Agree, No_Thanks},
        {Yes, No},
        {Confirm, Cancel},
        {Buy, Cancel},
        {Simulated_Video_Watch, Simulated_Video_Skip},
    };
    OpenShippedContent();
    const Ref<LocManager> texts = Make<LocManager>("LocManager: {}");
    for (const LocLanguages language : EnumValues<LocLanguages>()) {
        texts->SetLanguage(language);
        for (const std::vector<LocIDs>& group : groups) {
            std::map<std::string, LocIDs> seen;
            for (const LocIDs id : group) {
                const auto [first, isNew] = seen.emplace(Unicode::UpperCase(texts->Get(id)), id);
                EXPECT_TRUE(isNew) << EnumName(language) << ": " << EnumName(first->second) << " and " << EnumName(id)
                                   << " both read '" << texts->Get(id) << "'";
            }
        }
    }
    texts->SetLanguage(LocLanguages::English);
}

TEST(BalanceText, IsShortenedOnlyPastFiveDigitsAndNeverShowsMoreThanIsHeld) {
    const struct {
        int64_t amount;
        std::string english, russian;
    } cases[] = {
        {0, "0", "0"},
        {999, "999", "999"},
        {99999, "99999", "99999"},
        {100000, "100K", "100K"},
        {999999, "999K", "999K"},
        {1000000, "1M", "1M"},
        {1099999, "1M", "1M"},
        {1100000, "1.1M", "1,1M"},
        {9999999, "9.9M", "9,9M"},
        {10000000, "10M", "10M"},
        {999999999, "999M", "999M"},
        {2147483647, "2.1B", "2,1B"},
        {-2500, "-2500", "-2500"},
    };
    for (const auto& [amount, english, russian] : cases) {
        for (const auto& [language, expected] :
             {std::pair("en", english), std::pair("es-MX", english), std::pair("ja", english), std::pair("ru", russian),
              std::pair("de", russian)}) {
            Unicode::SetLanguage(language);
            EXPECT_EQ(BalanceText(amount), expected) << language << ": " << amount;
        }
    }
    Unicode::SetLanguage("en");
}

TEST(GroupedNumber, GroupsThousandsAsTheLanguageDoes) {
    const struct {
        std::string_view language;
        int64_t amount;
        int digits;
        std::string text;
    } cases[] = {
        {"en", 5, 2, "05"},
        {"en", 0, 2, "00"},
        {"en", 12345, 2, "12,345"},
        {"en", 999, 1, "999"},
        {"en", 1000, 1, "1,000"},
        {"en", 2147483647, 2, "2,147,483,647"},
        {"ja", 12345, 2, "12,345"},
        {"es-MX", 12345, 2, "12,345"},
        {"de", 12345, 2, "12.345"},
        {"pt", 1234567, 2, "1.234.567"},
        {"ru", 12345, 2, "12\u00a0345"},
        {"fr", 123456, 2, "123\u00a0456"},
        {"en", -1234, 1, "-1,234"},
    };
    for (const auto& [language, amount, digits, text] : cases) {
        Unicode::SetLanguage(language);
        EXPECT_EQ(GroupedNumber(amount, digits), text) << language << ": " << amount;
    }
    Unicode::SetLanguage("en");
}
