/*
 * Turns button presses into PanelManager calls and analytics records. Both notifiers need to know
 * which screen Switch leaves, and take it from the Panel above them; PanelAround throws if there
 * is none. They differ in when they look: PanelNotifier at its first Switch, unless a panel was
 * set, and PanelSwitchNotifier at creation.
 */
#include "ui/framework/PanelNotifier.h"

#include "engine/Engine.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/publishing/PublishingServices.h"
#include "ui/framework/Panel.h"
#include "ui/framework/PanelManager.h"

namespace {

Ref<Panel> PanelAround(const Object& object) {
    const Ref<Panel> panel = object.GetInParents<Panel>();
    if (!panel) {
        throw Error("Can't find Panel component anywhere above '{}' in the hierarchy", object.name);
    }
    return panel;
}

}  // namespace

void PanelNotifier::Describe(Schema<PanelNotifier>& schema) {
    schema.Field("panelToSwitchTo", &PanelNotifier::panelToSwitchTo)
        .Field("panelsToEnable", &PanelNotifier::panelsToEnable)
        .Field("panelsToDisable", &PanelNotifier::panelsToDisable)
        .Field("parentPanel", &PanelNotifier::parentPanel)
        .Method("TransitionAll", &PanelNotifier::TransitionAll)
        .Method("Switch", &PanelNotifier::Switch);
}
REGISTER_TYPE(PanelNotifier);

void PanelNotifier::TransitionAll() {
    PanelManager& screens = *PanelManager::Instance;
    // An id in both lists ends up going off, since disabling comes second. An id to enable must
    // exist or EnableScreen throws, while missing ones to disable are skipped.
    for (const PanelID id : panelsToEnable) {
        screens.EnableScreen(id);
    }
    for (const PanelID id : panelsToDisable) {
        if (screens.DoesScreenExist(id)) {
            screens.DisableScreen(id);
        }
    }
}

void PanelNotifier::Switch() {
    // A panel set through the schema wins; otherwise the one found is kept for later presses, even
    // if the button moves.
    if (!parentPanel) {
        parentPanel = PanelAround(*Owner());
    }
    PanelManager::Instance->SwitchToScreen(parentPanel->id, panelToSwitchTo);
}

void PanelSwitchNotifier::Describe(Schema<PanelSwitchNotifier>& schema) {
    schema.Field("PanelToSwitchTo", &PanelSwitchNotifier::PanelToSwitchTo)
        .Method("Switch", &PanelSwitchNotifier::Switch)
        .Method("SendAnalyticEvent", &PanelSwitchNotifier::SendAnalyticEvent)
        .Method("BackButtonPressed", &PanelSwitchNotifier::BackButtonPressed);
}
REGISTER_TYPE(PanelSwitchNotifier);

void PanelSwitchNotifier::OnCreate() {
    PanelToSwitchFrom = PanelAround(*Owner())->id;
}

void PanelSwitchNotifier::Switch() {
    PanelManager::Instance->SwitchToScreen(PanelToSwitchFrom, PanelToSwitchTo);
    // Reached only if both screens exist, as SwitchToScreen throws otherwise.
    Breadcrumb(fmt::format("Open {}", PanelToSwitchTo));
}

// Reports the press and nothing more: the change of screen needs a separate call to Switch.
void PanelSwitchNotifier::SendAnalyticEvent(const std::string& name) {
    AnalyticsManager::SendUIInteractionEvent(AnalyticsManager::ConvertToCamelCase(name),
                                             AnalyticsManager::UIAction::PanelChange, AnalyticsManager::UIType::Button);
}

void PanelSwitchNotifier::BackButtonPressed(Ref<Object> panelToDismiss) {
    if (panelToDismiss) {
        // Bypasses PanelManager, so no exit transition is requested and the history stays as it
        // is.
        panelToDismiss->SetActive(false);
    } else {
        Switch();
    }
}

void ButtonThatChangedPanel::Describe(Schema<ButtonThatChangedPanel>& schema) {
    schema.Method("SetButtonThatChangedPanel", &ButtonThatChangedPanel::SetButtonThatChangedPanel);
}
REGISTER_TYPE(ButtonThatChangedPanel);

void ButtonThatChangedPanel::SetButtonThatChangedPanel(const std::string& name) {
    // Has to be set before the switch it explains, since a panel with analyticUpdate reports
    // itself when it is enabled.
    AnalyticsManager::buttonThatChangedPanel = AnalyticsManager::ConvertToCamelCase(name);
}
