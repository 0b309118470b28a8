/*
 * Keeps pools of switched-off obstacles and pickups, one per catalogue entry, and hands them out
 * again in place of new copies. Initialise must run before objects are spawned or pooled, because
 * it loads the kinds and sizes the pools. SpawnObject takes from a pool or makes a copy, and
 * AddToPool takes an object back, at once or a frame later. Entries carry the time they were
 * stored: new ones go to the back and reuse takes from the back, so the front grows old and is
 * destroyed by AgePools, which runs unless the kits come in an explicit order.
 */
#include "track/pools/ObstacleManager.h"

#include "engine/Engine.h"
#include "foundation/core/Global.h"
#include "foundation/data/Variables.h"
#include "hazards/obstacles/Obstacle.h"
#include "hazards/pickups/Pickup.h"
#include "track/kits/PathKit.h"
#include "track/kits/PathKitManager.h"
#include "track/pools/OKit.h"

namespace {

constexpr Vec3 outOfSight{0, 1000, 0};
constexpr float ageingInterval = 5;

using Counts = std::map<int, int>;  ///< By catalogue index.

template <class Entries>
Counts CountItems(const Entries& entries) {
    Counts counts;
    for (const auto& entry : entries) {
        if (entry.item >= 0) {
            ++counts[entry.item];
        }
    }
    return counts;
}

/// The most of each kind that two neighbouring kits hold between them.
Counts LargestNeed(const std::vector<Counts>& kits) {
    Counts need, previous;
    for (const Counts& kit : kits) {
        for (const auto& [item, count] : kit) {
            need[item] = std::max(need[item], count + previous[item]);
        }
        previous = kit;
    }
    return need;
}

}  // namespace

void ObstacleManager::Describe(Schema<ObstacleManager>& schema) {
    schema.Field("obstacles", &ObstacleManager::obstacles)
        .Field("pickups", &ObstacleManager::pickups)
        .Field("specialistObjectiveOkitWeighting", &ObstacleManager::specialistObjectiveOkitWeighting)
        .Field("timeBetweenPickupSpawns", &ObstacleManager::timeBetweenPickupSpawns)
        .Field("gemCoinReplaceFrequency", &ObstacleManager::gemCoinReplaceFrequency)
        .Field("gemReplacePickupIndex", &ObstacleManager::gemReplacePickupIndex)
        .Field("coinPreUpgradedIndex", &ObstacleManager::coinPreUpgradedIndex)
        .Field("upgradedCoinIndex", &ObstacleManager::upgradedCoinIndex)
        .Field("endlessModePoolStartingSize", &ObstacleManager::endlessModePoolStartingSize)
        .Field("endlessModePoolClearTime", &ObstacleManager::endlessModePoolClearTime)
        .Field("chanceForCoinBagToSpawnOnPerkKill", &ObstacleManager::chanceForCoinBagToSpawnOnPerkKill)
        .Field("testKit", &ObstacleManager::testKit);
}
REGISTER_TYPE(ObstacleManager);
REGISTER_TYPE(SingleUse);

void ObstacleManager::OnCreate() {
    instance = this;
    // Backdated by one full interval, so that ShouldSpawnPickup holds as soon as the clock passes
    // zero.
    lastPickupCollectTime = -timeBetweenPickupSpawns;
    objectiveOkitWeighting = Variables::GetFloat("ObjectiveOkitWeighting");
    coinsUntilGemReplace = Random::Int(0, gemCoinReplaceFrequency);
}

void ObstacleManager::Initialise() {
    LoadKinds();
    obstaclePool.assign(obstacles.size(), {});
    pickupPool.assign(pickups.size(), {});
    if (PathKitManager::instance->pathKitSet->useExplicitOrder) {
        SizePoolsForExplicitOrder();
        return;
    }
    for (int item = 0; item < Count(obstacles); ++item) {
        // Kinds that LoadKinds left out are passed over, since FillPool would otherwise load them.
        if (At(obstacles, item).obstacle) {
            FillPool(item, false, endlessModePoolStartingSize);
        }
    }
    Start(AgePools());
}

