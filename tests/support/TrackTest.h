#pragma once

#include "foundation/core/LevelInfo.h"
#include "hazards/obstacles/Obstacle.h"
#include "runner/character/Character.h"
#include "support/GameTest.h"
#include "track/kits/PathKit.h"
#include "track/kits/PathKitManager.h"
#include "track/lanegraph/Waypoint.h"

/// A real run, on a track that the test can cut down beforehand and furnish as it goes.
class TrackTest : public GameTest {
protected:
    void OpenHub() { Play("include hub.inc"); }
    /// The shipped templates, which a test may change between `OpenHub` and `StartRun`.
    static PathKitSet& EndlessSet();
    static PathKit& KitTemplate(std::string_view name);
    static void UseOnlyKits(const std::vector<std::string>& names);
    /// The default level has no set pieces.
    void StartRun(const std::function<void(LevelInfo&)>& adjustLevel = {});
    /// From the launch to a run on bare, straight ground.
    void StartOnEmptyTrack();

    static Character& Runner() { return *Character::playerInstance; }
    static PathKitManager& Builder() { return *PathKitManager::instance; }
    /// Lanes are -1, 0 and 1.
    static Ref<Waypoint> NodeAhead(int rows, int lane = 0);
    static Ref<Obstacle> Put(std::string_view kind, int rowsAhead, int lane = 0);
    /// Stops early if the runner dies.
    void RunTo(float z);
    bool Eventually(const std::function<bool()>& condition, float seconds = 5) {
        return Game().StepUntil(condition, seconds);
    }
};
