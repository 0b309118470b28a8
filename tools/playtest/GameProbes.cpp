/*
 * Adds, before main runs, the probes through which scripts read the state of the game as Values.
 * The panel, coin and gem probes read globals directly, while those named "runner." go through
 * AddRunnerProbe, which answers "none" as long as no runner exists. A launch hook also picks the
 * publishing implementation and counts logged events in the tallies of the Playtest.
 */
#include "engine/Engine.h"
#include "foundation/core/Global.h"
#include "hazards/obstacles/Obstacle.h"
#include "playtest/Playtest.h"
#include "progression/economy/Inventory.h"
#include "runner/character/Character.h"
#include "runner/run/GameLogic.h"
#include "services/publishing/PublishingServices.h"
#include "services/sdkbridge/SdkStandIn.h"
#include "track/kits/PathKit.h"
#include "track/lanegraph/Waypoint.h"
#include "track/pools/OKit.h"
#include "ui/framework/PanelManager.h"

namespace {

// PanelID::None is never open, and before a PanelManager exists every panel counts as closed, so
// the panel probes can be read at any time.
bool IsOpen(PanelID panel) {
    return panel != PanelID::None && PanelManager::Instance && PanelManager::Instance->IsScreenEnabled(panel);
}

// `name` is what follows "panel." in the probe, and the answer is 1 or 0. A misspelt name raises
// an error instead of reading as closed, which a script could mistake for a real answer.
Value PanelIsOpen(const Playtest&, std::string_view name) {
    if (const std::optional<PanelID> panel = ParseEnum<PanelID>(name)) {
        return int{IsOpen(*panel)};
    }
    throw UsageError("there is no panel '{}'", name);
}

Value OpenPanels(const Playtest&, std::string_view) {
    std::vector<PanelID> panels = EnumValues<PanelID>();
    std::erase_if(panels, std::not_fn(IsOpen));
    return Join(panels, " ");
}

// Kit, layout, difficulty and the runner's distance into the kit: with the kit at z 100 and the
// runner at z 130, the text ends in "+30".
Value KitAndLayout(const Character& runner) {
    const Ref<PathKit> kit = runner.currentPathKit;
    if (!kit) {
        return "none";
    }
    return fmt::format("{}/{}/{}+{:.0f}", kit->Owner()->name,
                       kit->currentOkit ? kit->currentOkit->Owner()->name : "bare", kit->difficultySpawnedAt,
                       runner.groundPos.z - kit->Owner()->Position().z);
}

/// How far ahead, along the track, the nearest obstacle is that would end the run, in any lane.
Value NextObstacle(const Character& runner) {
    const Ref<Waypoint> node = runner.previousNode;
    if (!node || !node->nodeForward) {
        return "none";
    }
    // Measured from the runner's own ground position, not from the middle of the track.
    constexpr float trackHalfWidth = 2.5f * Global::laneWidth;
    const Vec3 heading = Normalised(node->nodeForward->RealPosition() - node->RealPosition());
    std::optional<float> nearest;
    for (const Ref<Obstacle>& obstacle : Obstacle::obstacles) {
        if (!obstacle || !obstacle->endsGame || obstacle->state != Obstacle::ObstacleState::Alive) {
            continue;
        }
        // Splits the offset into a part along the heading and a remainder across it. With heading
        // (0, 0, 1) and offset (2, 0, 30), the obstacle is 30 ahead and 2 aside. A negative
        // `ahead` is behind the runner.
        const Vec3 offset = obstacle->Owner()->Position() - runner.groundPos;
        const float ahead = glm::dot(offset, heading);
        if (ahead >= 0 && glm::length(offset - heading * ahead) < trackHalfWidth && (!nearest || ahead < *nearest)) {
            nearest = ahead;
        }
    }
    return nearest ? Value(*nearest) : Value("none");
}

void AddRunnerProbe(std::string_view name, std::function<Value(const Character&)> read) {
    Playtest::AddProbe(fmt::format("runner.{}", name), [read](auto&, auto) {
        return Character::playerInstance ? read(*Character::playerInstance) : "none";
    });
}

}  // namespace

PLAYTEST_EXTENSION(GameProbes) {
    // Launch runs this before it loads the first scene, so the choice is made and the listener in
    // place by then.
    Playtest::AddLaunchHook([](Playtest& game) {
        using Implementation = PublishingServices::Implementation;
        PublishingServices::Choose(game.Settings().sdkPublishing ? Implementation::Sdk : Implementation::StandAlone);
        SdkStandIn::eventLogged.Subscribe(
            &game, [&game](const std::string& name, const std::string&) { ++game.tallies["events." + name]; });
    });
    // The dot at the end makes Playtest::Read hand over the rest of the name as the detail;
    // "panels" is matched whole.
    Playtest::AddProbe("panel.", PanelIsOpen);
    Playtest::AddProbe("panels", OpenPanels);
    Playtest::AddProbe("gameMode", [](auto&, auto) {
        return GameLogic::instance ? EnumName(GameLogic::instance->currentGameMode) : "none";
    });
    Playtest::AddProbe("coins", [](auto&, auto) { return Inventory::coins; });
    Playtest::AddProbe("gems", [](auto&, auto) { return Inventory::gems; });
    Playtest::AddProbe("berries", [](auto&, auto) { return Inventory::berrys; });

    AddRunnerProbe("x", [](const Character& runner) { return runner.Owner()->Position().x; });
    AddRunnerProbe("y", [](const Character& runner) { return runner.Owner()->Position().y; });
    AddRunnerProbe("z", [](const Character& runner) { return runner.Owner()->Position().z; });
    AddRunnerProbe("state", [](const Character& runner) { return EnumName(runner.currentState); });
    AddRunnerProbe("score", [](const Character&) { return Character::currentScore; });
    AddRunnerProbe("combo", [](const Character&) { return Character::currentCombo; });
    AddRunnerProbe("kit", KitAndLayout);
    AddRunnerProbe("obstacle", NextObstacle);
    AddRunnerProbe("coins", [](const Character&) { return Inventory::coinsThisRound; });
}
