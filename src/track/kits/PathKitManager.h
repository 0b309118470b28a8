#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "foundation/core/Enums.h"
#include "track/kits/PathKitSet.h"

class ObstacleManager;
class PathKit;
class Waypoint;

/// How many character kits follow each other at one difficulty, by perk level from 1.
struct CharacterKitsByLevel {
    static void Describe(Schema<CharacterKitsByLevel>& schema);

    Difficulty difficulty = Difficulty::VeryEasy;
    std::vector<int> characterKitsByLevel;
};

/// Builds the track ahead of the runner from pooled kits, and recycles it behind. An inactive kit is a free one.
class PathKitManager final : public Component {
public:
    using KitList = std::vector<Ref<PathKit>>;

    static void Describe(Schema<PathKitManager>& schema);

    // Building.
    void UpdateTrack(Ref<PathKit> reachedKit, KitArea newArea, float initialDepthOverride = -1);
    void OnLoadWaypointPassedThrough(const Waypoint& loadWaypoint);
    std::vector<Ref<Waypoint>> StartNodes() const;
    void RecursiveCutOffKit(Ref<PathKit> kit, int joinsAhead);
    void FinishMinigame(Ref<PathKit> exitKit);
    void SwitchToForwardsCamera() {}
    void SwitchToBackwardsCamera() {}

    // Pools.
    Ref<PathKit> InstantiateKit(const PathKitWithPath& kit, int relativeSpawnChance = 0);
    Sequence ClearKits();
    Sequence ClearMinigameKits();
    void OnRespawn();
    void Cleanup();

    // Choice.
    Ref<PathKit> GetNewKitFromPool(Difficulty difficulty, PathKit& lastKit, int connectionIndex,
                                   bool connectingForwards = true);
    bool IsKitValid(const PathKit& kit, const PathKit& lastKit, bool checkDuplicate, bool canSpawnTurnKits) const;
    std::vector<PathKitWithDifficulty*> GetValidKits(std::vector<PathKitWithDifficulty>& kits, Difficulty difficulty,
                                                     bool canSpawnTurnKits);
    PathKitWithDifficulty* GetRandomWeightedKit(std::vector<PathKitWithDifficulty>& kitSet, Difficulty difficulty,
                                                bool canSpawnTurnKits);
    Ref<PathKit> NewKit(Difficulty difficulty, bool canSpawnTurnKits);
    Ref<PathKit> NewMinigameKit(MinigameType type, bool startKit, bool endKit);

    static inline Ref<PathKitManager> instance;
    // These run on from one run into the next.
    static inline int kitsSinceVehicleKit = 0, kitsSinceNarrativeKit = 0, kitsSincePerkKit = 0;

    Ref<PathKitSet> pathKitSet;
    Ref<PathKit> currentPathKit;  ///< The kit from which the track was last built.
    Ref<PathKit> tutorialKit;     ///< Present when this run plays the tutorial.
    KitArea currentArea = KitArea::Jungle;

private:
    using SetPiecePools = std::map<MinigameType, KitList>;

    /// What a choice is made against.
    struct Choice {
        Difficulty difficulty;
        PathKit& lastKit;
        bool canSpawnTurnKits;
        int position;
    };

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void SettleArea();
    void AnnounceArea() const;
    void RecycleBehind(const PathKit& reachedKit);
    void BuildAhead(PathKit& kit, float depth, Difficulty difficulty, int kitsAdded);
    void ExtendExit(PathKit& kit, int exit, Difficulty difficulty);
    int ForcedOkitIndex(const PathKit& kit, int exit) const;
    void CountCharacterKit(const PathKit& kit);

    void LoadAllKits();
    void LoadSetPieceKits(MinigameType type);
    void PopulatePool();
    void PlaceStart();
    void FillDifficultyPool(Difficulty difficulty);
    void FillExplicitPool();
    void FillSetPiecePools(MinigameType type);
    Ref<PathKit> PooledInstance(const PathKitWithPath& kit, int relativeSpawnChance = 0);
    KitList PooledInstances(const std::vector<PathKitWithPath>& kits);
    /// Passes `kit` through, and keeps an absent one out of the list.
    static Ref<PathKit> AddTo(KitList& list, Ref<PathKit> kit);

    static bool HasSeen(MinigameType setPiece);
    bool TurnKitsAllowedAfter(const PathKit& lastKit) const;
    int MinigameFrequency() const;
    Ref<PathKit> ChooseCharacterKit(const Choice& choice);
    Ref<PathKit> ChooseSetPieceBody(const Choice& choice);
    Ref<PathKit> ChooseSetPieceExit(const Choice& choice);
    Ref<PathKit> ChooseSetPieceEntrance(const Choice& choice, MinigameType type);
    /// An entrance or an exit.
    Ref<PathKit> FreeGateKit(const KitList& kits, const Choice& choice) const;
    std::optional<MinigameType> DueSetPiece(const Choice& choice);
    Ref<PathKit> ChooseFirstPerkKit(const Choice& choice);
    Ref<PathKit> ChooseNormalKit(const Choice& choice);
    Ref<PathKit> AddNormalKit(Difficulty difficulty);
    float Score(PathKit& kit) const;
    std::vector<PathKitWithDifficulty*> Candidates(std::vector<PathKitWithDifficulty>& kits, Difficulty difficulty,
                                                   bool canSpawnTurnKits) const;

    int kitsPerDifficulty = 0;
    int minKitsBetweenTurnKits = 2;
    float objectiveKitExtraChance = 3;
    float vehicleKitExtraChancePerKitNotSeen = 0.1f;
    float perkKitExtraChancePerKitNotSeen = 0.1f;
    float narrativeKitExtraChancePerKitNotSeen = 0.1f;
    int minNumberKitsBetweenNarrative = 6;
    int minigameKitsMin = 1;
    int minigameKitsMax = 2;  ///< Exclusive.
    std::vector<CharacterKitsByLevel> dravikKitsByDifficulty, zennaKitsByDifficulty;
    std::vector<CharacterKitsByLevel> tobbelKitsByDifficulty, ilvaneKitsByDifficulty;

    Ref<ObstacleManager> obManager;
    std::map<Difficulty, KitList> pool;
    SetPiecePools minigameKitsPool, minigameEntranceKits, minigameEndKits;
    SetPiecePools minigameAltKitEntrances, minigameAltKitExits;
    KitList explicitKitsPool;
    Ref<PathKit> explicitEndKit, initialKit;
    ArtKitWithPath startScenery;
    Ref<Object> preBufferKit;
    int loadedBufferKitIndex = 0;
    bool playsTutorial = false;

    std::vector<int> usedKitIds;
    int kitNum = 0;        ///< The running number of the newest kit.
    int veryEasyKits = 0;  ///< Builds left that use the lowest difficulty.
    bool hasSpawnedTutorial = false;
    bool hasSpawnedTutorialPerk = false;
    int numCharacterKits = -1;  ///< Still to lay; -1 outside a run of them.

    std::vector<int> minigameKitFrequency;
    MinigameType forcedMinigameType = MinigameType::FrenzyRush;
    MinigameType prevMinigame = MinigameType::FrenzyRush;
    std::optional<MinigameType> nextMinigameType;  ///< The set piece being laid.
    int numMinigameKits = 0;                       ///< Its body kits still to lay.
    int currentMinigameIndex = 0;
    int kitsSinceMinigame = 0;
};
