/*
 * Switches marked objects off while FTUEMenuManager has a step visible, and on again when
 * UpdateAll runs after it.
 */
#include "progression/tutorial/DisableWhileFTUEShown.h"

#include "engine/Engine.h"
#include "progression/tutorial/FTUEMenuManager.h"

namespace {

Registry<DisableWhileFTUEShown> instances;

bool StepIsShowing() {
    return FTUEMenuManager::instance && FTUEMenuManager::instance->ftueVisible;
}

}  // namespace

REGISTER_TYPE(DisableWhileFTUEShown);

void DisableWhileFTUEShown::UpdateAll() {
    instances.ForEach([](DisableWhileFTUEShown& marker) { marker.Owner()->SetActive(!StepIsShowing()); });
}

// Registered until destruction, not just while enabled, so that UpdateAll can still reach a hidden
// object and show it again.
void DisableWhileFTUEShown::OnCreate() {
    instances.Add(this);
}

void DisableWhileFTUEShown::OnEnable() {
    if (StepIsShowing()) {
        Owner()->SetActive(false);
    }
}

void DisableWhileFTUEShown::OnDestroy() {
    instances.Remove(this);
}
