#pragma once

#include <vector>

#include "engine/canvas/PointerListener.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "foundation/core/Enums.h"

struct Touch;

/// Turns touches into one pending gesture at a time. All its timing is real time.
class PointerHandler final : public Component, public PointerListener {
public:
    static inline Ref<PointerHandler> instance;

    static void Describe(Schema<PointerHandler>& schema);

    /// A gesture survives until it has been read once, and after that only for a moment.
    GestureTypes GetCurrentInput();
    void ConsumeInput() { currentGesture = GestureTypes::None; }
    /// While locked, only `gestureToLock` gets through. Locking drops the gestures made before, also the runner's.
    void SetInputLock(bool newLockInput, GestureTypes gestureToLock);
    bool IsLocked() const { return lockInput; }
    GestureTypes UnlockGesture() const { return unlockGesture; }
    void IgnoreStartedInputIfExists() { state = State::PointerUp; }
    void StopListeningForInput() { listenForInput = false; }
    void StartListeningForInput() { listenForInput = true; }
    bool IsListeningForInput() const { return listenForInput; }
    void ToggleDebugLine();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override { OnPointerDown(event); }
    void OnPointerExit(const PointerEvent& event) override { OnPointerUp(event); }

    bool showDebugLine = false;
    // For the developer menu, which draws the swipes.
    static inline Event<bool> debugLineToggled;
    static inline Event<Vec2, bool> debugLineDrawn;  ///< The point, and whether it starts a new line.

private:
    enum class State { PointerUp, PointerDown, SwipeRegistered };

    void OnCreate() override;
    void OnFrame() override;
    void Track(const Touch& touch);
    bool HasStoppedOrTurned(Vec2 delta) const;
    void RegisterWhileHeld(Vec2 position, Vec2 threshold, GestureTypes& remembered);
    GestureTypes GetGestureFromSwipes(Vec2 movement, Vec2 threshold) const;
    bool RepeatsSidewaysTooSoon(GestureTypes gesture) const;
    void ApplyLock();
    // In pixels. They follow the window's size.
    Vec2 SwipeThreshold() const;
    Vec2 DistanceOnlyThreshold() const;

    float swipeDistanceInchesHorizontal = 0.14f;
    float swipeDistanceInchesVertical = 0.15f;
    float swipeDistanceAndroidMultiplier = 0.7f;
    float swipeDistanceNoStopOrReleaseHorizontal = 0.25f;
    float swipeDistanceNoStopOrReleaseVertical = 0.25f;
    float maxTimeForTap = 0.6f;
    float bufferDuration = 0.1f;
    float timeAfterNonUpInputToStopUpFromRegistering = 0.1f;
    float timeAfterNonUpHorizontalInputToStopHorizontalInput = 0.08f;
    float deltaDifferenceToStop = 0.1f;

    State state = State::PointerUp;
    Vec2 touchDownPos;
    std::vector<Vec2> initialSwipeDeltas;
    float inputDownTime = 0;
    float inputUpTime = 0;
    float lastNonUpActionRegisterTime = 0;
    GestureTypes currentGesture = GestureTypes::None;
    GestureTypes lastGesture = GestureTypes::None;
    GestureTypes lastDistanceGesture = GestureTypes::None;
    bool hasCheckedCurrentInput = false;
    bool lockInput = false;
    GestureTypes unlockGesture = GestureTypes::None;
    bool listenForInput = true;
};
