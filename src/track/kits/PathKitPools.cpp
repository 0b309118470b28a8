/*
 * Readies the kits of a run and keeps the pools of copies that track building draws from.
 * LoadAllKits has to run before PopulatePool, which relies on the start kit index, the start
 * scenery, the tutorial flag and the area's probabilities that loading settles. Pooled copies are
 * parked inactive, and that flag alone marks them as free, so nothing else may switch off a kit
 * still in use. OnRespawn swaps the free copies for new draws, while the clearing methods and
 * Cleanup destroy the copies.
 */
#include "engine/Engine.h"
#include "foundation/settings/PlayerPrefsManager.h"
#include "progression/tutorial/FTUEMenuManager.h"
#include "runner/run/DifficultyManager.h"
#include "track/kits/PathKit.h"
#include "track/kits/PathKitManager.h"

namespace {

// The types that are loaded and pooled. Each one needs its own case in PathKitSet::KitsOf, which
// raises an error for any other type.
constexpr std::array setPieces{MinigameType::StampedeEscape, MinigameType::DownhillRafting, MinigameType::CliffCimb};

void LoadEach(std::vector<PathKitWithPath>& kits) {
    for (PathKitWithPath& kit : kits) {
        kit.Load();
    }
}

// Destroys the whole object that carries the kit, not just the component. Empty references are
// passed over, so callers may hand in kits that this run never created.
void DestroyKit(Ref<PathKit> kit) {
    if (kit) {
        kit->Owner()->Destroy();
    }
}

// Works from the last kit to the first and leaves the list itself as it was. A caller that keeps
// the list has to empty it too, as Cleanup does with std::exchange.
void DestroyKits(const PathKitManager::KitList& kits) {
    std::for_each(kits.rbegin(), kits.rend(), DestroyKit);
}

template <class Key>
void DestroyKits(const std::map<Key, PathKitManager::KitList>& pools) {
    for (const auto& [key, kits] : pools) {
        DestroyKits(kits);
    }
}

}  // namespace

// Needs currentArea to be settled, since the scenery and the probabilities are picked by it. The
// start kit is drawn here and its index kept, so that PlaceStart copies the very kit that was
// loaded.
void PathKitManager::LoadAllKits() {
    PathKitSet& set = *pathKitSet;
    loadedBufferKitIndex = Random::Int(0, Count(set.startBufferKits));
    At(set.startBufferKits, loadedBufferKitIndex).Load();

    // The set is shared between runs, so what only this run needs is kept here.
    const bool newPlayer = PlayerPrefsManager::GetInt(PlayerPrefInts::MenuFTUE_ChestMenuEntry) <= 0 &&
                           PlayerPrefsManager::GetInt(PlayerPrefInts::MenuFTUE_Chests) <= 0;
    // A player with neither menu counter above zero gets the tutorial scenery whatever the area.
    startScenery = newPlayer ? set.tutorialFTUEKit : At(set.preBufferKits, currentArea);
    startScenery.Load();

    if (set.useExplicitOrder) {
        // Taken by reference so that the set's own entries are loaded, which are the ones
        // FillExplicitPool copies later.
        for (ExplicitKit& step : set.explicitKits) {
            step.kit.Load();
        }
        if (!set.endKit.path.empty()) {
            set.endKit.Load();
        }
    }
    // Takes both a tutorial kit in the set and a player who has yet to finish the chest
    // introduction.
    playsTutorial = !set.tutorialKit.path.empty() && !FTUEMenuManager::HasCompletedFtue(MenuFTUEType::Chests);
    if (playsTutorial) {
        set.tutorialKit.Load();
    }
    int id = 0;
    for (PathKitWithDifficulty& entry : set.genericKits) {
        // Starts again from the area's value on each load, so a change made to it during an
        // earlier run does not carry over. The id is simply the entry's place in the list, counted
        // from 0.
        entry.modifiableRelativeProbability = At(entry.relativeProbability, currentArea);
        entry.kit.Load();
        entry.id = id++;
    }
    for (const MinigameType type : setPieces) {
        LoadSetPieceKits(type);
    }
}

