#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "foundation/core/Enums.h"
#include "track/kits/KitReferences.h"

/// A kit that the track builder may draw, and how readily.
struct PathKitWithDifficulty {
    static void Describe(Schema<PathKitWithDifficulty>& schema);

    PathKitWithPath kit;
    bool guaranteeSpawn = false;  ///< Each pool of a listed difficulty gets one instance, and it is never drawn.
    std::vector<Difficulty> difficulties;
    std::array<int, 8> relativeProbability{1, 1, 1, 1, 1, 1, 1, 1};  ///< By `KitArea`.

    int modifiableRelativeProbability = 0;
    int id = 0;
};

/// One step of a fixed track.
struct ExplicitKit {
    static void Describe(Schema<ExplicitKit>& schema);

    PathKitWithPath kit;
    int okitIndex = 0;                     ///< The obstacle kit to lay, counted from 1; 0 leaves the choice open.
    std::vector<int> nextKitIndices = {};  ///< The step joined at each exit.
};

/// A level's catalogue of kits.
class PathKitSet final : public Component {
public:
    /// The kits of one set piece.
    struct SetPieceKits {
        std::vector<PathKitWithPath>& entrances;
        std::vector<PathKitWithDifficulty>& bodies;
        std::vector<PathKitWithPath>& exits;
        // Pooled, but never chosen. The stampede has none.
        std::vector<PathKitWithPath>* altEntrances = nullptr;
        std::vector<PathKitWithPath>* altExits = nullptr;
    };

    static void Describe(Schema<PathKitSet>& schema);

    /// Raises an error for the main game mode.
    SetPieceKits KitsOf(MinigameType setPiece);

    bool tutorialInputLock = false;
    std::vector<PathKitWithPath> startBufferKits;
    PathKitWithPath tutorialKit;
    ArtKitWithPath tutorialFTUEKit;             ///< Replaces the scenery behind the start for a new player.
    std::vector<ArtKitWithPath> preBufferKits;  ///< The scenery behind the start; this and the next two by `KitArea`.
    std::vector<float> preBufferKitLengths;
    std::vector<float> preBufferKitHeightOffsets;
    std::vector<PathKitWithDifficulty> genericKits;
    int numberOfVeryEasyKits = 0;

    bool useExplicitOrder = false;
    std::vector<ExplicitKit> explicitKits;
    PathKitWithPath endKit;

    MinigameType forceMinigameType = MinigameType::FrenzyRush;  ///< The main mode stands for any set piece.
    bool useExplicitWaterfallOrder = false;
    std::vector<PathKitWithDifficulty> stampedeEscapeKits, downhillRaftingKits, cliffClimbKits;
    std::vector<PathKitWithPath> stampedeEscapeEntranceKits, downhillRaftingEntranceKits, cliffClimbEntranceKits;
    std::vector<PathKitWithPath> stampedeEscapeExitKits, downhillRaftingExitKits, cliffClimbExitKits;
    std::vector<PathKitWithPath> downhillRaftingAltKitEntrance, cliffClimbAltKitEntrance;
    std::vector<PathKitWithPath> downhillRaftingAltKitExit, cliffClimbAltKitExit;

    std::string normalMusic = "Music_Gameplay";
    std::string climbMusic = "Music_Minigame_Lp";
    std::string waterfallMusic = "Music_Minigame_Lp";
    std::string stampedeMusic = "Music_Minigame_Lp";
};
