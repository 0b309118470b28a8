/*
 * Shows the runner's score and adds flown-in points to it. `PopScore` collects points and starts
 * the pulse, whose clip calls `AddToScore`; `FollowScore` then picks up the new total.
 */
#include "ui/hud/ScoreText.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Label.h"
#include "foundation/settings/PlayerPrefsManager.h"
#include "runner/character/Character.h"
#include "ui/hud/UIHUDManager.h"

void ScoreText::Describe(Schema<ScoreText>& schema) {
    schema.Method("AddToScore", &ScoreText::AddToScore);
}
REGISTER_TYPE(ScoreText);

void ScoreText::OnCreate() {
    instance = this;
    anim = Get<Animator>();
    text = Owner()->GetInChildren<Label>(Search::All);
    highScore = PlayerPrefsManager::GetInt(PlayerPrefInts::HighScore);
}

void ScoreText::OnEnable() {
    Start(FollowScore());
}

Sequence ScoreText::FollowScore() {
    constexpr int framesBetweenChecks = 4;
    while (true) {
        co_await Frames(framesBetweenChecks);
        // The label's own copy starts at -1, so the first check writes even a score of 0.
        if (currentScore == Character::currentScore) {
            continue;
        }
        currentScore = Character::currentScore;
        text->SetNumber(currentScore);
        // A stored high score of 0 means there is none to beat.
        if (highScore != 0 && highScore < currentScore) {
            UIHUDManager::instance->EnableHighScore();
        }
    }
}

void ScoreText::PopScore(int points) {
    anim->SetTrigger("Pulse");
    nextToAdd += points;
}

void ScoreText::AddToScore() {
    // Emptied as it is read, so a second call before new points arrive adds 0.
    Character::AddToScore(std::exchange(nextToAdd, 0));
}
