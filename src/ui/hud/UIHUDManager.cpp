/*
 * Switches the containers of the HUD each time it is enabled, by whether the current challenge
 * type is Endless, and has the challenge panel set itself up. It finds that panel through its
 * static instance, which may still be null, so each use checks for it first.
 */
#include "ui/hud/UIHUDManager.h"

#include "engine/Engine.h"
#include "foundation/core/Global.h"
#include "progression/missions/ChallengeRules.h"
#include "ui/hud/UIHUDChallenges.h"

void UIHUDManager::Describe(Schema<UIHUDManager>& schema) {
    schema.Field("topContainer", &UIHUDManager::topContainer)
        .Field("missionTracking", &UIHUDManager::missionTracking)
        .Field("challengeContent", &UIHUDManager::challengeContent)
        .Field("highscorePopUp", &UIHUDManager::highscorePopUp)
        .Field("challengeOverlay", &UIHUDManager::challengeOverlay);
}
REGISTER_TYPE(UIHUDManager);

void UIHUDManager::OnCreate() {
    if (instance) {
        DestroyComponent();
    } else {
        instance = this;
    }
}

void UIHUDManager::OnStart() {
    // A second chance for a panel that had not yet registered itself when OnEnable ran. Init only
    // sets widgets to their starting values, so running it twice before play does no harm.
    if (UIHUDChallenges::instance) {
        UIHUDChallenges::instance->Init();
    }
}

void UIHUDManager::OnEnable() {
    const bool challenge = ChallengeRules::CurrentType() != ChallengeType::Endless;
    topContainer->SetActive(!challenge);
    missionTracking->SetActive(!challenge);
    challengeContent->SetActive(challenge);
    challengeOverlay->SetActive(Global::ChallengeMode);
    if (!challenge) {
        highScoreEnabled = false;
    } else if (UIHUDChallenges::instance) {
        UIHUDChallenges::instance->Init();
    }
}

void UIHUDManager::EnableHighScore() {
    // The exchange sets the flag and tells whether it was set before, so repeated calls neither
    // reopen the pop-up nor replay the sound.
    if (!std::exchange(highScoreEnabled, true)) {
        highscorePopUp->SetActive(true);
        Audio::Play("UI_HighScoreGet");
    }
}
