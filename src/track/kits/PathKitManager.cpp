/*
 * Keeps the track built ahead of the runner and cleared behind. OnCreate settles the kit set, and
 * OnStart settles the area, fills the pools and lays the first stretch. After that, UpdateTrack
 * does the work: it frees what lies two kits back, then BuildAhead walks the exits forward and
 * ExtendExit fills empty ones with kits from GetNewKitFromPool. Load points and the end of a set
 * piece also go through UpdateTrack. The walk is steered by kitNum, the links between kits and the
 * flags on their exits.
 */
#include "track/kits/PathKitManager.h"

#include "engine/Engine.h"
#include "engine/WorldShift.h"
#include "foundation/boot/LoadManager.h"
#include "foundation/core/Global.h"
#include "foundation/data/ChallengesStats.h"
#include "foundation/data/GameDataManager.h"
#include "foundation/settings/PlayerPrefsManager.h"
#include "progression/environments/EnvironmentManager.h"
#include "progression/items/CharacterLevel.h"
#include "runner/camera/LaneCurving.h"
#include "runner/character/Character.h"
#include "runner/input/PointerHandler.h"
#include "runner/run/DifficultyManager.h"
#include "runner/run/GameLogic.h"
#include "track/kits/PathKit.h"
#include "track/lanegraph/Waypoint.h"
#include "track/lanegraph/WaypointMaster.h"
#include "track/pools/ObstacleManager.h"
#include "track/world/AreaToggle.h"
#include "track/world/SkyboxToggle.h"

namespace {

constexpr int startRow = 2;

bool IsLoaded(KitArea area) {
    return OTAManager::IsBundleLoaded(EnvironmentManager::AreaToBundleType(area));
}

// A bundle that belongs to no area falls back to Jungle.
KitArea AreaOfBundle(OTAManager::BundleTypes bundle) {
    return OTAManager::IsAreaBundle(bundle) ? EnvironmentManager::BundleTypeToArea(bundle) : KitArea::Jungle;
}

}  // namespace

void CharacterKitsByLevel::Describe(Schema<CharacterKitsByLevel>& schema) {
    schema.Field("difficulty", &CharacterKitsByLevel::difficulty)
        .Field("characterKitsByLevel", &CharacterKitsByLevel::characterKitsByLevel);
}

void PathKitManager::Describe(Schema<PathKitManager>& schema) {
    schema.Field("pathKitSet", &PathKitManager::pathKitSet)
        .Field("kitsPerDifficulty", &PathKitManager::kitsPerDifficulty)
        .Field("minKitsBetweenTurnKits", &PathKitManager::minKitsBetweenTurnKits)
        .Field("objectiveKitExtraChance", &PathKitManager::objectiveKitExtraChance)
        .Field("vehicleKitExtraChancePerKitNotSeen", &PathKitManager::vehicleKitExtraChancePerKitNotSeen)
        .Field("perkKitExtraChancePerKitNotSeen", &PathKitManager::perkKitExtraChancePerKitNotSeen)
        .Field("narrativeKitExtraChancePerKitNotSeen", &PathKitManager::narrativeKitExtraChancePerKitNotSeen)
        .Field("minNumberKitsBetweenNarrative", &PathKitManager::minNumberKitsBetweenNarrative)
        .Field("minigameKitsMin", &PathKitManager::minigameKitsMin)
        .Field("minigameKitsMax", &PathKitManager::minigameKitsMax)
        .Field("dravikKitsByDifficulty", &PathKitManager::dravikKitsByDifficulty)
        .Field("zennaKitsByDifficulty", &PathKitManager::zennaKitsByDifficulty)
        .Field("tobbelKitsByDifficulty", &PathKitManager::tobbelKitsByDifficulty)
        .Field("ilvaneKitsByDifficulty", &PathKitManager::ilvaneKitsByDifficulty);
}
REGISTER_TYPE(PathKitManager);

void PathKitManager::OnCreate() {
    instance = this;
    constexpr auto gameplay = OTAManager::BundleTypes::gameplay;
    // The bundle has to be in place before LoadAsset reads the kit set from it.
    OTAManager::instance->EnsureBundleIsLoaded(gameplay);
    // A debug set comes first. Challenge mode loads the level's set even if one is already
    // assigned; otherwise the assigned set stays.
    if (Global::DebugKitSet) {
        pathKitSet = Global::DebugKitSet;
    } else if (Global::ChallengeMode || !pathKitSet) {
        const std::string& name = Global::CurrentLevelInfo.levelTemplateName;
        pathKitSet =
            OTAManager::LoadAsset<PathKitSet>("OkitSets/" + (name.empty() ? "Game_Endless_Level" : name), gameplay);
    }
    forcedMinigameType = pathKitSet->forceMinigameType;
}

