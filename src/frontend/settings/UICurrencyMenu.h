#pragma once

#include "engine/scene/Component.h"
#include "foundation/core/Enums.h"

/// The buttons of the top bar: settings and leaderboard on the hub, and the way back everywhere else.
class UICurrencyMenu final : public Component {
public:
    static void Describe(Schema<UICurrencyMenu>& schema);

    void UpdateState(std::optional<PanelID> panel);

    void ShowInterstitial();
    void OpenLeaderboards();
    void SetButtonThatChangedPanel(const std::string& type);
    /// Leaves a locked environment for the last one reached. It switches no panel itself.
    void ReturnToUnlockedEnvironment();

private:
    Ref<Object> settingsButton, backButton, leaderBoardPopup;
    PanelID currentPanel = PanelID::MainMenu;
};
