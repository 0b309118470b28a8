#pragma once

#include "foundation/core/Enums.h"
#include "runner/run/PlayerTrigger.h"

/// A place on the tutorial track that locks input, shows a prompt, and makes the move that it teaches.
class FTUETrigger final : public PlayerTrigger {
public:
    NESTED_ENUM(LockType, None, Lock, Unlock);

    static void Describe(Schema<FTUETrigger>& schema);

    GestureTypes gestureToLockTo = GestureTypes::None;
    bool showFTUE = false;
    FTUEType ftueToShow = FTUEType::Jump;
    bool suppress = false;  ///< The player made the move before being asked.

private:
    void OnPlayerEnter() override;

    Sequence PerformMove();

    LockType lockInput = LockType::None;
    bool pauseTime = true;
    float disableAfterDelay = -1.0f;  ///< Game seconds; negative keeps the prompt up.
};

/// The stretch before an `FTUETrigger`, its parent, in which the right swipe makes the prompt unnecessary.
class FTUEAnticipationTrigger final : public PlayerTrigger {
    void OnCreate() override;
    void OnFrame() override;
    void OnPlayerEnter() override;
    void OnPlayerExit() override;

    Ref<FTUETrigger> trigger;
    bool update = false;  ///< The runner is inside.
};
