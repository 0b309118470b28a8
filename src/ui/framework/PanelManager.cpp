/*
 * Finds the panels below its object, files them by id and switches them on request. Ordinary
 * switching ends in Panel::Transition, which may call back here to add history or switch related
 * panels. OnCreate has to fill the table before any lookup, and OnStart then brings on the initial
 * panels. The history records entries, not what is visible: turning a panel off does not remove
 * it, only NavigateBack and ReturnToScreen do.
 */
#include "ui/framework/PanelManager.h"

#include "engine/Engine.h"
#include "services/publishing/PublishingServices.h"
#include "ui/framework/Panel.h"
#include "ui/framework/PopupMessageBase.h"

void PanelManager::Describe(Schema<PanelManager>& schema) {
    schema.Field("initialPanels", &PanelManager::initialPanels)
        .Field("FallbackReturnToPanel", &PanelManager::FallbackReturnToPanel)
        .Field("popupController", &PanelManager::popupController)
        .Method("EnableScreen", &PanelManager::EnableScreen)
        .Method("DisableScreen", &PanelManager::DisableScreen)
        .Method("EnableScreenInstant", &PanelManager::EnableScreenInstant)
        .Method("DisableScreenInstant", &PanelManager::DisableScreenInstant)
        .Method("EnableOnlyScreen", &PanelManager::EnableOnlyScreen)
        .Method("DisableAllScreens", &PanelManager::DisableAllScreens)
        .Method("TurnOffScreenImmediately", &PanelManager::TurnOffScreenImmediately)
        .Method("NavigateBack", &PanelManager::NavigateBack)
        .Method("ReturnToScreen", &PanelManager::ReturnToScreen);
}
REGISTER_TYPE(PanelManager);

void PanelManager::OnCreate() {
    if (Instance) {
        throw Error("Singleton Instance trying to be set multiple times");
    }
    Instance = this;

    panels.resize(EnumCount<PanelID>());
    for (const Ref<Panel> panel : Owner()->GetAllInChildren<Panel>(Search::All)) {
        Ref<Panel>& slot = At(panels, panel->id);
        // With a duplicate id the panel found last keeps the slot, and only it gets Init below.
        if (slot) {
            Log::Error("Unable to initialize panels. Multiple panels share same ID: {}, {}", slot->Owner()->name,
                       panel->Owner()->name);
        }
        slot = panel;
    }
    for (const Ref<Panel> panel : panels) {
        if (panel) {
            panel->Init();
        }
    }
}

void PanelManager::OnStart() {
    // Goes by id value, not by the order of initialPanels: ids 7 and 3 listed that way come on as
    // 3, then 7, so 7 is the later one in the history.
    for (const Ref<Panel> panel : panels) {
        if (panel && Contains(initialPanels, panel->id)) {
            panel->PerformDefaultOnTransition();
        }
    }
}

Ref<Panel> PanelManager::GetPanel(PanelID id) const {
    // Ids outside the table, including negative ones, count as absent instead of being looked up.
    return ToInt(id) >= 0 && ToInt(id) < Count(panels) ? At(panels, id) : nullptr;
}

Panel& PanelManager::Require(PanelID id) const {
    if (!DoesScreenExist(id)) {
        throw Error("Panel '{}' not found in the hierarchy", id);
    }
    return *GetPanel(id);
}

bool PanelManager::DoesScreenExist(PanelID id) const {
    return static_cast<bool>(GetPanel(id));
}

bool PanelManager::IsScreenEnabled(PanelID id) const {
    const Ref<Panel> panel = GetPanel(id);
    return panel && panel->Owner()->Active();
}

void PanelManager::EnableScreen(PanelID id) {
    // Leaves a trace before Require throws for the missing panel.
    if (!DoesScreenExist(id)) {
        Breadcrumb("[QD] PanelManager -> EnableScreen -> panels[(int)panelId] == NULL");
    }
    Require(id).PerformDefaultOnTransition();
}

void PanelManager::DisableScreen(PanelID id) {
    if (!DoesScreenExist(id)) {
        Breadcrumb("[QD] PanelManager -> DisableScreen -> panels[(int) panelId] == NULL");
    }
    Require(id).PerformDefaultOffTransition();
}

