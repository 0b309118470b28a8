/*
 * Applies the completion of one tutorial step to a button, its animator and its companion objects.
 * Enabled locks sit in a shared registry, and each evaluates its step once, on the first frame
 * after it is enabled or after UpdateAllLockedButtons clears its flag.
 */
#include "progression/tutorial/FTUEButtonLock.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Button.h"
#include "progression/tutorial/FTUEMenuManager.h"

namespace {

Registry<FTUEButtonLock> instances;

}  // namespace

void FTUEButtonLock::Describe(Schema<FTUEButtonLock>& schema) {
    schema.Field("lockState", &FTUEButtonLock::lockState)
        .Field("lockObject", &FTUEButtonLock::lockObject)
        .Field("button", &FTUEButtonLock::button)
        .Field("animator", &FTUEButtonLock::animator)
        .Field("hideObject", &FTUEButtonLock::hideObject)
        .Field("hideOtherObject", &FTUEButtonLock::hideOtherObject)
        .Field("forceCompleted", &FTUEButtonLock::forceCompleted);
}
REGISTER_TYPE(FTUEButtonLock);

void FTUEButtonLock::UpdateAllLockedButtons() {
    instances.ForEach([](FTUEButtonLock& lock) { lock.evaluated = false; });
}

// Locks at once without consulting the step, and leaves the flag as it is, so an evaluated lock
// stays shut until the next update or enabling.
void FTUEButtonLock::LockAllButtons() {
    instances.ForEach([](FTUEButtonLock& lock) { lock.ShowUnlocked(false); });
}

void FTUEButtonLock::OnCreate() {
    if (!button) {
        button = Get<Button>();
    }
    if (!animator) {
        animator = Get<Animator>();
    }
}

void FTUEButtonLock::OnEnable() {
    if (forceCompleted && animator) {
        animator->SetEnabled(true);
    }
    evaluated = false;
    instances.Add(this);
}

void FTUEButtonLock::OnDisable() {
    instances.Remove(this);
}

void FTUEButtonLock::OnFrame() {
    // The flag keeps the completion lookup, which can read the store several times, from running
    // each frame.
    if (!evaluated) {
        evaluated = true;
        ShowUnlocked(FTUEMenuManager::HasCompletedFtue(lockState));
    }
}

void FTUEButtonLock::ShowUnlocked(bool unlocked) {
    if (lockObject) {
        lockObject->SetActive(!unlocked);
    }
    if (button) {
        button->SetInteractable(unlocked);
    }
    if (animator) {
        animator->SetEnabled(unlocked);
    }
    // Unlocking does not switch this object back on, so something else must activate it again.
    if (hideObject && !unlocked) {
        Owner()->SetActive(false);
    }
    if (hideOtherObject) {
        hideOtherObject->SetActive(unlocked);
    }
}
