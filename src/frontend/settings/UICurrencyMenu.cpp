/*
 * Decides which buttons the top bar shows and carries out their presses. The choice comes from the
 * screens enabled at that moment, not from the panel passed in, so UpdateState has to run after
 * the screens have changed. The remembered panel serves only to name button presses for analytics.
 */
#include "frontend/settings/UICurrencyMenu.h"

#include "engine/Engine.h"
#include "engine/render/ShaderGlobals.h"
#include "frontend/menu/UIMenuScreen.h"
#include "frontend/preview/CharacterPreviewArea.h"
#include "frontend/store/Purchasing.h"
#include "progression/environments/EnvironmentManager.h"
#include "progression/tutorial/FTUEMenuManager.h"
#include "services/publishing/PublishingServices.h"
#include "services/publishing/PublishingServicesController.h"
#include "track/world/PostEffect_Grayscale_Masked.h"
#include "ui/framework/PanelManager.h"

namespace {

// The main menu can stay enabled beneath other screens, so its own state is not enough. A new
// screen that covers the hub must join this list, or the bar will keep showing the hub's buttons
// over it.
bool HubIsAlone() {
    const PanelManager& panels = *PanelManager::Instance;
    constexpr PanelID overHub[] = {PanelID::Chests,     PanelID::Store,        PanelID::Characters, PanelID::Upgrade,
                                   PanelID::Challenges, PanelID::Achievements, PanelID::Settings};
    return panels.IsScreenEnabled(PanelID::MainMenu) &&
           std::ranges::none_of(overHub, [&panels](PanelID id) { return panels.IsScreenEnabled(id); });
}

// Environments compare in order of progress: with 2 reached, 2 or lower passes and 3 is still
// locked.
bool ShownEnvironmentIsReached() {
    return EnvironmentManager::instance->environmentReached >= EnvironmentManager::instance->currentEnvironment;
}

}  // namespace

void UICurrencyMenu::Describe(Schema<UICurrencyMenu>& schema) {
    schema.Field("settingsButton", &UICurrencyMenu::settingsButton)
        .Field("backButton", &UICurrencyMenu::backButton)
        .Field("leaderBoardPopup", &UICurrencyMenu::leaderBoardPopup)
        .Method("ShowInterstitial", &UICurrencyMenu::ShowInterstitial)
        .Method("OpenLeaderboards", &UICurrencyMenu::OpenLeaderboards)
        .Method("SetButtonThatChangedPanel", &UICurrencyMenu::SetButtonThatChangedPanel)
        .Method("ReturnToUnlockedEnvironment", &UICurrencyMenu::ReturnToUnlockedEnvironment);
}
REGISTER_TYPE(UICurrencyMenu);

void UICurrencyMenu::UpdateState(std::optional<PanelID> panel) {
    // An empty argument keeps the panel remembered from the last call.
    currentPanel = panel.value_or(currentPanel);
    const bool onHub = HubIsAlone();
    settingsButton->SetActive(onHub);
    backButton->SetActive(!onHub);
    // The leaderboard needs both the bare hub and an environment the player has reached.
    leaderBoardPopup->SetActive(onHub && ShownEnvironmentIsReached());
}

void UICurrencyMenu::ShowInterstitial() {
    PublishingServicesController::OnInterstitialButtonPress(InterstitialLocation::InScene);
}

void UICurrencyMenu::OpenLeaderboards() {
    PublishingServicesController::OpenLeaderboards();
}

void UICurrencyMenu::SetButtonThatChangedPanel(const std::string& type) {
    AnalyticsManager::buttonThatChangedPanel = fmt::format("{}_{}", currentPanel, type);
}

void UICurrencyMenu::ReturnToUnlockedEnvironment() {
    FTUEMenuManager::instance->HideFTUE(false);
    // The press is reported before the early return below, so it counts even when there is no
    // locked environment to leave.
    Purchasing::ReportButton(
        AnalyticsManager::ConvertToCamelCase(fmt::format("Currencybar_Back_{}", AnalyticsManager::currentPanel)),
        AnalyticsManager::UIAction::PanelChange);
    Breadcrumb("Return to Menu");
    if (ShownEnvironmentIsReached()) {
        return;
    }
    EnvironmentManager::instance->ChangeEnvironment(EnvironmentManager::instance->environmentReached, true);
    // A hub left on screen is not enabled anew by this button's switch of panels, so it is brought up to date here.
    // Any other one is, and a menu opened straight onto a screen over the hub has no hub of its own until then.
    if (PanelManager::Instance->IsScreenEnabled(PanelID::MainMenu)) {
        UIMenuScreen::instance->Enter();
    }
    // The grayscale is held in two places, the preview area's effect and a shader global, and both
    // are set after leaving a locked environment.
    CharacterPreviewArea::instance->postGrayscale->FadeEffect(1);
    ShaderGlobals::SetFloat("_GrayscaleFade", 0);
}