void PanelManager::EnableScreenInstant(PanelID id) {
    Transition(id, Panel::onIdleTransitionName);
}

void PanelManager::DisableScreenInstant(PanelID id) {
    Transition(id, Panel::offIdleTransitionName);
}

void PanelManager::Transition(PanelID id, std::string_view name) {
    if (!DoesScreenExist(id)) {
        Log::Warning("Unable to transition Panel {}", id);
    }
    Require(id).Transition(name);
}

void PanelManager::SwitchToScreen(PanelID from, PanelID to) {
    DisableScreen(from);
    EnableScreen(to);
}

void PanelManager::EnableOnlyScreen(PanelID id) {
    EnableOnlyScreens({id});
}

void PanelManager::EnableOnlyScreens(const std::vector<PanelID>& ids) {
    // Panels that are already inactive get Off too, which raises their onTransitionOff, and so do
    // the ones in ids, which then come on last. DisableAllScreens skips inactive panels.
    for (const Ref<Panel> panel : panels) {
        if (panel) {
            panel->PerformDefaultOffTransition();
        }
    }
    for (const PanelID id : ids) {
        EnableScreen(id);
    }
}

void PanelManager::DisableAllScreens(bool turnOffImmediately) {
    for (const Ref<Panel> panel : panels) {
        if (!panel || !panel->Owner()->Active()) {
            continue;
        }
        if (turnOffImmediately) {
            panel->Owner()->SetActive(false);
        } else {
            panel->PerformDefaultOffTransition();
        }
    }
}

void PanelManager::TurnOffScreenImmediately(PanelID id) {
    Require(id).Owner()->SetActive(false);
}

void PanelManager::SuppressCurrencyBarUpdateOnNextEnable(PanelID id) {
    Require(id).suppressCurrencyBarUpdate = true;
}

void PanelManager::SetPanelDisableCallback(PanelID id, std::function<void()> callback) {
    Require(id).disableCallback = std::move(callback);
}

void PanelManager::CallOnNextFrame(std::function<void()> action) {
    After(EndOfFrame(), std::move(action));
}

void PanelManager::AddScreenToNavHistory(PanelID id) {
    // Only a repeat in a row is dropped: A, A, B, A is kept as A, B, A.
    if (!navHistory.empty() && navHistory.back() == id) {
        return;
    }
    navHistory.push_back(id);
    if (id != PanelID::Currency_Menu) {
        navHistoryWOCurrencyMenu.push_back(id);
    }
}

PanelID PanelManager::PopHistory() {
    // Throws on an empty history, so the pop below always has an entry to remove.
    const PanelID top = PeekLastScreen();
    navHistory.pop_back();
    // This list lacks Currency_Menu and can run out before navHistory, so it needs its own check.
    if (!navHistoryWOCurrencyMenu.empty()) {
        navHistoryWOCurrencyMenu.pop_back();
    }
    return top;
}

void PanelManager::NavigateBack() {
    if (navHistory.size() < 2) {
        throw Error("There is no screen to go back to");
    }
    const PanelID current = PopHistory();
    // The previous screen is popped as well because enabling it records it again. From A, B, C
    // this turns C off and B on and leaves A, B, provided B has addToNavigationHistory set.
    const PanelID previous = PopHistory();
    SwitchToScreen(current, previous);
}

void PanelManager::ReturnToScreen(PanelID target) {
    // If the fallback is not in the history either, the loop below empties it and the fallback
    // still comes on.
    if (!Contains(navHistory, target)) {
        target = FallbackReturnToPanel;
    }
    // With A, B, C, D and target B, D and C are popped, and disabled if still enabled. B stays,
    // and EnableScreen does not add it twice.
    while (!navHistory.empty() && navHistory.back() != target) {
        if (const PanelID left = PopHistory(); IsScreenEnabled(left)) {
            DisableScreen(left);
        }
    }
    EnableScreen(target);
}

PanelID PanelManager::PeekLastScreen() const {
    if (navHistory.empty()) {
        throw Error("No screen has been entered yet");
    }
    return navHistory.back();
}

PanelID PanelManager::PeekLastScreenWOCurrencyMenu() const {
    return navHistoryWOCurrencyMenu.empty() ? PanelID::None : navHistoryWOCurrencyMenu.back();
}
