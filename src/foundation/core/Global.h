#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Layer.h"
#include "foundation/core/Enums.h"
#include "foundation/core/LevelInfo.h"

struct ChallengesStat;
class GlobalIcons;
class ItemSettings;
class PassiveSettings;
class PathKitSet;

/// The game's constants, the choices that must survive a scene load, and the settings assets loaded once.
class Global {
public:
    /// Needs the stored settings loaded.
    static void Init();
    /// Puts the costume on, in memory and in the stored settings.
    static void WearCostume(CharacterType character, int costume);

    static constexpr int physicsFrameRate = 60;
    static constexpr float minLoadDist = 481;  ///< Track kept built ahead of the runner.
    static constexpr float laneWidth = 2.5f;
    /// The share of the gap between the drawn and the simulated pose that is closed at each update.
    static constexpr float characterMovementLerpSpeed = 0.95f, characterRotationLerpSpeed = 0.9f;
    static constexpr float globalSpeedMultiplier = 1;
    static constexpr float loadDelayTime = 0.525f;  ///< Seconds from starting a challenge to its scene change.
    static constexpr bool autoTraitDodge = true;
    static constexpr bool slideSwapSystem = false;

    static constexpr LayerMask groundLayerMask{Layer::Default, Layer::Ground, Layer::Environment};
    static constexpr LayerMask obstacleLayerMask{Layer::Obstacle};
    static constexpr Layer groundLayerIndex = Layer::Ground, obstacleLayerIndex = Layer::Obstacle,
                           pickupLayerIndex = Layer::Pickup, shadowLayerIndex = Layer::Shadow,
                           coinLayerIndex = Layer::Coins, pfxLayerIndex = Layer::PFX;

    static constexpr char playerTag[] = "Player", pickupTag[] = "Pickup", obstacleTag[] = "Obstacle";
    static constexpr char matCharacterDiffuse[] = "_D", matCharacterDiffuseShadow[] = "_DShadow";
    static constexpr char sceneNameMenu[] = "MainMenu", sceneNameGame[] = "Game_Endless";
    static constexpr char characterLocation[] = "Prefabs/Characters/";
    static constexpr char itemSettingsPath[] = "Item Settings", chestSettingsPath[] = "Chest Settings",
                          globalIconsPath[] = "Global Icons", passiveSettingsPath[] = "Passive Settings";
    static constexpr char prefsHapticsEnabled[] = "hapticsEnabled";
    static constexpr char leaderboardId[] = "wildtrail.best_run";

    static inline LevelInfo CurrentLevelInfo;
    static inline Ref<PathKitSet> DebugKitSet;                     ///< When present, replaces the level's kit set.
    static inline ChallengesStat* CurrentChallengeInfo = nullptr;  ///< A row of the challenge table.
    static inline bool ChallengeMode = false;
    static inline CharacterType startingCharacter = CharacterType::Dravik;
    /// Environments with a number above this one are coming soon.
    static inline KitArea progressLock = KitArea::JungleAlt;
    static inline std::array<int, characterCount> costumes{};  ///< The costume that each character wears.
    /// The boost levels of each character's worn costume.
    static inline std::vector<std::vector<int>> currentCostumeLevels{characterCount, {0, 0, 0, 0}};
    static inline bool dontShowAds = false;

    static inline Ref<GlobalIcons> icons;
    static inline Ref<PassiveSettings> passiveSettings;
    static inline Ref<ItemSettings> itemSettings;
};
