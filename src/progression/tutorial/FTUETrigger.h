#pragma once

#include "engine/scene/Component.h"
#include "foundation/core/Enums.h"

/// A place on the tutorial track that locks input, shows a prompt, and makes the move that it teaches.
class FTUETrigger final : public Component {
public:
    NESTED_ENUM(LockType, None, Lock, Unlock);

    static void Describe(Schema<FTUETrigger>& schema);

    GestureTypes gestureToLockTo = GestureTypes::None;
    bool showFTUE = false;
    FTUEType ftueToShow = FTUEType::Jump;
    bool suppress = false;  ///< The player made the move before being asked.

private:
    void OnTriggerEnter(Collider& other) override;

    Sequence PerformMove();

    LockType lockInput = LockType::None;
    bool pauseTime = true;
    float disableAfterDelay = -1.0f;  ///< Game seconds; negative keeps the prompt up.
};

/// The stretch before an `FTUETrigger`, its parent, in which the right swipe makes the prompt unnecessary.
class FTUEAnticipationTrigger final : public Component {
public:
    static void Describe(Schema<FTUEAnticipationTrigger>& schema);

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Ref<FTUETrigger> trigger;
    bool update = false;  ///< The runner is inside.
};
