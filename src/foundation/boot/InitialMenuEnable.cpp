/*
 * Logs the load times and plays the menu's opening pan on first use, then opens the main menu when
 * the pan's event arrives. Both flags are static, so coming back to the menu scene repeats
 * neither.
 */
#include "foundation/boot/InitialMenuEnable.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "foundation/boot/UILoadingScreen.h"
#include "foundation/bundles/OTAManager.h"
#include "foundation/settings/PlayerPrefsManager.h"
#include "progression/environments/EnvironmentManager.h"
#include "ui/framework/PanelManager.h"

void InitialMenuEnable::Describe(Schema<InitialMenuEnable>& schema) {
    schema.Method("OnAnimationComplete", &InitialMenuEnable::OnAnimationComplete);
}

REGISTER_TYPE(InitialMenuEnable);

void InitialMenuEnable::OnCreate() {
    if (std::exchange(firstEnable, false)) {
        Log::Info("QD_DEBUG::   Scene Load Time: {}   ||||", Time::RealNow() - UILoadingScreen::sceneLoadStartTime);
        Log::Info("QD_DEBUG::   Load Time: {}   ||||||||", Time::RealNow() - UILoadingScreen::loadStartTime);
    }
}

void InitialMenuEnable::OnEnable() {
    if (std::exchange(hasPlayedIntro, true)) {
        return;
    }
    Get<Animator>()->SetTrigger("IntroPan");
    // Starts the remaining bundles a frame after the pan is triggered. FinishLoading ignores the
    // call if they are already in, as they are for a new player.
    After(NextFrame(), [] { OTAManager::instance->FinishLoading(); });
}

void InitialMenuEnable::OnAnimationComplete() {
    // Any mark but none counts as seen, as the menu's preview reads it.
    if (PlayerPrefsManager::GetInt(PlayerPrefInts::HasSeenIntroAnim) == 0) {
        return;
    }
    EnvironmentManager& environments = *EnvironmentManager::instance;
    // UnlockNextEnvironment is reached only if the check before it passes; the hub opens unless
    // both return true.
    const bool unlockTookOver =
        environments.CheckForUnlockableUpdateEnvironment() && environments.UnlockNextEnvironment(false);
    if (!unlockTookOver) {
        PanelManager::Instance->EnableScreen(PanelID::MainMenu);
    }
}
