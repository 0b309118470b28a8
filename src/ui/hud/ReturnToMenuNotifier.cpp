/*
 * Handles the buttons that end a run or leave it. `TriggerEOR` gives up a live run: it reports the
 * abandonment, closes the pause screen and kills the runner, which must happen in that order.
 * `ReturnToMenu` leaves for a menu screen, either through `HUDController` or, in the first run, by
 * opening the chests within the same scene. The restart and next level buttons pass straight on to
 * `HUDController`.
 */
#include "ui/hud/ReturnToMenuNotifier.h"

#include "engine/Engine.h"
#include "foundation/core/Global.h"
#include "foundation/data/ChallengesStats.h"
#include "frontend/preview/CharacterPreviewArea.h"
#include "progression/missions/ChallengeRules.h"
#include "progression/tutorial/FTUEManager.h"
#include "progression/tutorial/FTUEMenuManager.h"
#include "runner/camera/ChaseCam.h"
#include "runner/character/Character.h"
#include "runner/run/GameLogic.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/publishing/PublishingServices.h"
#include "services/publishing/PublishingServicesController.h"
#include "ui/framework/PanelManager.h"
#include "ui/hud/FullScreenEffects.h"
#include "ui/hud/HUDController.h"

namespace {

// A player counts as being in the first run until the chests part of the menu tutorial is
// completed.
bool InFirstRun() {
    return !FTUEMenuManager::HasCompletedFtue(MenuFTUEType::Chests);
}

void ReportSceneChange(std::string_view button) {
    AnalyticsManager::SendUIInteractionEvent(button, AnalyticsManager::UIAction::SceneChange,
                                             AnalyticsManager::UIType::Button);
}

}  // namespace

void ReturnToMenuNotifier::Describe(Schema<ReturnToMenuNotifier>& schema) {
    schema.Field("toReturnTo", &ReturnToMenuNotifier::toReturnTo)
        .Method("ReturnToMenu", &ReturnToMenuNotifier::ReturnToMenu)
        .Method("ReturnToMenuUIAnalytic", &ReturnToMenuNotifier::ReturnToMenuUIAnalytic)
        .Method("TriggerEOR", &ReturnToMenuNotifier::TriggerEOR);
}
REGISTER_TYPE(ReturnToMenuNotifier);

void ReturnToMenuNotifier::ReturnToMenu() {
    // The interstitial is requested on both ways out, before any screen changes.
    PublishingServicesController::OnInterstitialButtonPress(InterstitialLocation::BackToMainMenu);
    // The stage is there when this scene opened as the menu.
    if (toReturnTo == PanelID::Chests && InFirstRun() && CharacterPreviewArea::instance) {
        OpenChestsInPlace();
    } else {
        HUDController::instance->QuitToMenu(toReturnTo);
    }
}

// Swaps the end of round for the chests without loading a scene, so what a load would have
// replaced is switched by hand: the preview stage comes on, and the chase camera and the runner go
// off.
void ReturnToMenuNotifier::OpenChestsInPlace() {
    FTUEManager::instance->SendAnalytic(FTUEType::TapChestButton);
    PanelManager::Instance->DisableScreen(PanelID::GameFTUE);
    PanelManager::Instance->SwitchToScreen(PanelID::EOR, PanelID::Chests);
    CharacterPreviewArea::instance->Owner()->SetActive(true);
    ChaseCam::instance->Owner()->SetActive(false);
    Character::playerInstance->Owner()->SetActive(false);
    // The end of round holds time still, and with no scene load this is where it starts again.
    Time::SetScale(1);
}

// The breadcrumb keeps the name as given, while the analytics event gets it in camel case.
void ReturnToMenuNotifier::ReturnToMenuUIAnalytic(const std::string& name) {
    Breadcrumb("EOR Press Button " + name);
    ReportSceneChange(AnalyticsManager::ConvertToCamelCase(name));
}

void ReturnToMenuNotifier::TriggerEOR() {
    constexpr auto gaveUp = AnalyticsManager::AbandonType::mainScreen;
    // Only the first press on this component counts; later ones return before anything is reported
    // or killed a second time.
    if (std::exchange(hasTriggeredEOR, true)) {
        return;
    }
    Character& runner = *Character::playerInstance;
    // A live endless run is reported here. A challenge is reported further down, with its
    // challenge info attached.
    if (runner.currentState != CharacterState::Dead && ChallengeRules::CurrentType() == ChallengeType::Endless) {
        // Raised before `Die()`, so that by the time the runner dies the failure is already marked
        // as reported and the run counts as abandoned.
        AnalyticsManager::hasSentFailedAnalytic = true;
        AnalyticsManager::SendMissionAbandonedEvent(gaveUp);
        FullScreenEffects::OnDeath();
        FullScreenEffects::OnGameOver();
    }
    if (InFirstRun()) {
        FTUEManager::instance->SendAnalytic(FTUEType::GiveUp);
    }
    if (PanelManager::Instance->IsScreenEnabled(PanelID::Pause)) {
        PanelManager::Instance->DisableScreen(PanelID::Pause);
    }

    // Has to be set before `Die()`, so that it already holds when the death is dealt with.
    GameLogic::instance->supressContinue = true;
    if (Global::ChallengeMode) {
        runner.TriggerChallengeFailAnimation();
    }
    runner.Die();
    if (Global::ChallengeMode) {
        // Sent before `ClearTheRound`, while the round being given up still stands.
        AnalyticsManager::SendMissionAbandonedEvent(gaveUp, Global::CurrentChallengeInfo);
        GameLogic::ClearTheRound();
    }
}

void RestartLevelNotifier::Describe(Schema<RestartLevelNotifier>& schema) {
    schema.Method("RestartLevel", &RestartLevelNotifier::RestartLevel);
}
REGISTER_TYPE(RestartLevelNotifier);

void RestartLevelNotifier::RestartLevel() {
    Breadcrumb("Run Again");
    // Reported before the restart, which leaves this scene.
    ReportSceneChange("eorRun");
    HUDController::instance->RestartLevel();
}

void NextLevelNotifier::Describe(Schema<NextLevelNotifier>& schema) {
    schema.Method("NextLevel", &NextLevelNotifier::NextLevel);
}
REGISTER_TYPE(NextLevelNotifier);

void NextLevelNotifier::NextLevel() {
    HUDController::instance->NextLevel();
}
