/*
 * Runs the tutorial's prompts along the track: entering a trigger can change the input lock, show
 * a prompt and start a sequence that performs the taught move once time has slowed. An
 * anticipation trigger, placed under it, opens the lock for that gesture earlier. If the gesture
 * is made there, it sets the parent's suppress flag, and the parent then skips the prompt.
 */
#include "progression/tutorial/FTUETrigger.h"

#include "engine/Engine.h"
#include "progression/tutorial/FTUEManager.h"
#include "runner/character/Character.h"
#include "runner/input/PointerHandler.h"
#include "track/lanegraph/Waypoint.h"

namespace {

void StepAside(Character& runner, Ref<Waypoint> node, LaneState direction) {
    // Nothing to do when the runner is already changing lanes that way or there is no lane on that
    // side.
    if (runner.laneState == direction || !node) {
        return;
    }
    runner.ChangeLane(node, direction, true);
    if (At(runner.validAttacks, AttackType::LeftRight)) {
        runner.AttemptAttack(AttackType::LeftRight);
    }
}

}  // namespace

void FTUETrigger::Describe(Schema<FTUETrigger>& schema) {
    schema.Field("lockInput", &FTUETrigger::lockInput)
        .Field("gestureToLockTo", &FTUETrigger::gestureToLockTo)
        .Field("showFTUE", &FTUETrigger::showFTUE)
        .Field("ftueToShow", &FTUETrigger::ftueToShow)
        .Field("pauseTime", &FTUETrigger::pauseTime)
        .Field("disableAfterDelay", &FTUETrigger::disableAfterDelay);
}
REGISTER_TYPE(FTUETrigger);

void FTUETrigger::OnPlayerEnter() {
    if (suppress) {
        if (showFTUE) {
            // The step is still reported although its prompt is skipped. The lock is left as it
            // stands.
            FTUEManager::instance->SendAnalytic(ftueToShow);
        }
        return;
    }
    if (lockInput == LockType::Lock) {
        PointerHandler::instance->SetInputLock(true, gestureToLockTo);
    } else if (lockInput == LockType::Unlock) {
        PointerHandler::instance->SetInputLock(false, GestureTypes::None);
    }
    if (showFTUE) {
        FTUEManager::instance->ShowFTUE(ftueToShow, pauseTime, disableAfterDelay, false);
        Start(PerformMove());
    }
}

Sequence FTUETrigger::PerformMove() {
    constexpr float nearlyStopped = 0.1f;
    // A prompt that is up is not enough: at a time scale of 0.5 the wait goes on, at 0.05 it ends.
    // A cancelled fade ends it whatever the scale.
    co_await Until([] {
        const FTUEManager& tutorial = *FTUEManager::instance;
        return (tutorial.IsShowingFTUE() && Time::Scale() <= nearlyStopped) || tutorial.cancelledFade;
    });

    Character& runner = *Character::playerInstance;
    // The state checks keep a move from being made twice: no jump while the runner is rising, no
    // slide during a slide.
    if (gestureToLockTo == GestureTypes::SwipeUp && runner.yVelocity <= 0) {
        runner.Jump();
    } else if (gestureToLockTo == GestureTypes::SwipeDown && !runner.isSliding) {
        runner.Slide();
    } else if (gestureToLockTo == GestureTypes::SwipeLeft) {
        StepAside(runner, runner.previousNode->nodeLeft, LaneState::ChangingLeft);
    } else if (gestureToLockTo == GestureTypes::SwipeRight) {
        StepAside(runner, runner.previousNode->nodeRight, LaneState::ChangingRight);
    }
}

REGISTER_TYPE(FTUEAnticipationTrigger);

void FTUEAnticipationTrigger::OnCreate() {
    trigger = Owner()->GetInParents<FTUETrigger>();
}

void FTUEAnticipationTrigger::OnPlayerEnter() {
    update = true;
    // From here on the lock lets the parent's gesture through, before the parent itself is
    // reached.
    PointerHandler::instance->SetInputLock(true, trigger->gestureToLockTo);
}

void FTUEAnticipationTrigger::OnPlayerExit() {
    // Leaving ends the watch but keeps a suppress flag that was already set.
    update = false;
}

void FTUEAnticipationTrigger::OnFrame() {
    // The runner has taken the gesture by now. What tells of it is that the lock has closed behind it.
    if (update && PointerHandler::instance->IsLocked() &&
        PointerHandler::instance->UnlockGesture() == GestureTypes::None) {
        trigger->suppress = true;
    }
}