// SetPieceKits holds references, so loading through it reaches the set's own lists, which
// FillSetPiecePools reads afterwards. A set piece without bodies is skipped together with its
// gates.
void PathKitManager::LoadSetPieceKits(MinigameType type) {
    const PathKitSet::SetPieceKits kits = pathKitSet->KitsOf(type);
    if (kits.bodies.empty()) {
        return;
    }
    LoadEach(kits.entrances);
    LoadEach(kits.exits);
    for (PathKitWithDifficulty& body : kits.bodies) {
        body.kit.Load();
    }
    if (kits.altEntrances) {
        LoadEach(*kits.altEntrances);
        LoadEach(*kits.altExits);
    }
}

// Gives an empty reference when the entry has no object to copy. PlaceStart calls this directly
// because the start kit is in play at once; copies meant for a pool go through PooledInstance,
// which parks them.
Ref<PathKit> PathKitManager::InstantiateKit(const PathKitWithPath& kit, int relativeSpawnChance) {
    if (!kit.kitObject) {
        return {};
    }
    const Ref<PathKit> copy = Instantiate(kit.kitObject)->Get<PathKit>();
    copy->SetKitArea(currentArea);
    copy->InitialiseNestedKits();
    copy->relativeSpawnChance = relativeSpawnChance;
    return copy;
}

Ref<PathKit> PathKitManager::PooledInstance(const PathKitWithPath& kit, int relativeSpawnChance) {
    const Ref<PathKit> copy = InstantiateKit(kit, relativeSpawnChance);
    if (copy) {
        copy->Owner()->SetActive(false);
    }
    return copy;
}

// Entries that yield no copy are left out, so the result can be shorter than the input and
// positions in the two need not match.
PathKitManager::KitList PathKitManager::PooledInstances(const std::vector<PathKitWithPath>& kits) {
    KitList copies;
    for (const PathKitWithPath& kit : kits) {
        AddTo(copies, PooledInstance(kit));
    }
    return copies;
}

Ref<PathKit> PathKitManager::AddTo(KitList& list, Ref<PathKit> kit) {
    if (kit) {
        list.push_back(kit);
    }
    return kit;
}

void PathKitManager::PopulatePool() {
    PlaceStart();
    for (const Difficulty difficulty : EnumValues<Difficulty>()) {
        FillDifficultyPool(difficulty);
    }
    if (pathKitSet->useExplicitOrder) {
        FillExplicitPool();
    }
    if (playsTutorial) {
        tutorialKit = PooledInstance(pathKitSet->tutorialKit);
    }
    for (const MinigameType type : setPieces) {
        FillSetPiecePools(type);
    }
}

void PathKitManager::PlaceStart() {
    const PathKitSet& set = *pathKitSet;
    initialKit = InstantiateKit(At(set.startBufferKits, loadedBufferKitIndex));
    // Whichever exit the runner takes, a fixed track begins at step 0.
    for (EndNode& exit : initialKit->endPoints) {
        exit.connectedExplicitKit = 0;
    }
    initialKit->UpdateWaypointPositions();
    initialKit->difficultySpawnedAt = DifficultyManager::instance->GetCurrentDifficulty();

    if (startScenery.kitObject) {
        preBufferKit = Instantiate(startScenery.kitObject);
        // Keeps x, and uses the area's length as a negative z to set the scenery back behind the
        // origin: a length of 30 puts it at z = -30.
        preBufferKit->SetPosition({preBufferKit->Position().x, At(set.preBufferKitHeightOffsets, currentArea),
                                   -At(set.preBufferKitLengths, currentArea)});
    }
}

// Lays in one copy of each guaranteed entry first and adds the random draws on top. With 2
// guaranteed entries and kitsPerDifficulty at 10, the pool holds up to 12 copies, fewer if a draw
// comes back empty.
void PathKitManager::FillDifficultyPool(Difficulty difficulty) {
    KitList& kits = pool[difficulty];
    for (const PathKitWithDifficulty* entry : GetValidKits(pathKitSet->genericKits, difficulty, false)) {
        if (entry->guaranteeSpawn) {
            AddTo(kits, PooledInstance(entry->kit, At(entry->relativeProbability, currentArea)));
        }
    }
    for (int draw = 0; draw < kitsPerDifficulty; ++draw) {
        if (const Ref<PathKit> kit = AddTo(kits, NewKit(difficulty, false))) {
            kit->Owner()->SetActive(false);
        }
    }
}