// The order matters: the area is settled before pools and kits that depend on it, and UpdateTrack
// sets currentPathKit, which StartNodes reads.
void PathKitManager::OnStart() {
    SettleArea();
    DifficultyManager::instance->Initialise();
    LoadAllKits();
    PopulatePool();
    GameDataManager::instance->CheckIfLoaded();
    // A forced set piece gets a frequency of 1 at each difficulty, so one falls due after a single
    // normal kit.
    minigameKitFrequency = forcedMinigameType == MinigameType::FrenzyRush ? Global::CurrentLevelInfo.minigameFrequency
                                                                          : std::vector{1, 1, 1, 1, 1};
    obManager = Get<ObstacleManager>();
    obManager->Initialise();
    veryEasyKits = pathKitSet->numberOfVeryEasyKits;
    obManager->LayObstacles(initialKit->startWaypoint, -1, false);
    // Passing the current area means that UpdateTrack announces nothing, so AnnounceArea is called
    // separately below.
    UpdateTrack({}, currentArea);

    Character::playerInstance->currentPathKit = initialKit;
    initialKit->SetKitArea(currentArea);
    AnnounceArea();
    const Ref<WaypointMaster> master =
        WaypointMaster::instance ? WaypointMaster::instance : Object::Find("WaypointMaster")->Get<WaypointMaster>();
    master->ForceAwake(StartNodes(), true);
    LaneCurving::instance->ChangeGamemode(MinigameType::FrenzyRush);
    if (pathKitSet->tutorialInputLock) {
        PointerHandler::instance->SetInputLock(true, GestureTypes::None);
    }
    After(NextFrame(), [this] { initialKit->OnPlayerEntered(); });
}

// The track runs on along +z, and far out a float's steps show as jitter: the world comes back towards the origin by
// whole steps of 1024, which move every position exactly, while the runner is only running.
void PathKitManager::OnFrame() {
    constexpr float farthest = 2048, step = 1024;
    const Character* runner = Character::playerInstance.Get();
    if (!runner || runner->groundPos.z < farthest || runner->currentState != CharacterState::Running ||
        GameLogic::instance->currentGameMode != MinigameType::FrenzyRush || Character::transitioning) {
        return;
    }
    // At z = 2500 the floor is 2, so the world moves by -2048 and the runner ends up at 452.
    ShiftWorld({0, 0, -step * std::floor(runner->groundPos.z / step)});
}

void PathKitManager::SettleArea() {
    EnvironmentManager& environments = *EnvironmentManager::instance;
    // Environments are numbered from 1 and areas from 0, hence the -1 here and the +1 when the
    // number is written back below.
    currentArea = Global::ChallengeMode ? static_cast<KitArea>(Global::CurrentChallengeInfo->Environment)
                                        : static_cast<KitArea>(environments.currentEnvironment - 1);
    // The bundle that was requested for loading overrides the area chosen above.
    if (LoadManager::environmentToLoad != EnvironmentManager::AreaToBundleType(currentArea)) {
        currentArea = AreaOfBundle(LoadManager::environmentToLoad);
    }
    if (IsLoaded(currentArea)) {
        return;
    }
    Log::Error("Incorrect environment for the bundle that was loaded.");
    // Takes the first area whose bundle is loaded and corrects the environment manager to match.
    // If none is loaded, the area stays as it was.
    for (int index = 0; index < environments.numberOfEnvironments; ++index) {
        if (const auto area = static_cast<KitArea>(index); IsLoaded(area)) {
            Log::Error("Enviornment Manager thinks it is {}, it is actually {}", currentArea, area);
            currentArea = area;
            environments.currentEnvironment = index + 1;
            return;
        }
    }
}

void PathKitManager::AnnounceArea() const {
    AreaToggle::OnAreaChanged(currentArea);
    SkyboxToggle::instance->OnAreaChanged(currentArea);
}

// Needs currentPathKit, so it can't be called before the first UpdateTrack.
std::vector<Ref<Waypoint>> PathKitManager::StartNodes() const {
    return currentPathKit->startWaypoint->GetNodeInDirection(WaypointDirection::Forward, startRow)->Row();
}

