/*
 * Chooses an obstacle layout for a path kit and lays its items over several frames. LayObstacles
 * starts the work: it picks a layout through ChooseNewKit unless one is set or forced, stores it
 * on the kit and starts LayOkit, which lays obstacles, links their movements and then lays
 * pickups. The objects come from SpawnObject, so Initialise must have set up the pools beforehand.
 * The last drawn index and the countdown to the next gem live on the manager and carry over from
 * kit to kit.
 */
#include "engine/Engine.h"
#include "foundation/core/Global.h"
#include "hazards/obstacles/Obstacle.h"
#include "hazards/pickups/Pickup.h"
#include "hazards/setpieces/StampedeTriggers.h"
#include "progression/missions/MissionManager.h"
#include "runner/character/Character.h"
#include "track/kits/PathKit.h"
#include "track/kits/PathKitManager.h"
#include "track/lanegraph/Waypoint.h"
#include "track/pools/OKit.h"
#include "track/pools/ObstacleManager.h"

namespace {

constexpr float highestWithShadow = 1;

/// One try of the search for a layout.
struct Attempt {
    Difficulty difficulty;
    bool avoidRepeat;
};

/// Down from the wanted difficulty avoiding a repeat, down again allowing one, and only then the very easy layouts.
std::vector<Attempt> AttemptsFrom(Difficulty wanted) {
    if (wanted == Difficulty::VeryEasy) {
        return {{wanted, true}};
    }
    // A wanted level of 2 gives 2, 1 avoiding a repeat and then 2, 1, 0 allowing one.
    std::vector<Attempt> attempts;
    for (const bool avoidRepeat : {true, false}) {
        for (int level = ToInt(wanted); level >= (avoidRepeat ? 1 : 0); --level) {
            attempts.push_back({static_cast<Difficulty>(level), avoidRepeat});
        }
    }
    return attempts;
}

Ref<Waypoint> Follow(Ref<Waypoint> node, const std::vector<WaypointDirection>& path) {
    for (auto step = path.begin(); node && step != path.end(); ++step) {
        node = node->Neighbour(*step);
    }
    return node;
}

// Expects one slot per layout item, null where there is no movement, so that positions still match
// the item numbers. A link of 3 means the item at position 2, and 0 means no leader.
void LinkMovements(const OKit& okit, const std::vector<Ref<ObstacleMovement>>& movements) {
    for (size_t i = 0; i < movements.size(); ++i) {
        const int leaderNumber = okit.okitItems[i].linkedObstacleIndex;
        if (!movements[i] || leaderNumber < 1 || leaderNumber > Count(movements)) {
            continue;
        }
        if (const Ref<ObstacleMovement> leader = At(movements, leaderNumber - 1)) {
            leader->linkedMovementTriggers.push_back(movements[i]);
            // A leader laid some frames earlier may already be moving, so its follower is started
            // here instead of waiting for a start that has passed.
            if (leader->state == ObstacleMovement::MovementState::Moving) {
                movements[i]->StartMovement();
            }
        }
    }
}

void SetUpMovement(ObstacleMovement& movement, const OKitPath& item, Difficulty difficulty) {
    using enum ObstacleMovement::MovementType;
    // The movement type decides how the number is read: 12.5 becomes a speed for
    // MovingTowardsPlayer, while 2 becomes the direction with value 2 for JumpOut. Other types, or
    // a negative number, leave both unset.
    std::optional<WaypointDirection> direction;
    std::optional<float> speed;
    if (item.itemData >= 0 && movement.movementType == MovingTowardsPlayer) {
        speed = item.itemData;
    } else if (item.itemData >= 0 && movement.movementType == JumpOut) {
        direction = static_cast<WaypointDirection>(TruncateToInt(item.itemData));
    }
    if (!item.laneHitDirections.empty()) {
        movement.hitLandingLanes = item.laneHitDirections;
    }
    movement.InitialiseFromManager(difficulty, direction, speed);
}

}  // namespace

// Returns a draw from the first attempt that has a suitable layout left, or null when none has.
// The kit's lists by difficulty are built on first use.
Ref<OKit> ObstacleManager::ChooseNewKit(PathKit& pathKit, Difficulty difficulty) {
    if (pathKit.difficultySortedOkits.empty()) {
        pathKit.UpdateSortedOkits();
    }
    std::vector<Ref<OKit>> candidates;
    std::optional<int> skipped;
    for (const Attempt& attempt : AttemptsFrom(difficulty)) {
        const auto listed = pathKit.difficultySortedOkits.find(attempt.difficulty);
        if (listed == pathKit.difficultySortedOkits.end()) {
            continue;
        }
        // This is a copy, since the removals below must not thin out the kit's own list.
        candidates = listed->second;
        skipped.reset();
        if (attempt.avoidRepeat && lastSelectedOkitIndex >= 0 && lastSelectedOkitIndex < Count(candidates)) {
            skipped = lastSelectedOkitIndex;
            candidates.erase(candidates.begin() + *skipped);
        }
        std::erase_if(candidates, [this](Ref<OKit> okit) { return !SuitsThisRun(okit); });
        if (!candidates.empty()) {
            return DrawOkit(candidates, skipped);
        }
    }
    return {};
}

