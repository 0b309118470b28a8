#pragma once

#include "runner/run/PlayerTrigger.h"

/// The finish line of a challenge track.
class ChallengeEnd final : public PlayerTrigger {
private:
    void OnPlayerEnter() override;

    bool hasTriggered = false;
};