// Called with the kit the runner has reached, or with none at the start, when initialKit is used.
// An initialDepthOverride of 0 or less means the usual load distance.
void PathKitManager::UpdateTrack(Ref<PathKit> reachedKit, KitArea newArea, float initialDepthOverride) {
    // veryEasyKits is used up by calls, not by kits placed: a value of 2 makes the first two
    // updates, the one in OnStart included, build at VeryEasy.
    const Difficulty difficulty =
        veryEasyKits > 0 ? Difficulty::VeryEasy : DifficultyManager::instance->GetCurrentDifficulty();
    veryEasyKits = std::max(veryEasyKits - 1, 0);
    // Recycling comes before building, so that the kit just turned off can already be chosen
    // again.
    if (reachedKit) {
        RecycleBehind(*reachedKit);
    }
    currentPathKit = reachedKit ? reachedKit : initialKit;
    BuildAhead(*currentPathKit, initialDepthOverride > 0 ? initialDepthOverride : Global::minLoadDist, difficulty, 0);
    if (newArea != currentArea) {
        currentArea = newArea;
        AnnounceArea();
    }
}

// Keeps the kit directly behind the runner. On reaching kit 5, kit 4 stays while kit 3 is turned
// off, along with the branches at kit 3 that weren't taken. With fewer than two kits behind there
// is nothing to do.
void PathKitManager::RecycleBehind(const PathKit& reachedKit) {
    const Ref<PathKit> behind = reachedKit.previousKit;
    if (!behind || !behind->previousKit) {
        return;
    }
    PathKit& twoBehind = *behind->previousKit;
    // Loops over a copy, so that unhooking a branch from nextKits can't disturb the iteration.
    for (const Ref<PathKit> branch : std::vector(twoBehind.nextKits)) {
        if (branch && branch != behind) {
            branch->DisableNextKitsRecursive();
        }
    }
    twoBehind.Owner()->SetActive(false);
    if (preBufferKit) {
        preBufferKit->Destroy();
    }
}

// Walks the track depth first, taking each kit's length off the distance still to cover. However
// long the kits are, it doesn't stop for distance before kitsAdded reaches 2. With a depth of 100
// and kits of 60, the rest is 40, then -20, and the walk stops at the third kit.
void PathKitManager::BuildAhead(PathKit& kit, float depth, Difficulty difficulty, int kitsAdded) {
    const bool trackIsComplete = pathKitSet->useExplicitOrder && explicitEndKit && explicitEndKit->IsRunning();
    // Captures by reference, so the second call below sees the depth after this kit's length has
    // been taken off.
    const auto deepEnough = [&] { return depth <= 0 && kitsAdded > 1; };
    if (trackIsComplete || deepEnough()) {
        return;
    }
    kit.Owner()->SetActive(true);
    depth -= kit.kitLength;
    if (deepEnough()) {
        return;
    }
    for (int exit = 0; exit < Count(kit.endPoints); ++exit) {
        const EndNode& end = At(kit.endPoints, exit);
        // These flags are set in OnLoadWaypointPassedThrough: a closed exit is skipped, and one
        // that waits for a load point is skipped until it has been released.
        if (end.forceDontLoad || (end.loadedFromPoint && !end.passedLoadPoint)) {
            continue;
        }
        // kitNum is the number of the newest kit, so an exit emptied by cutting off a branch
        // further back isn't filled again.
        if (!At(kit.nextKits, exit) && kit.kitNumber >= kitNum) {
            ExtendExit(kit, exit, difficulty);
        }
        if (const Ref<PathKit> next = At(kit.nextKits, exit)) {
            BuildAhead(*next, depth, difficulty, kitsAdded + 1);
        }
    }
}

void PathKitManager::ExtendExit(PathKit& kit, int exit, Difficulty difficulty) {
    const Ref<PathKit> next = GetNewKitFromPool(difficulty, kit, exit);
    // An end kit that has an exit of its own is offered itself.
    if (!next || next.Get() == &kit) {
        return;
    }
    // Numbers follow the chain, and kitNum moves along so that BuildAhead knows the newest kit.
    kitNum = next->kitNumber = kit.kitNumber + 1;
    // The game mode is tested first because HasSeen accepts set piece types only. A set piece the
    // player hasn't seen is laid out at Easy.
    const bool firstOfItsKind = next->gameMode != MinigameType::FrenzyRush && !HasSeen(next->gameMode);
    next->difficultySpawnedAt = firstOfItsKind ? Difficulty::Easy : difficulty;
    // Must follow the assignment of difficultySpawnedAt, which picks the run length.
    CountCharacterKit(*next);
    obManager->LayObstacles(next->startWaypoint, ForcedOkitIndex(kit, exit), next == tutorialKit);
    kit.ConnectKit(*next, exit);
    // A pooled kit may still hold links from its last use. They have to go, or BuildAhead would
    // take its exits for filled ones.
    for (int nextExit = 0; nextExit < Count(next->nextKits); ++nextExit) {
        next->NullNextKit(nextExit);
    }
}

