#pragma once

#include "engine/scene/Component.h"
#include "foundation/core/Enums.h"

#include <string>
#include <vector>

class Panel;

/// Lets a button switch several screens, or leave its own for another.
class PanelNotifier final : public Component {
public:
    static void Describe(Schema<PanelNotifier>& schema);

    void TransitionAll();
    void Switch();

private:
    PanelID panelToSwitchTo = PanelID::None;
    std::vector<PanelID> panelsToEnable;
    std::vector<PanelID> panelsToDisable;
    Ref<Panel> parentPanel;
};

/// Lets a button leave the screen it was created in, even while the tutorial has lifted it out.
class PanelSwitchNotifier final : public Component {
public:
    static void Describe(Schema<PanelSwitchNotifier>& schema);

    void Switch();
    void SendAnalyticEvent(const std::string& name);
    /// Given an object, only hides that; otherwise switches.
    void BackButtonPressed(Ref<Object> panelToDismiss = {});

private:
    void OnCreate() override;

    PanelID PanelToSwitchTo = PanelID::None;
    PanelID PanelToSwitchFrom = PanelID::None;
};

/// Lets a button name itself as the cause of the next change of screen, for analytics.
class ButtonThatChangedPanel final : public Component {
public:
    static void Describe(Schema<ButtonThatChangedPanel>& schema);

    void SetButtonThatChangedPanel(const std::string& name);
};
