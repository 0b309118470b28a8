#pragma once

#include "engine/scene/Component.h"
#include "foundation/core/Enums.h"

#include <functional>
#include <string_view>
#include <vector>

class Panel;
class PopupMessageBase;

/// The parent of a scene's screens: switches them by id and remembers the way back.
class PanelManager final : public Component {
public:
    static inline Ref<PanelManager> Instance;

    static void Describe(Schema<PanelManager>& schema);

    /// Absent when the scene has no such screen.
    Ref<Panel> GetPanel(PanelID id) const;
    bool DoesScreenExist(PanelID id) const;
    /// True from the start of a screen's entry to the end of its exit.
    bool IsScreenEnabled(PanelID id) const;

    // Switching a screen that the scene does not have is an error.
    void EnableScreen(PanelID id);
    void DisableScreen(PanelID id);
    void EnableScreenInstant(PanelID id);
    void DisableScreenInstant(PanelID id);
    void Transition(PanelID id, std::string_view name = "On");
    void SwitchToScreen(PanelID from, PanelID to);
    void EnableOnlyScreen(PanelID id);
    void EnableOnlyScreens(const std::vector<PanelID>& ids);
    void DisableAllScreens(bool turnOffImmediately);
    /// No transition, companions or events.
    void TurnOffScreenImmediately(PanelID id);

    void SuppressCurrencyBarUpdateOnNextEnable(PanelID id);
    void SetPanelDisableCallback(PanelID id, std::function<void()> callback);
    /// Runs the action at the end of this frame.
    void CallOnNextFrame(std::function<void()> action);

    void AddScreenToNavHistory(PanelID id);
    void NavigateBack();
    void ReturnToScreen(PanelID target);
    PanelID PeekLastScreen() const;
    PanelID PeekLastScreenWOCurrencyMenu() const;

    std::vector<PanelID> initialPanels;
    Ref<PopupMessageBase> popupController;
    std::vector<Ref<Panel>> panels;  ///< By the id's value.

private:
    void OnCreate() override;
    void OnStart() override;

    Panel& Require(PanelID id) const;
    PanelID PopHistory();

    PanelID FallbackReturnToPanel = PanelID::MainMenu;
    std::vector<PanelID> navHistory;
    std::vector<PanelID> navHistoryWOCurrencyMenu;
};
