#pragma once

#include <array>
#include <map>
#include <vector>

#include "engine/scene/Component.h"
#include "foundation/core/Enums.h"
#include "runner/run/PlayerTrigger.h"
#include "track/kits/KitReferences.h"

class OKit;
class Waypoint;

/// One exit of a path kit.
struct EndNode {
    static void Describe(Schema<EndNode>& schema);

    Ref<Object> endPoint;       ///< Where the next kit's root goes.
    Ref<Waypoint> endWaypoint;  ///< In the lane of the next kit's start node.
    KitArea endArea = KitArea::City;
    std::vector<Ref<Waypoint>> extraConnectionEnds;
    bool loadedFromPoint = false;  ///< Built only once a load point has released it.

    bool passedLoadPoint = false;
    bool forceDontLoad = false;
    int connectedExplicitKit = -1;
};

/// Ground art that replaces a kit's usual art in one area.
struct ArtKitWithPathAndArea {
    static void Describe(Schema<ArtKitWithPathAndArea>& schema);

    ArtKitWithPath artKit;
    KitArea area = KitArea::Jungle;
};

/// A part of a composed kit, and the exit of what is built so far that it joins.
struct PathKitWithAttachIndex {
    static void Describe(Schema<PathKitWithAttachIndex>& schema);

    PathKitWithPath kit;
    int attachIndex = 0;
};

/// An obstacle layout that a path kit may get, and at which difficulties.
struct OKitWithDifficulty {
    static void Describe(Schema<OKitWithDifficulty>& schema);

    Ref<OKit> kit;
    std::vector<Difficulty> difficulties;
};

/// A reusable piece of track: lane nodes from a start row to one or more exits, and its ground art.
class PathKit final : public Component {
public:
    static void Describe(Schema<PathKit>& schema);

    void SetKitArea(KitArea newArea);
    /// Makes the ground art and the child kits. Called once, on a new instance.
    void InitialiseNestedKits();
    void UpdateSortedOkits();
    void UpdateWaypointPositions();
    void ToggleArt(bool shown);

    void ConnectKit(PathKit& nextKit, int connectionIndex);
    void NullNextKit(int index);
    void SetPreviousKit(Ref<PathKit> newKit);
    void ConnectToTransform(const Object& connectPoint);
    void ReverseConnectKit(PathKit& newPreviousKit, int connectionIndex);
    void DisableNextKitsRecursive();

    void OnPlayerEntered();
    /// The composed kit that this one is part of, however deeply; else itself.
    Ref<PathKit> OutermostKit();

    int id = 0;
    int complexity = 0;
    std::vector<EndNode> endPoints;
    std::vector<PathKitWithAttachIndex> childPathKits;
    MinigameType gameMode = MinigameType::FrenzyRush;
    bool charKitEntrance = false;  ///< It opens a run of character kits.
    KitCharacterExclusivity charExclusivity = KitCharacterExclusivity::None;
    bool turnKit = false;
    bool vehicleKit = false;
    bool narrativeKit = false;
    Ref<Waypoint> startWaypoint;
    Ref<Waypoint> continueWaypoint;  ///< Where a revived runner restarts.
    std::vector<OKitWithDifficulty> okits;
    bool hasObjective = false;
    MileStone objective = MileStone::DefeatLightEnemies;
    Ref<Object> upAxisOverride;
    bool exclusiveToEnvironments = false;
    std::array<bool, 8> environmentExclusivity{};  ///< By `KitArea`.

    KitArea area = KitArea::Jungle;
    std::vector<Ref<PathKit>> spawnedChildKits;
    Ref<PathKit> parentKit;
    std::vector<int> endPointParentIndices;  ///< For a child: the parent's exit number of each of its own exits.
    std::vector<Ref<PathKit>> nextKits;      ///< One slot an exit.
    Ref<PathKit> previousKit;
    std::map<Difficulty, std::vector<Ref<OKit>>> difficultySortedOkits;
    Ref<OKit> currentOkit;
    int kitNumber = 0;
    Difficulty difficultySpawnedAt = Difficulty::VeryEasy;
    float kitLength = 0;
    float sortingValue = 0;
    int relativeSpawnChance = 0;

private:
    void OnCreate() override;
    void OnEnable() override { ClearExitFlags(); }
    void OnDisable() override;

    void ClaimRow(Ref<Waypoint> node, bool starterNodes);
    void ClearExitFlags();
    void SpawnGroundArt();
    void AttachChild(PathKit& child, int attachIndex, bool formsTheStart);

    ArtKitWithPath groundArt;
    std::vector<ArtKitWithPathAndArea> groundArtOverrides;
    std::vector<Ref<Waypoint>> extraConnectionStarts;
    Ref<Object> spawnObjectOnEnter;
    Ref<Object> onEnterObjectParent;

    std::vector<Ref<Waypoint>> waypoints;
    Ref<Object> spawnedGround;
    bool hasBeenEntered = false;
};

/// Ends the run where a finite track ends.
class EndKitCollider final : public PlayerTrigger {
    void OnPlayerEnter() override;
};
