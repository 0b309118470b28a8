#pragma once

#include <deque>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "foundation/core/Enums.h"
#include "track/pools/ObstacleWithPath.h"

class ObstacleMovement;
class OKit;
class PathKit;
class Waypoint;
struct OKitPath;
struct OKitPickup;

/// Lays obstacle layouts on new kits, one item a frame, and keeps the pools that their items come from.
class ObstacleManager final : public Component {
public:
    static void Describe(Schema<ObstacleManager>& schema);

    void Initialise();
    /// A negative `forcedOkitIndex` leaves the choice open. `spawnOkit` also copies the layout's own object.
    void LayObstacles(Ref<Waypoint> startingPoint, int forcedOkitIndex, bool spawnOkit);
    Ref<OKit> ChooseNewKit(PathKit& pathKit, Difficulty difficulty);
    /// Lays one obstacle of a kind outside any kit, and gives its movement if it has one.
    Ref<ObstacleMovement> LayObstacle(ObstacleWithPath& obstacleWithPath, int obstacleIndex, Difficulty difficulty,
                                      Vec3 spawnPos, Ref<Waypoint> waypoint);
    /// A pickup's `pos` is relative to the parent; an obstacle's is in world space.
    Ref<Object> SpawnObject(Vec3 pos, Quat rotation, int itemId, Ref<Object> parent, bool pickup,
                            std::string_view kitName = {});
    ObstacleWithPath* SpawnObjectLookup(int itemId, bool pickup);
    void AddToPool(int index, Ref<Object> newGO, bool pickup, bool forceInstant);
    int PooledCount(int itemId, bool pickup) const;
    bool ShouldSpawnPickup() const;
    Sequence ClearPools();

    static inline Ref<ObstacleManager> instance;

    std::vector<ObstacleWithPath> obstacles, pickups;
    int upgradedCoinIndex = 1;
    float chanceForCoinBagToSpawnOnPerkKill = 0.5f;
    float lastPickupCollectTime = 0;

private:
    struct ObjectWithPoolEntryTime {
        Ref<Object> obstacle;
        float time = 0;
    };
    using Pool = std::deque<ObjectWithPoolEntryTime>;  ///< Oldest first.

    void OnCreate() override;

    void LoadKinds();
    void FillPool(int itemId, bool pickup, int size);
    void SizePoolsForExplicitOrder();
    std::vector<Pool>& Pools(bool pickup) { return pickup ? pickupPool : obstaclePool; }
    Ref<Object> TakeFromPool(int itemId, bool pickup);
    void Store(int index, Ref<Object> object, bool pickup);
    static bool IsReusable(const Object& object);
    static void DestroyOlderThan(Pool& pool, float time);
    Sequence AgePools();

    bool SuitsThisRun(Ref<OKit> okit) const;
    float Weight(const OKit& okit) const;
    /// `skipped` is the position that was left out of the candidates to avoid a repeat.
    Ref<OKit> DrawOkit(const std::vector<Ref<OKit>>& candidates, std::optional<int> skipped);
    void ReclaimHiddenPads(const PathKit& kit);
    Sequence LayOkit(Ref<PathKit> kit, Ref<OKit> okit);
    Ref<ObstacleMovement> LayObstacle(const OKitPath& item, PathKit& pathKit, Waypoint& waypoint);
    Ref<Object> LayPickup(const OKitPickup& entry, PathKit& pathKit, const OKit& okit);
    bool IsSingleCoin(int itemId) const;

    float objectiveOkitWeighting = 2;
    float specialistObjectiveOkitWeighting = 20;
    float timeBetweenPickupSpawns = 0;
    int gemCoinReplaceFrequency = 0;
    int gemReplacePickupIndex = 0;
    int coinPreUpgradedIndex = 0;
    int endlessModePoolStartingSize = 3;
    float endlessModePoolClearTime = 120;
    Ref<OKit> testKit;  ///< Laid on every kit when set.

    std::vector<Pool> obstaclePool, pickupPool;
    bool lockPool = false;  ///< Switching an object off makes it ask to be pooled again.
    int coinsUntilGemReplace = 0;
    int lastSelectedOkitIndex = -1;
};

/// Destroys a laid object that no pool takes back, so that it does not come round again with its kit.
class SingleUse final : public Component {
    void OnDisable() override { Owner()->Destroy(); }
};