void ObstacleManager::LoadKinds() {
    for (ObstacleWithPath& kind : obstacles) {
        const bool onlyForIlvane = kind.path.find("Geometry") != std::string::npos;
        if (!kind.obstacle && (!onlyForIlvane || Global::startingCharacter == CharacterType::Ilvane)) {
            kind.Load();
        }
    }
    for (ObstacleWithPath& kind : pickups) {
        if (!kind.obstacle) {
            kind.Load();
        }
    }
}

void ObstacleManager::SizePoolsForExplicitOrder() {
    std::vector<Counts> obstacleCounts, pickupCounts;
    for (const ExplicitKit& step : PathKitManager::instance->pathKitSet->explicitKits) {
        const std::vector<OKitWithDifficulty>& okits = step.kit.kit->okits;
        // A kit without layouts is left out of the counts, so the kits on either side of it are
        // summed as neighbours.
        if (!okits.empty()) {
            // The index counts from 1: 3 sizes for the layout at position 2, and 0 or a number
            // past the end falls back on the first layout.
            const bool forced = step.okitIndex >= 1 && step.okitIndex <= Count(okits);
            const OKit& okit = *At(okits, forced ? step.okitIndex - 1 : 0).kit;
            obstacleCounts.push_back(CountItems(okit.okitItems));
            pickupCounts.push_back(CountItems(okit.pickups));
        }
    }
    for (const auto& [item, need] : LargestNeed(obstacleCounts)) {
        FillPool(item, false, need);
    }
    for (const auto& [item, need] : LargestNeed(pickupCounts)) {
        FillPool(item, true, need);
    }
}

void ObstacleManager::FillPool(int itemId, bool pickup, int size) {
    ObstacleWithPath& kind = At(pickup ? pickups : obstacles, itemId);
    const Ref<Object> original = kind.obstacle ? kind.obstacle : kind.Load();
    // A spawner decides at its creation, so one made in advance would be spent.
    if (!IsReusable(*original)) {
        return;
    }
    // Tops the pool up: a size of 3 with 1 already pooled makes 2 copies, and a pool at or above
    // the size gets none.
    for (int missing = size - Count(At(Pools(pickup), itemId)); missing > 0; --missing) {
        const Ref<Object> copy = Instantiate(original, outOfSight, Quat());
        if (const Ref<Pickup> item = copy->Get<Pickup>()) {
            item->Initialise(itemId, pickup);
        }
        AddToPool(itemId, copy, pickup, true);
    }
}

bool ObstacleManager::IsReusable(const Object& object) {
    return object.Get<Obstacle>() || object.Get<Pickup>();
}

ObstacleWithPath* ObstacleManager::SpawnObjectLookup(int itemId, bool pickup) {
    std::vector<ObstacleWithPath>& kinds = pickup ? pickups : obstacles;
    return itemId >= 0 && itemId < Count(kinds) ? &At(kinds, itemId) : nullptr;
}

Ref<Object> ObstacleManager::SpawnObject(Vec3 pos, Quat rotation, int itemId, Ref<Object> parent, bool pickup,
                                         std::string_view /*kitName*/) {
    ObstacleWithPath& kind = At(pickup ? pickups : obstacles, itemId);
    const Vec3 position = pickup ? parent->ToWorld(pos) : pos;
    if (const Ref<Object> pooled = TakeFromPool(itemId, pickup)) {
        // The object is placed while still switched off, so it does not show for a moment where it
        // was last used.
        pooled->SetParent(parent);
        pooled->SetPosition(position);
        pooled->SetRotation(parent->Rotation());
        pooled->SetActive(true);
        return pooled;
    }
    const Ref<Object> copy = Instantiate(kind.obstacle ? kind.obstacle : kind.Load(), position, rotation, parent);
    if (!IsReusable(*copy)) {
        copy->Add<SingleUse>();
    } else if (const Ref<Pickup> item = copy->Get<Pickup>()) {
        item->Initialise(itemId, pickup);
    }
    return copy;
}

