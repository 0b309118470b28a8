/*
 * Shows one hint at a time from an ordered list and remembers dismissed ones in the store.
 * Enabling picks the first hint without a stored mark; completing it writes the mark and hides the
 * hint, and the next one waits for another check.
 */
#include "progression/tutorial/SimpleFTUE.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/platform/Store.h"

void SimpleFTUE::Describe(Schema<SimpleFTUE>& schema) {
    schema.Field("ftueHierarchy", &SimpleFTUE::ftueHierarchy)
        .Field("ftueSubScreens", &SimpleFTUE::ftueSubScreens)
        .Method("CheckForNextFTUE", &SimpleFTUE::CheckForNextFTUE)
        .Method("FTUEComplete", &SimpleFTUE::FTUEComplete)
        .Method("RestartFTUEAnimIfNecessary", &SimpleFTUE::RestartFTUEAnimIfNecessary);
}
REGISTER_TYPE(SimpleFTUE);

void SimpleFTUE::OnEnable() {
    if (ftueHierarchy) {
        CheckForNextFTUE();
    }
}

std::string SimpleFTUE::GetPlayerPrefsKey(const Object& screen) const {
    // Parent "Shop", owner "Tips" and screen "Buy" give "SimpleFTUE_Shown_Shop/Tips/Buy". Renaming
    // any of the three loses the mark, so the hint shows again.
    return fmt::format("SimpleFTUE_Shown_{}/{}/{}", Owner()->Parent()->name, Owner()->name, screen.name);
}

void SimpleFTUE::CheckForNextFTUE() {
    currentFTUEScreen = nullptr;
    for (const Ref<Object> screen : ftueSubScreens) {
        if (!currentFTUEScreen && Store::GetInt(GetPlayerPrefsKey(*screen)) == 0) {
            currentFTUEScreen = screen;
        }
        // The loop runs on after a match so that the remaining screens are switched off too.
        screen->SetActive(screen == currentFTUEScreen);
    }
    ftueHierarchy->SetActive(static_cast<bool>(currentFTUEScreen));
}

void SimpleFTUE::FTUEComplete() {
    if (!currentFTUEScreen) {
        throw Error("currentFTUEScreen is null - FTUE screen was not enabled");
    }
    // The key needs the current screen, so the mark is written before that reference is cleared.
    Store::SetInt(GetPlayerPrefsKey(*currentFTUEScreen), 1);
    Store::Flush();
    ftueHierarchy->SetActive(false);
    std::exchange(currentFTUEScreen, {})->SetActive(false);
}

void SimpleFTUE::RestartFTUEAnimIfNecessary() {
    if (const Ref<Animator> animator = currentFTUEScreen ? currentFTUEScreen->GetInChildren<Animator>() : nullptr) {
        animator->Owner()->SetActive(false);
        animator->Owner()->SetActive(true);
    }
}
