/*
 * Turns the movement of a finger into one current gesture, which the game reads through
 * GetCurrentInput. A press records where and when it began, Track can take swipes while the finger
 * is still down, and the release judges what movement is left. The state tells the release whether
 * a swipe was already taken on the way. touchDownPos moves on with each swipe taken, so one touch
 * can give several. A lock refuses gestures, except for one that it may name.
 */
#include "runner/input/PointerHandler.h"

#include "engine/Engine.h"
#include "engine/canvas/PointerListener.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "progression/tutorial/FTUEManager.h"
#include "runner/character/Character.h"

namespace {

constexpr size_t deltaQueueLength = 10;
// A time so far back that the "too soon" checks let the first gesture of a new touch through.
constexpr float longAgo = -1000;

bool IsSideways(GestureTypes gesture) {
    return gesture == GestureTypes::SwipeLeft || gesture == GestureTypes::SwipeRight;
}

bool Exceeds(Vec2 movement, Vec2 threshold) {
    return std::abs(movement.x) > threshold.x || std::abs(movement.y) > threshold.y;
}

}  // namespace

void PointerHandler::Describe(Schema<PointerHandler>& schema) {
    schema.Field("swipeDistanceInchesHorizontal", &PointerHandler::swipeDistanceInchesHorizontal)
        .Field("swipeDistanceInchesVertical", &PointerHandler::swipeDistanceInchesVertical)
        .Field("swipeDistanceAndroidMultiplier", &PointerHandler::swipeDistanceAndroidMultiplier)
        .Field("swipeDistanceNoStopOrReleaseHorizontal", &PointerHandler::swipeDistanceNoStopOrReleaseHorizontal)
        .Field("swipeDistanceNoStopOrReleaseVertical", &PointerHandler::swipeDistanceNoStopOrReleaseVertical)
        .Field("maxTimeForTap", &PointerHandler::maxTimeForTap)
        .Field("bufferDuration", &PointerHandler::bufferDuration)
        .Field("timeAfterNonUpInputToStopUpFromRegistering",
               &PointerHandler::timeAfterNonUpInputToStopUpFromRegistering)
        .Field("timeAfterNonUpHorizontalInputToStopHorizontalInput",
               &PointerHandler::timeAfterNonUpHorizontalInputToStopHorizontalInput)
        .Field("deltaDifferenceToStop", &PointerHandler::deltaDifferenceToStop);
}

REGISTER_TYPE(PointerHandler);

void PointerHandler::OnCreate() {
    instance = this;
}

// Inches times dots per inch gives pixels: 0.2 inches at 400 dpi and a multiplier of 1 is 80
// pixels.
Vec2 PointerHandler::SwipeThreshold() const {
    return Vec2(swipeDistanceInchesHorizontal, swipeDistanceInchesVertical) * Screen::Dpi() *
           swipeDistanceAndroidMultiplier;
}

Vec2 PointerHandler::DistanceOnlyThreshold() const {
    return Vec2(swipeDistanceNoStopOrReleaseHorizontal, swipeDistanceNoStopOrReleaseVertical) * Screen::Dpi() *
           swipeDistanceAndroidMultiplier;
}

GestureTypes PointerHandler::GetCurrentInput() {
    // The first read after a gesture gets it however late it comes, because the flag is still
    // false. Later reads get it only until bufferDuration has passed.
    if (std::exchange(hasCheckedCurrentInput, true) && Time::RealNow() - inputUpTime > bufferDuration) {
        currentGesture = GestureTypes::None;
    }
    return currentGesture;
}

// Locking with None refuses every gesture. Locking with a gesture lets that one through, once.
void PointerHandler::SetInputLock(bool newLockInput, GestureTypes gestureToLock) {
    lockInput = newLockInput;
    unlockGesture = gestureToLock;
    // A swipe made a moment before would still be waiting, here or in the runner, and be acted on inside the lock.
    if (lockInput) {
        ConsumeInput();
        if (Character::playerInstance) {
            Character::playerInstance->ConsumeGesture();
        }
    }
}

void PointerHandler::ToggleDebugLine() {
    showDebugLine = !showDebugLine;
    debugLineToggled.Raise(showDebugLine);
}

void PointerHandler::OnPointerDown(const PointerEvent& event) {
    if (!listenForInput) {
        return;
    }
    state = State::PointerDown;
    touchDownPos = event.position;
    inputDownTime = Time::RealNow();
    lastNonUpActionRegisterTime = longAgo;
    debugLineDrawn.Raise(event.position, true);
}

void PointerHandler::OnFrame() {
    // Tracking stops under a lock, so a locked gesture is judged only when the finger lifts.
    if (listenForInput && state != State::PointerUp && !lockInput && !Input::Touches().empty()) {
        Track(Input::Touches().front());
    }
}

