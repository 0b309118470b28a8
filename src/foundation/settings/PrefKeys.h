/*
 * Names the saved values that `PlayerPrefsManager` caches and writes, in four enums that keep
 * whole numbers, texts and floats apart. The enum passed picks the overload, and with it how the
 * key is built: the first two use the member's name alone, the other two add a suffix given at run
 * time. Since the name is the key, uneven spellings such as `TobbetLvl` beside
 * `TobbelChallengeReached` are part of the saved format. `HasBoughtIAP` can stand in two enums
 * without a clash, because the second is stored with its suffix.
 */
#pragma once

#include "engine/core/NamedEnum.h"

// A member's name is its key in players' saved games: never rename one.

/// Per-character keys are in CharacterType order and the tutorial keys in MenuFTUEType order.
NAMED_ENUM(PlayerPrefInts, DravikLvl, ZennaLvl, TobbetLvl, IlvaneLvl, DravikCostume, ZennaCostume, TobbetCostume,
           IlvaneCostume, DailyRewardsDaysClaimed, SoundOn, MusicOn, LevelReached, CurrentLevel, CompletedMissions,
           CurrentCharacter, CharactersUnlocked, DailyMissionProgress, DailyMissionGoalTier, VehiclePickupsCollected,
           HighScore, DravikChallengeReached, ZennaChallengeReached, TobbelChallengeReached, IlvaneChallengeReached,
           HasBoughtIAP, HasRestoredIAPs, DailyBought, CurrentDailyBundle, HasSeenStampede, HasSeenCliffClimb,
           HasSeenWallFall, FTUEReadyToSeeCharactersScreen, FTUEReadyToSeeChallengeScreen, Coins, Gems, Berrys,
           DoubleCoinTokens, MagnetTokens, ShieldTokens, CarTokens, LowEndDevice, HasBoughtFPP, HasSeenZenna,
           HasSeenIntroAnim, PrefsAcceptedLocalNotifications, UnlockEnvironmentOnUpdate, EverySecondLaunch,
           UnlockedChallengeMode, UnlockingChallengeInFTUE, HasSeenWhatsNew, MenuFTUE_FirstRunPlay,
           MenuFTUE_ChestMenuEntry, MenuFTUE_Chests, MenuFTUE_Chests02, MenuFTUE_OpenMap, MenuFTUE_UpgradeMap,
           MenuFTUE_CloseMap, MenuFTUE_Perk1, MenuFTUE_Perk, MenuFTUE_Perk3, MenuFTUE_CostumeUpgrade1,
           MenuFTUE_CostumeUpgrade, MenuFTUE_SecondRunPlay, MenuFTUE_ChestUnlockButton, MenuFTUE_ChestOpenButton,
           MenuFTUE_ChestPress, MenuFTUE_CollectGold, MenuFTUE_CollectBerries, MenuFTUE_CollectMagnetTokens,
           MenuFTUE_Challenges, BoughtMission);

// The explicit number leaves a gap: counted from 0, `SnowAltUpgrades` is 25, so 26 belongs to no
// member and `LevelsUnlocked` is 27. Code that walks the values by number must allow for it, and a
// member added after `SnowAltUpgrades` without a number would take 26.
NAMED_ENUM(PlayerPrefStrings, DravikOwnedCostumes, ZennaOwnedCostumes, TobbetOwnedCostumes, IlvaneOwnedCostumes,
           JungleUpgrades, CityUpgrades, DesertUpgrades, SnowUpgrades, DailyRewardsCurrentDays,
           DailyRewardLastClaimTime, CurrentDaily, LastDailyMissionDate, ChestSlots, ChestOpenStartTime,
           FreeChestStartTime, DravikCostumeLevels, ZennaCostumesLevels, TobbetCostumesLevels, IlvaneCostumesLevels,
           StoreLastDay, ChallengeHighScores, fppLastDay, JungleAltUpgrades, CityAltUpgrades, DesertAltUpgrades,
           SnowAltUpgrades, LevelsUnlocked = 27);

/// Stored as "<member>_<suffix>".
NAMED_ENUM(PlayerPrefIntsWithStringKeys, AchievementsCurrentUnlocked, AchievementsProgress, ChallengeWaitTimeStart,
           ChallengeLastWaitSkipped, ChallengeLastWaitSkippedCurrency, ChallengeAttempts, ChallengeIsWaiting,
           ChallengeHasSeen, ChallengeReadyToSendEvent, ChallengeHasSendMissionAvailable, ChallengeHasFinished,
           WhatsNew_Seen, HasBoughtIAP);

/// Stored as "<member>_<suffix>".
NAMED_ENUM(PlayerPrefFloatsWithStringKeys, ChallengeBestScore);