// Draws in proportion to weight by subtracting weights from a random point until it reaches zero.
// With weights 1, 2 and 1 and a draw of 2.5, the remainder goes to 1.5 and then -0.5, so the
// second layout is chosen. The list must not be empty.
Ref<OKit> ObstacleManager::DrawOkit(const std::vector<Ref<OKit>>& candidates, std::optional<int> skipped) {
    float total = 0;
    for (const Ref<OKit> okit : candidates) {
        total += Weight(*okit);
    }
    float remaining = Random::Float(0, total);
    for (int index = 0; index < Count(candidates); ++index) {
        remaining -= Weight(*At(candidates, index));
        if (remaining <= 0) {
            lastSelectedOkitIndex = skipped && index >= *skipped ? index + 1 : index;
            return At(candidates, index);
        }
    }
    return Random::Pick(candidates);
}

bool ObstacleManager::SuitsThisRun(Ref<OKit> okit) const {
    if (!okit || okit->complexity > Global::CurrentLevelInfo.maxComplexity) {
        return false;
    }
    // Exclusivity values sit one above the character values, so character 2 matches exclusivity 3.
    if (okit->characterExclusivity != KitCharacterExclusivity::None &&
        ToInt(okit->characterExclusivity) != ToInt(Character::playerInstance->characterName) + 1) {
        return false;
    }
    return !okit->exclusiveToEnvironments || At(okit->environmentExclusivity, PathKitManager::instance->currentArea);
}

float ObstacleManager::Weight(const OKit& okit) const {
    const MileStone mission = MissionManager::instance->currentMission;
    if (!Contains(okit.objectives, mission)) {
        return 1;
    }
    return mission == MileStone::DefeatSpecialistEnemies ? specialistObjectiveOkitWeighting : objectiveOkitWeighting;
}

void ObstacleManager::LayObstacles(Ref<Waypoint> startingPoint, int forcedOkitIndex, bool spawnOkit) {
    PathKit& kit = *startingPoint->ownerKit;
    if (kit.okits.empty()) {
        return;
    }
    ReclaimHiddenPads(kit);
    // The test layout wins over a forced index, and a forced index over the random choice. The
    // forced index counts through kit.okits, not through the lists by difficulty.
    Ref<OKit> okit = testKit;
    if (!okit) {
        okit = forcedOkitIndex >= 0 ? At(kit.okits, forcedOkitIndex).kit : ChooseNewKit(kit, kit.difficultySpawnedAt);
    }
    // Stored even when null, so a reused kit does not keep the layout of its previous use.
    kit.currentOkit = okit;
    if (!okit) {
        return;
    }
    if (spawnOkit) {
        Instantiate(okit, kit.Owner());
    }
    Start(LayOkit(kit, okit));
}

// A boost pad that was never shown was never disabled either, so it stayed with its kit.
void ObstacleManager::ReclaimHiddenPads(const PathKit& kit) {
    for (const Ref<Object> child : kit.Owner()->Children()) {
        const Ref<Obstacle> pad = child->Get<Obstacle>();
        if (pad && pad->ilvanneBoostPad && !pad->isPartOfPathKit) {
            // The deferred form of pooling leaves the reparenting to the next frame, after this
            // walk over the children has ended.
            AddToPool(pad->obstacleType, child, false, false);
        }
    }
}

Sequence ObstacleManager::LayOkit(Ref<PathKit> kit, Ref<OKit> okit) {
    // The kit can be destroyed or given a new number while this sequence waits, so the number from
    // the start is compared again after the waits, and the rest of the old layout is dropped if it
    // differs.
    const auto laidElsewhere = [kit, number = kit->kitNumber] { return !kit || kit->kitNumber != number; };

    std::vector<Ref<ObstacleMovement>> movements(okit->okitItems.size());
    for (size_t i = 0; i < movements.size(); ++i) {
        const Ref<Waypoint> node = Follow(kit->startWaypoint, okit->okitItems[i].pathToReach);
        if (node && node->CanBeObstacleNode()) {
            movements[i] = LayObstacle(okit->okitItems[i], *kit, *node);
            co_await NextFrame();
        }
        if (laidElsewhere()) {
            co_return;
        }
    }
    // Linking comes after the whole loop because a leader may stand later in the list than its
    // follower.
    LinkMovements(*okit, movements);

    // Iterating over a copy keeps the loop valid if the layout's list changes during the waits.
    for (const OKitPickup& entry : std::vector(okit->pickups)) {
        if (entry.item < 0) {
            continue;
        }
        const Ref<Object> laid = LayPickup(entry, *kit, *okit);
        co_await NextFrame();
        if (laidElsewhere()) {
            co_return;
        }
        if (kit->gameMode == MinigameType::CliffCimb && laid && laid->ActiveInScene() && laid->Get<Pickup>()) {
            laid->Get<Pickup>()->RotateForCliffClimb(kit->upAxisOverride->Up());
        }
        // Pickups of other kinds count too. With a replace frequency of 10, the gem's own step
        // takes the count to 9, and the tenth pickup after it is the first that can become a gem
        // again.
        --coinsUntilGemReplace;
    }
}

