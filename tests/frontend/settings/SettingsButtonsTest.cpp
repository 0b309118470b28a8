/*
 * Builds single settings buttons from short scene descriptions, with no menu around them, and
 * checks what they show and store.
 */
#include "frontend/settings/SettingsButtons.h"

#include "engine/canvas/Label.h"
#include "engine/platform/Store.h"
#include "support/EngineTest.h"

using SettingsButtons = EngineTest;

TEST_F(SettingsButtons, TheHapticsSwitchStartsFromTheStoreAndWritesToIt) {
    // Stored before the button is made, as the button takes its first state from it.
    Store::SetInt("hapticsEnabled", 0);
    const auto button = Make<ToggleHapticsButton>(R"({
        ToggleHapticsButton: {pressToEnableHierarchy: ./Enable, pressToDisableHierarchy: ./Disable},
        children: [{name: Enable}, {name: Disable}]})");
    Step();
    EXPECT_FALSE(button->Owner()->FindChild("Disable")->Active());
    button->Toggle();
    EXPECT_FALSE(button->Owner()->FindChild("Enable")->Active());
    EXPECT_EQ(Store::GetInt("hapticsEnabled"), 1);
}

TEST_F(SettingsButtons, ACurrencyButtonShowsNoPrice) {
    // `priceText: .` names the label on the same object, whose own '9' must be replaced.
    EXPECT_EQ(Make<Label>("{Label: {text: '9'}, BuyCurrencyButton: {priceText: .}}")->Text(), "$-");
}