// Entries whose object is gone or about to be destroyed are dropped on the way to the newest
// usable one. The object comes back still switched off, and null means that a copy is needed.
Ref<Object> ObstacleManager::TakeFromPool(int itemId, bool pickup) {
    Pool& pool = At(Pools(pickup), itemId);
    Ref<Object> newest;
    while (!newest && !pool.empty()) {
        newest = pool.back().obstacle;
        pool.pop_back();
        if (newest && newest->IsDoomed()) {
            newest = {};
        }
    }
    return newest;
}

void ObstacleManager::AddToPool(int index, Ref<Object> newGO, bool pickup, bool forceInstant) {
    // Everything is switched off, and asks to be pooled, when the scene goes.
    if (lockPool || !Owner()->ActiveInScene()) {
        return;
    }
    if (index < 0 || index >= Count(Pools(pickup))) {
        newGO->Destroy();
        return;
    }
    // Switching off can call back into this method; the lock makes that inner call return at once,
    // so one request does not turn into two.
    lockPool = true;
    newGO->SetActive(false);
    lockPool = false;
    if (forceInstant) {
        Store(index, newGO, pickup);
        return;
    }
    After(NextFrame(), [this, index, newGO, pickup] {
        // The object may have been destroyed or switched on again during the wait, in which case
        // it is not pooled. Detaching it keeps it from going with its old kit.
        if (newGO && !newGO->Active()) {
            newGO->SetParent({});
            Store(index, newGO, pickup);
        }
    });
}

void ObstacleManager::Store(int index, Ref<Object> object, bool pickup) {
    Pool& pool = At(Pools(pickup), index);
    // Two requests for one object in the same frame can both get here, and a second entry would
    // hand the object out twice.
    if (std::ranges::find(pool, object, &ObjectWithPoolEntryTime::obstacle) == pool.end()) {
        pool.push_back({object, Time::Now()});
    }
}

int ObstacleManager::PooledCount(int itemId, bool pickup) const {
    return Count(At(pickup ? pickupPool : obstaclePool, itemId));
}

// Relies on the entries being in order of time, so it stops at the first one that is young enough.
// With a clear time of 120, a call at 300 destroys those stored before 180.
void ObstacleManager::DestroyOlderThan(Pool& pool, float time) {
    for (; !pool.empty() && pool.front().time < time; pool.pop_front()) {
        if (const Ref<Object> oldest = pool.front().obstacle) {
            oldest->Destroy();
        }
    }
}

Sequence ObstacleManager::AgePools() {
    while (true) {
        // The pause between checks means that an entry can outlast the clear time by about five
        // seconds.
        co_await Seconds(ageingInterval);
        for (const bool pickup : {false, true}) {
            for (Pool& pool : Pools(pickup)) {
                DestroyOlderThan(pool, Time::Now() - endlessModePoolClearTime);
            }
        }
    }
}

Sequence ObstacleManager::ClearPools() {
    // The scene change runs this on an object that outlives the manager.
    const Ref<ObstacleManager> self = this;
    for (const bool pickup : {false, true}) {
        // The reference is tested again after each wait, because the pools go with the manager.
        // The infinite time limit empties a pool whatever the age of its entries.
        for (int index = 0; self && index < Count(Pools(pickup)); ++index) {
            DestroyOlderThan(At(Pools(pickup), index), std::numeric_limits<float>::infinity());
            co_await NextFrame();
        }
    }
    co_await NextFrame();
}

bool ObstacleManager::ShouldSpawnPickup() const {
    return lastPickupCollectTime + timeBetweenPickupSpawns < Time::Now();
}