Ref<ObstacleMovement> ObstacleManager::LayObstacle(const OKitPath& item, PathKit& pathKit, Waypoint& waypoint) {
    const Object& node = *waypoint.Owner();
    const Vec3 position =
        node.Position() + Axis::up * item.height + node.Forward() * item.distanceOffset + node.Right() * item.xOffset;
    Object& laid = *SpawnObject(position, node.Rotation(), item.item, pathKit.Owner(), false);
    // A pooled object comes back from SpawnObject with the kit's rotation instead of the one
    // passed in, so the rotation is set here for pooled and new objects alike.
    laid.SetLocalRotation(node.Rotation() * FromEuler({item.xRot, 0, 0}));

    if (const Ref<Obstacle> obstacle = laid.Get<Obstacle>()) {
        obstacle->InitialiseFromManager(waypoint, item.item);
    } else if (const Ref<StampedeAttackTrigger> marker = laid.Get<StampedeAttackTrigger>()) {
        marker->Init(waypoint, item.itemData);
    }
    const Ref<ObstacleMovement> movement = laid.Get<ObstacleMovement>();
    if (movement) {
        SetUpMovement(*movement, item, pathKit.difficultySpawnedAt);
    }
    if (const Ref<Pickup> pickup = laid.Get<Pickup>(); pickup && pickup->shadow && item.height > highestWithShadow) {
        pickup->shadow->SetActive(false);
    }
    return movement;
}

Ref<ObstacleMovement> ObstacleManager::LayObstacle(ObstacleWithPath& obstacleWithPath, int obstacleIndex,
                                                   Difficulty difficulty, Vec3 spawnPos, Ref<Waypoint> waypoint) {
    const Ref<Object> node = waypoint->Owner();
    // A negative index has no pool, so it leads straight to a fresh copy.
    Ref<Object> laid = obstacleIndex < 0 ? nullptr : TakeFromPool(obstacleIndex, false);
    if (laid) {
        laid->SetPosition(spawnPos);
        laid->SetRotation(LookRotation(node->Forward()));
        laid->SetParent(node);
        laid->SetActive(true);
    } else {
        const Ref<Object> original = obstacleWithPath.obstacle ? obstacleWithPath.obstacle : obstacleWithPath.Load();
        laid = Instantiate(original, spawnPos, node->Rotation(), node);
    }
    if (const Ref<Obstacle> obstacle = laid->Get<Obstacle>()) {
        obstacle->InitialiseFromManager(waypoint, obstacleIndex);
    }
    const Ref<ObstacleMovement> movement = laid->Get<ObstacleMovement>();
    if (movement) {
        movement->InitialiseFromManager(difficulty);
    }
    return movement;
}

Ref<Object> ObstacleManager::LayPickup(const OKitPickup& entry, PathKit& pathKit, const OKit& okit) {
    if (entry.item >= Count(pickups)) {
        throw Error("Invalid pickup in kit {}, did someone forget to push their kitmanager after adding a new pickup?",
                    okit.Owner()->name);
    }
    int item = entry.item;
    // Once the count reaches zero, a gem stays due until a single coin comes up; other pickups
    // pass through unchanged.
    if (coinsUntilGemReplace <= 0 && IsSingleCoin(item)) {
        item = gemReplacePickupIndex;
        coinsUntilGemReplace = gemCoinReplaceFrequency;
    }
    return SpawnObject(entry.position, pathKit.Owner()->Rotation(), item, pathKit.Owner(), true);
}

bool ObstacleManager::IsSingleCoin(int itemId) const {
    if (itemId != coinPreUpgradedIndex && itemId != upgradedCoinIndex) {
        return false;
    }
    // The value is read from the loaded original, so LoadKinds must have run. A coin worth more
    // than 1 is not replaced.
    const Ref<Pickup> coin = At(pickups, itemId).obstacle->Get<Pickup>();
    return coin && coin->value == 1;
}
