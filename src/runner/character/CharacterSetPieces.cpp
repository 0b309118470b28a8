/*
 * Takes the runner into a minigame and tracks climbing and falling. A transition locks input,
 * pauses the ability timers, steps in from an outer lane and starts a timed window that turns the
 * art upright. The transitioning flag pairs that start with a single completion, which resumes the
 * timers and unlocks input, whether the window or another caller gets there first.
 */
#include "runner/character/Character.h"

#include "engine/Engine.h"
#include "progression/items/CharacterCostume.h"
#include "progression/items/CostumeItem.h"
#include "runner/character/CharacterAnim.h"
#include "runner/character/CharacterFX.h"
#include "runner/input/PointerHandler.h"
#include "runner/run/GameLogic.h"
#include "track/lanegraph/Waypoint.h"

void Character::OnMinigameTransitionStarted(MinigameType target) {
    constexpr float invincibleSeconds = 1;
    PointerHandler::instance->SetInputLock(true, GestureTypes::None);
    // A second start before the first has completed must not pause the timers again, because
    // completion resumes them once.
    if (!transitioning) {
        PauseAbilityTimers();
    }
    transitioning = true;
    minigameToTransitionTo = target;

    // A node with no left neighbour is an outer lane, so the runner steps right, and the other way
    // round. With neighbours on both sides they stay.
    if (!previousNode->nodeLeft) {
        ChangeLane(previousNode->nodeRight, LaneState::ChangingRight, false);
    } else if (!previousNode->nodeRight) {
        ChangeLane(previousNode->nodeLeft, LaneState::ChangingLeft, false);
    }
    SetInvincible(invincibleSeconds, InvincibilityState::NoFlash);
    // Stopped first, or an earlier window could run out and complete the new transition too soon.
    transitionWindow.Stop();
    transitionWindow = Start(TransitionWindow());
}

// The set piece's entrance clip usually completes the transition well before this does.
Sequence Character::TransitionWindow() {
    constexpr float turnSeconds = 0.5f;
    constexpr float windowSeconds = 4;

    const Quat from = artContainer->Rotation();
    float timer = 0;
    for (; timer <= turnSeconds; timer += Time::Delta()) {
        artContainer->SetRotation(Slerp(from, Quat(), timer / turnSeconds));
        co_await NextFrame();
    }
    // Runs as a sequence of its own, so the wait below goes on beside it.
    if (isClimbing) {
        Start(LockRotationWhileClimbing(Quat()));
    }
    // The turn has used a little over 0.5 of the 4 seconds, so about 3.5 are left.
    co_await Seconds(windowSeconds - timer);
    OnMinigameTransitionComplete();
}

Sequence Character::LockRotationWhileClimbing(Quat rotation) {
    while (isClimbing) {
        artContainer->SetRotation(rotation);
        co_await NextFrame();
    }
}

void Character::OnMinigameTransitionComplete() {
    // Both the window and an outside caller may complete the transition, and the later one must
    // change nothing.
    if (!transitioning) {
        return;
    }
    transitioning = false;
    ResumeAbilityTimers();
    PointerHandler::instance->SetInputLock(false, GestureTypes::None);

    const MinigameType mode = GameLogic::instance->currentGameMode;
    if (mode != MinigameType::DownhillRafting) {
        fx->OnMinigameAnimationEnded();
    }
    if (mode == MinigameType::CliffCimb) {
        ShowCliffShadow(true);
    }
}

void Character::SetClimbing(bool startingClimb) {
    anim->ClimbingToggle(startingClimb);
    isClimbing = startingClimb;
    // Starting a climb does not show the shadow. That waits for the transition to complete in the
    // cliff mode.
    if (!startingClimb) {
        ShowCliffShadow(false);
    }
}

void Character::ShowCliffShadow(bool show) {
    if (cliffShadow) {
        cliffShadow->SetActive(show);
    }
}

void Character::StartFalling(bool start) {
    isFalling = start;
    anim->ToggleFreeFall(start);
    lastFallEulers = Owner()->Euler();
    totalFallTime = 0;
}

void Character::ToggleWaterfallFX(bool on) {
    for (const Ref<Object> effect : costumeCont->currentCostume->waterfallFX) {
        effect->SetActive(on);
    }
}

Sequence Character::DelayedEnableWaterfallFX() {
    co_await Seconds(waterfallFXStartDelay);
    // Reads isFalling after the delay, so a fall that ended meanwhile leaves the effects off.
    ToggleWaterfallFX(isFalling);
}