bool PathKitManager::HasSeen(MinigameType setPiece) {
    static const std::map<MinigameType, PlayerPrefInts> keys{
        {MinigameType::StampedeEscape, PlayerPrefInts::HasSeenStampede},
        {MinigameType::DownhillRafting, PlayerPrefInts::HasSeenWallFall},
        {MinigameType::CliffCimb, PlayerPrefInts::HasSeenCliffClimb}};
    // The lookup throws for a type that isn't in the table, FrenzyRush included.
    return PlayerPrefsManager::GetInt(keys.at(setPiece)) >= 1;
}

// Gives -1 without an explicit order. Otherwise the set's okitIndex counts from 1, so 3 becomes 2,
// and an exit with no valid step gets 0.
int PathKitManager::ForcedOkitIndex(const PathKit& kit, int exit) const {
    if (!pathKitSet->useExplicitOrder) {
        return -1;
    }
    const int step = At(kit.endPoints, exit).connectedExplicitKit;
    return step >= 0 && step < Count(pathKitSet->explicitKits) ? At(pathKitSet->explicitKits, step).okitIndex - 1 : 0;
}

void PathKitManager::CountCharacterKit(const PathKit& kit) {
    if (kit.charExclusivity != KitCharacterExclusivity::None) {
        // No run is open, so this kit opens one, and its length comes from the table for its
        // character, difficulty and level.
        if (numCharacterKits < 0) {
            const std::array tables{&dravikKitsByDifficulty, &zennaKitsByDifficulty, &tobbelKitsByDifficulty,
                                    &ilvaneKitsByDifficulty};
            const auto& table = *At(tables, ToInt(kit.charExclusivity) - 1);
            const std::vector<int>& byLevel = At(table, kit.difficultySpawnedAt).characterKitsByLevel;
            // Levels count from 1 and are clamped to the list: with 4 entries, level 7 uses the
            // last and level 0 the first.
            numCharacterKits = At(byLevel, Clamp(CharacterLevel::GetCurrentLevel(), 1, Count(byLevel)) - 1);
        }
        // The opening kit counts too: a length of 3 leaves 2 after it, then 1, then 0.
        --numCharacterKits;
    }
    // Runs for kits of every sort, so a 0 left by ChooseCharacterKit is also turned back to -1,
    // which allows a new entrance.
    if (numCharacterKits == 0) {
        numCharacterKits = -1;
    }
}

// Applies the load point's decisions to the exits of the outermost kit, as that is the one whose
// nextKits BuildAhead follows, and then extends the track from there.
void PathKitManager::OnLoadWaypointPassedThrough(const Waypoint& loadWaypoint) {
    PathKit& runnersKit = *Character::playerInstance->currentPathKit;
    PathKit& root = *runnersKit.OutermostKit();
    for (const Waypoint::LoadDepthOverride& decision : loadWaypoint.loadDepthOverrides) {
        // Inside a child kit the decision counts the child's own exits, so the index is translated
        // first.
        const int exit = &root == &runnersKit ? decision.index : At(runnersKit.endPointParentIndices, decision.index);
        if (decision.load) {
            At(root.endPoints, exit).passedLoadPoint = true;
            continue;
        }
        // Closes the exit to BuildAhead; a branch that already hangs there is turned off and then
        // unhooked.
        At(root.endPoints, exit).forceDontLoad = true;
        if (const Ref<PathKit> branch = At(root.nextKits, exit)) {
            branch->DisableNextKitsRecursive();
            root.NullNextKit(exit);
        }
    }
    UpdateTrack(root, root.area);
}

// Leaves the first joinsAhead joins alone and cuts at the kits beyond them: with 2, the calls to
// DisableNextKitsRecursive go to the kits two joins ahead. The starting kit must not be null.
void PathKitManager::RecursiveCutOffKit(Ref<PathKit> kit, int joinsAhead) {
    if (joinsAhead <= 0) {
        kit->DisableNextKitsRecursive();
        return;
    }
    for (const Ref<PathKit> next : std::vector(kit->nextKits)) {
        if (next) {
            RecursiveCutOffKit(next, joinsAhead - 1);
        }
    }
}

// Turns off the bodies of every set piece type, which makes them available to IsKitValid again,
// and carries on from exitKit, which must not be null.
void PathKitManager::FinishMinigame(Ref<PathKit> exitKit) {
    for (const auto& [type, bodies] : minigameKitsPool) {
        for (const Ref<PathKit> body : bodies) {
            if (body) {
                body->Owner()->SetActive(false);
            }
        }
    }
    UpdateTrack(exitKit, exitKit->area);
}
