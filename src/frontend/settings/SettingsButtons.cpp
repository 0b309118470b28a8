/*
 * Holds three small independent buttons: one flips vibration and shows which action is on offer,
 * one asks the device to quit, and one fills its price label with a placeholder.
 */
#include "frontend/settings/SettingsButtons.h"

#include "engine/Engine.h"
#include "engine/canvas/Label.h"
#include "engine/platform/Device.h"
#include "engine/platform/Store.h"
#include "foundation/core/Global.h"
#include "ui/feedback/Haptics.h"

void ToggleHapticsButton::Describe(Schema<ToggleHapticsButton>& schema) {
    schema.Field("pressToEnableHierarchy", &ToggleHapticsButton::pressToEnableHierarchy)
        .Field("pressToDisableHierarchy", &ToggleHapticsButton::pressToDisableHierarchy)
        .Method("Toggle", &ToggleHapticsButton::Toggle);
}
REGISTER_TYPE(ToggleHapticsButton);

void ToggleHapticsButton::OnStart() {
    // A setting that was never stored counts as on.
    hapticsEnabled = Store::GetInt(Global::prefsHapticsEnabled, 1) == 1;
    ShowState();
    // On a device without usable haptics the whole button hides itself, whatever the setting.
    Owner()->SetActive(Haptics::IsDeviceValid());
}

void ToggleHapticsButton::Toggle() {
    hapticsEnabled = !hapticsEnabled;
    Haptics::SetHapticsEnabled(hapticsEnabled);
    ShowState();
}

// Each hierarchy is named for what a press will do, so the enabling one shows while haptics are
// off.
void ToggleHapticsButton::ShowState() {
    pressToEnableHierarchy->SetActive(!hapticsEnabled);
    pressToDisableHierarchy->SetActive(hapticsEnabled);
}

void QuitButton::Describe(Schema<QuitButton>& schema) {
    schema.Method("Quit", &QuitButton::Quit);
}
REGISTER_TYPE(QuitButton);

void QuitButton::Quit() {
    Device::RequestQuit();
}

void BuyCurrencyButton::Describe(Schema<BuyCurrencyButton>& schema) {
    schema.Field("priceText", &BuyCurrencyButton::priceText);
}
REGISTER_TYPE(BuyCurrencyButton);

void BuyCurrencyButton::OnCreate() {
    priceText->SetText("$-");
}