void PathKitManager::FillExplicitPool() {
    for (const ExplicitKit& step : pathKitSet->explicitKits) {
        PathKit& kit = *AddTo(explicitKitsPool, PooledInstance(step.kit));
        // A step that names fewer successors than the kit has exits goes on to its last one from the others.
        for (size_t exit = 0; exit < kit.endPoints.size() && !step.nextKitIndices.empty(); ++exit) {
            // With nextKitIndices {4, 7} and three exits, exit 0 leads to step 4, and exits 1 and
            // 2 both lead to step 7. An empty list leaves the exits as the kit has them.
            kit.endPoints[exit].connectedExplicitKit =
                step.nextKitIndices[std::min(exit, step.nextKitIndices.size() - 1)];
        }
    }
    explicitEndKit = PooledInstance(pathKitSet->endKit);
}

void PathKitManager::FillSetPiecePools(MinigameType type) {
    const PathKitSet::SetPieceKits kits = pathKitSet->KitsOf(type);
    if (kits.entrances.empty()) {
        return;
    }
    const bool inOrder = type == MinigameType::DownhillRafting && pathKitSet->useExplicitWaterfallOrder;
    // Normally each body is pooled once. In explicit waterfall order the pool gets minigameKitsMax
    // bodies, repeating the list as needed: a maximum of 5 over three bodies gives 0, 1, 2, 0, 1,
    // and a maximum of 2 takes just the first two. With no bodies the count is 0, so the modulo
    // below never divides by zero.
    const int bodyCount = inOrder && !kits.bodies.empty() ? minigameKitsMax : Count(kits.bodies);
    KitList& bodies = minigameKitsPool[type];
    for (int i = 0; i < bodyCount; ++i) {
        AddTo(bodies, PooledInstance(At(kits.bodies, i % Count(kits.bodies)).kit));
    }
    minigameEntranceKits[type] = PooledInstances(kits.entrances);
    minigameEndKits[type] = PooledInstances(kits.exits);
    if (kits.altEntrances) {
        minigameAltKitEntrances[type] = PooledInstances(*kits.altEntrances);
        minigameAltKitExits[type] = PooledInstances(*kits.altExits);
    }
}

// The scene change runs these two on an object that outlives the builder, hence the copies.
Sequence PathKitManager::ClearKits() {
    // Destroys one difficulty's pool per frame, which spreads the cost.
    for (const auto& [difficulty, kits] : std::map(pool)) {
        DestroyKits(kits);
        co_await NextFrame();
    }
    co_await NextFrame();
}

Sequence PathKitManager::ClearMinigameKits() {
    for (const SetPiecePools& pools : std::array{minigameKitsPool, minigameEndKits, minigameEntranceKits}) {
        DestroyKits(pools);
        co_await NextFrame();
    }
}

void PathKitManager::OnRespawn() {
    for (auto& [difficulty, kits] : pool) {
        // Kits in use move to the front in their old order; free ones and empty references end up
        // behind them. With 3 of 10 kits active, 7 are destroyed and 7 drawn afresh, so the pool
        // keeps its size unless a draw comes back empty.
        const auto firstFree = std::stable_partition(kits.begin(), kits.end(),
                                                     [](Ref<PathKit> kit) { return kit && kit->Owner()->Active(); });
        // Has to be counted before the erase, which invalidates firstFree.
        const auto replacements = kits.end() - firstFree;
        std::for_each(firstFree, kits.end(), DestroyKit);
        kits.erase(firstFree, kits.end());
        for (int i = 0; i < replacements; ++i) {
            if (const Ref<PathKit> kit = AddTo(kits, NewKit(difficulty, false))) {
                kit->Owner()->SetActive(false);
            }
        }
    }
}

void PathKitManager::Cleanup() {
    DestroyKits({currentPathKit, initialKit, tutorialKit, explicitEndKit});
    // Each pool is swapped for an empty one as its kits go, so the manager keeps no list of
    // destroyed kits.
    DestroyKits(std::exchange(explicitKitsPool, {}));
    DestroyKits(std::exchange(pool, {}));
    for (SetPiecePools* pools :
         {&minigameKitsPool, &minigameEntranceKits, &minigameEndKits, &minigameAltKitEntrances, &minigameAltKitExits}) {
        DestroyKits(std::exchange(*pools, {}));
    }
    pathKitSet = {};
}
