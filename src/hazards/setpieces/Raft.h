#pragma once

#include <optional>

#include "runner/run/PlayerTrigger.h"

/// The raft, which keeps under the runner on the river and is left behind when the ride is over.
class Raft final : public PlayerTrigger {
public:
    static void Describe(Schema<Raft>& schema);

    void DisableCountdown();

private:
    void OnLateFrame() override;
    void OnPlayerEnter() override;
    void Place();
    void Pitch();

    float raftSurfaceOffset = 0;
    float timeToDisable = 0;
    bool rafting = false;

    bool boarded = false;
    std::optional<float> disableTime;
};

/// Marks where a kit keeps its raft.
class RaftParent final : public Component {};

/// Marks where the runner steps ashore.
class GetOffRaft final : public Component {};