// A swipe counts as soon as the finger stops or turns, or once it has gone a longer way without doing either.
void PointerHandler::Track(const Touch& touch) {
    if (showDebugLine) {
        debugLineDrawn.Raise(touch.position, false);
    }
    const Vec2 movement = touch.position - touchDownPos;
    if (HasStoppedOrTurned(touch.delta) && Exceeds(movement, SwipeThreshold())) {
        if (state == State::SwipeRegistered) {
            // The swipe was taken on the way, so its end only makes room for the next.
            touchDownPos = touch.position;
            // Counts as an action, so lifting the finger right afterwards is not taken for a tap.
            lastNonUpActionRegisterTime = Time::RealNow();
        } else {
            RegisterWhileHeld(touch.position, SwipeThreshold(), lastGesture);
            initialSwipeDeltas.clear();
        }
        // The same touch can now give another swipe without being lifted.
        state = State::PointerDown;
    } else if (state == State::PointerDown && Exceeds(movement, DistanceOnlyThreshold())) {
        // Remembered apart from lastGesture, so the release can recognise the tail of this same
        // swipe.
        RegisterWhileHeld(touch.position, DistanceOnlyThreshold(), lastDistanceGesture);
        state = State::SwipeRegistered;
    }
    // A finger at rest has no direction. Counting it would make the start of a swipe look like its end.
    if (initialSwipeDeltas.size() <= deltaQueueLength && touch.delta != Vec2()) {
        // The list stops growing when full, so its average keeps the direction in which the swipe
        // began.
        initialSwipeDeltas.push_back(touch.delta);
    }
}

bool PointerHandler::HasStoppedOrTurned(Vec2 delta) const {
    // With nothing recorded there is no direction to compare, and the average would divide by
    // zero.
    if (initialSwipeDeltas.empty()) {
        return false;
    }
    Vec2 sum;
    for (const Vec2& earlier : initialSwipeDeltas) {
        sum += earlier;
    }
    // The dot product falls when the finger slows or turns. Against an average of (10, 0), a delta
    // of (8, 0) gives 80, rest gives 0 and (-5, 0) gives -50. With a limit of 5, the last two
    // count as the end.
    return glm::dot(sum / static_cast<float>(initialSwipeDeltas.size()), delta) < deltaDifferenceToStop;
}

void PointerHandler::RegisterWhileHeld(Vec2 position, Vec2 threshold, GestureTypes& remembered) {
    const GestureTypes gesture = GetGestureFromSwipes(position - touchDownPos, threshold);
    if (!RepeatsSidewaysTooSoon(gesture)) {
        currentGesture = remembered = gesture;
        lastNonUpActionRegisterTime = Time::RealNow();
    }
    // Done for a refused repeat as well, or the same stretch of movement would be measured again
    // in the next frame.
    touchDownPos = position;
    inputUpTime = Time::RealNow();
    // Lets the next read have the gesture even if it comes after the buffer time.
    hasCheckedCurrentInput = false;
}

void PointerHandler::OnPointerUp(const PointerEvent& event) {
    if (!listenForInput || state == State::PointerUp) {
        return;
    }
    initialSwipeDeltas.clear();
    // Reads the old state and sets the new one together, since the test below still needs to know
    // how the swipe was taken.
    const bool wasTakenOnTheWay = std::exchange(state, State::PointerUp) == State::SwipeRegistered;
    if (Time::RealNow() - lastNonUpActionRegisterTime < timeAfterNonUpInputToStopUpFromRegistering) {
        return;
    }

    const GestureTypes gesture = GetGestureFromSwipes(event.position - touchDownPos, SwipeThreshold());
    // After a long swipe right, more movement to the right is its tail and is dropped, while a
    // swipe up from there still counts.
    if (gesture != GestureTypes::None && !(wasTakenOnTheWay && gesture == lastDistanceGesture) &&
        !RepeatsSidewaysTooSoon(gesture)) {
        currentGesture = lastGesture = gesture;
    }
    if (lockInput) {
        ApplyLock();
    }
    hasCheckedCurrentInput = false;
    inputUpTime = Time::RealNow();
}

void PointerHandler::ApplyLock() {
    if (currentGesture != unlockGesture) {
        currentGesture = lastGesture = GestureTypes::None;
    } else if (unlockGesture != GestureTypes::None) {
        // A tutorial prompt spends the gesture, and makes the move itself.
        if (FTUEManager::instance && FTUEManager::instance->ftueVisible) {
            FTUEManager::instance->HideAllFTUE(true, false, true);
            currentGesture = GestureTypes::None;
        }
        // The lock itself stays on, and with no gesture named it refuses everything until
        // SetInputLock is called again.
        unlockGesture = GestureTypes::None;
        Audio::Play("UI_FTUE_Disappear");
    }
}

GestureTypes PointerHandler::GetGestureFromSwipes(Vec2 movement, Vec2 threshold) const {
    // Under a lock that names a gesture, others are still recognised here and are thrown out by
    // ApplyLock.
    if (lockInput && unlockGesture == GestureTypes::None) {
        return GestureTypes::None;
    }
    if (!Exceeds(movement, threshold)) {
        // Too short for a swipe, so only the time since the press separates a tap from nothing.
        return Time::RealNow() - inputDownTime < maxTimeForTap ? GestureTypes::Tap : GestureTypes::None;
    }
    // Each axis is measured against its own threshold. With thresholds of 80 and 40, a movement of
    // (90, 60) reaches 1.125 and 1.5, so it is vertical although x is larger. A tie is vertical
    // too.
    const Vec2 reach = glm::abs(movement) / threshold;
    if (reach.x > reach.y) {
        return movement.x > 0 ? GestureTypes::SwipeRight : GestureTypes::SwipeLeft;
    }
    return movement.y > 0 ? GestureTypes::SwipeUp : GestureTypes::SwipeDown;
}

bool PointerHandler::RepeatsSidewaysTooSoon(GestureTypes gesture) const {
    // The two need not point the same way: a swipe left soon after one to the right is also
    // refused.
    return IsSideways(gesture) && IsSideways(lastGesture) &&
           Time::RealNow() - lastNonUpActionRegisterTime < timeAfterNonUpHorizontalInputToStopHorizontalInput;
}
