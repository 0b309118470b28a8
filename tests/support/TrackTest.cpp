/*
 * Cuts down the loaded kit templates before a run and finds or fills lane nodes during it. Changes
 * made through EndlessSet and KitTemplate have to come before StartRun if its first kits are to
 * show them.
 */
#include "support/TrackTest.h"

#include "foundation/core/Global.h"
#include "track/pools/ObstacleManager.h"

PathKitSet& TrackTest::EndlessSet() {
    return *OTAManager::LoadAsset<PathKitSet>("LEVEL_Game_Endless", OTAManager::BundleTypes::gameplay);
}

PathKit& TrackTest::KitTemplate(std::string_view name) {
    return *OTAManager::LoadAsset<PathKit>(name, OTAManager::BundleTypes::gameplay);
}

void TrackTest::UseOnlyKits(const std::vector<std::string>& names) {
    std::erase_if(EndlessSet().genericKits,
                  [&](const PathKitWithDifficulty& entry) { return !Contains(names, entry.kit.path); });
    // With every difficulty allowed, the few kits left can be drawn at any stage of the run.
    for (PathKitWithDifficulty& entry : EndlessSet().genericKits) {
        entry.difficulties = EnumValues<Difficulty>();
    }
}

void TrackTest::StartRun(const std::function<void(LevelInfo&)>& adjustLevel) {
    // Stops at the loading panel, when the level has been chosen but its track can still be
    // influenced through CurrentLevelInfo.
    Play("press UIMenuScreen.StartLevel\nuntil panel.LoadingWithTips == 1");
    Global::CurrentLevelInfo.minigameFrequency = {0};
    if (adjustLevel) {
        adjustLevel(Global::CurrentLevelInfo);
    }
    Play("until runner.state == Running");
}

void TrackTest::StartOnEmptyTrack() {
    OpenHub();
    UseOnlyKits({"MeadowKit"});
    KitTemplate("MeadowKit").okits.clear();
    StartRun();
}

Ref<Waypoint> TrackTest::NodeAhead(int rows, int lane) {
    Ref<Waypoint> node = Runner().previousNode->GetNodeInDirection(WaypointDirection::Forward, rows);
    // Counts from the left edge: lane -1 takes no step to the right, lane 1 takes two.
    while (node->nodeLeft) {
        node = node->nodeLeft;
    }
    return node->GetNodeInDirection(WaypointDirection::Right, lane + 1);
}

Ref<Obstacle> TrackTest::Put(std::string_view kind, int rowsAhead, int lane) {
    ObstacleManager& manager = *ObstacleManager::instance;
    const int index = static_cast<int>(std::ranges::find(manager.obstacles, kind, &ObstacleWithPath::path) -
                                       manager.obstacles.begin());
    const Ref<Waypoint> node = NodeAhead(rowsAhead, lane);
    manager.LayObstacle(At(manager.obstacles, index), index, Difficulty::VeryEasy, node->RealPosition(), node);
    return node->Owner()->GetInChildren<Obstacle>();
}

void TrackTest::RunTo(float z) {
    constexpr float patience = 60;
    // Death also satisfies the condition, so a caller that needs the distance covered has to check
    // for it.
    ASSERT_TRUE(Eventually([z] { return Runner().groundPos.z >= z || Runner().currentState == CharacterState::Dead; },
                           patience));
}
