#pragma once

#include "engine/core/NamedEnum.h"

// Members are stored, looked up and reported by name, and some by value: never rename or reorder them.

// The runner

/// The playable characters, in the order they are freed.
NAMED_ENUM(CharacterType, Dravik, Zenna, Tobbel, Ilvane);

NAMED_ENUM(CharacterState, Running, JumpAttacking, Dead, Floating, Stopped);

NAMED_ENUM(LaneState, Default, ChangingLeft, ChangingRight);

NAMED_ENUM(InvincibilityState, NotInvincible, FlashOn, FlashOff, NoFlash);

NAMED_ENUM(DodgeType, Invincibility, TraitDodge);

NAMED_ENUM(DeathAnims, Wall, Enemy, Air, Fall, Minigame, Trip);

NAMED_ENUM(GestureTypes, None, SwipeUp, SwipeLeft, SwipeRight, SwipeDown, Tap);

/// Obstacles list the attacks that defeat them.
NAMED_ENUM(AttackType, Up, Down, LeftRight, AttackDownward, CancelledAttack, Vehicle);

/// The four characters' perks, then the boosters met in a run.
NAMED_ENUM(AbilityType, Boomerang, Nunchucks, Riding, Geometry, DoubleCoins, Magnet, Shield, Vehicle);

/// Vehicles.
NAMED_ENUM(CharacterPowerupItem, Car, Bike, NotACar);

// The track

/// Environments are numbered from 1; the area of environment n is n - 1.
NAMED_ENUM(KitArea, Jungle, City, Desert, Snow, JungleAlt, CityAlt, DesertAlt, SnowAlt);

NAMED_ENUM(Lane, Centre, Left, Right);

NAMED_ENUM(WaypointDirection, Forward, Left, Right, Backward, Up, Down);

NAMED_ENUM(WaypointType, Normal);

/// The character a kit is reserved for: CharacterType + 1.
NAMED_ENUM(KitCharacterExclusivity, None, Dravik, Zenna, Tobbel, Ilvane);

NAMED_ENUM(FootSurfaceTypes, Generic, Wood, Metal);

NAMED_ENUM(PickupType, Health, Boost, Coin, Gem, VehiclePart, Boomerang, Geometry, Objective, SpeedBoost, Shield,
           Magnet, DoubleCoins, Nunchaku, AnimalRide, Score, Ring);

/// The pooled effects.
NAMED_ENUM(FxTypes, None, SmokePuff, CollectRing, EnemyDeath, EnemyImpact, EnemyGroundSpawn, EnemyAirSpawn,
           BoomerangImpact, CoinPickup, __UNUSED__3, IlvanneBoost, LargeCoinPickup, ObstacleImpact, WaterSplash,
           MountingSmokePuff, LargeCoinPickupMiniCoins, ObstacleBreak, CarRidingSmokePuff, GenericExplosion, Jump,
           EnemyImpactLeft, EnemyImpactRight, LaneChangeLeft, LaneChangeRight, EnemyRocket, EnemyImpactSlide,
           EnemyImpactUp, EnemyImpactJumpLeft, EnemyImpactJumpRight, Stun, ExplosionTNT, ShieldBreak, GemCollection,
           CliffClimbGrab, CliffClimbEntrance, ScorbPickup, SignImpact, Desert_Eruption, SpecialistDeath,
           Desert_SnappingRock);

// A run

/// The game modes: the main run and the three set pieces.
NAMED_ENUM(MinigameType, FrenzyRush, StampedeEscape, DownhillRafting, CliffCimb);

NAMED_ENUM(Difficulty, VeryEasy, Easy, Medium, Hard, VeryHard, Unwinnable);

/// The actions that the score-values table rewards.
NAMED_ENUM(ScoreTypes, KillLightEnemy, HitEnemy, KillHeavyEnemy, KillFlyingEnemy, KillGreedyEnemy, SideAttack,
           SlideAttack, JumpAttack, SlideUnderObstacle, JumpOverObstacle, ScorePerSecond, NearMiss, ObjectiveComplete,
           KillRangedEnemy, DestroyObstacle, PerkActivated, CarActivated, BoostActivated, ScorePickup,
           RingPassedThrough);

NAMED_ENUM(LevelEndReason, Crash, OutOfTime, CompletedObjective, EndOfTrack);

NAMED_ENUM(ChallengeType, Endless, TimeTrial, ScoreAttack);

// Progression

/// Ad is a price paid by watching a video, never a balance.
NAMED_ENUM(Currency, Coin, Gem, Berry, DoubleToken, MagnetToken, ShieldToken, CarToken, Ad);

/// Chest rarities.
NAMED_ENUM(Rarity, Free, Special, Legendary);

NAMED_ENUM(ValuePackValue, Small, Mid, Large);

/// The objectives of run missions.
NAMED_ENUM(MileStone, DefeatLightEnemies, DefeatHeavyEnemies, DefeatRangedEnemies, DefeatSpecialistEnemies,
           DefeatFlyingEnemies, SlideUnderObstacles, JumpOverObstacles, NearMissObstacles, PickupDravik, PickupZenna,
           PickupTobbel, PickupIlvane, PickupMagnet, PickupShield, PickupDoubleCoin, CollectCurrency);

NAMED_ENUM(DailyObjective, DefeatEnemies, SlideUnderObstacles, NearMissObstacles, ReachCombo, ReachScore,
           CollectCurrency, RideAnimals, BoomerangEnemies, GeometryBoost);

NAMED_ENUM(Achievements, ReachMultiplier, CollectCoins, UpgradePerks, UpgradeCostumes, CompleteMissions,
           CollectBoosters, DefeatEnemies, CollectVehicle, DravikAbility, ZennaAbility, TobbelAbility, IlvaneAbility,
           OpenChests);

/// The steps of the menu tutorial.
NAMED_ENUM(MenuFTUEType, FirstRunPlay, ChestMenuEntry, Chests, Chests02, OpenMap, UpgradeMap, CloseMap, Perk1, Perk,
           Perk3, CostumeUpgrade1, CostumeUpgrade, SecondRunPlay, ChestUnlockButton, ChestOpenButton, ChestPress,
           CollectGold, CollectBerries, CollectMagnetTokens, Challenges);

/// The steps of the in-run tutorial.
NAMED_ENUM(FTUEType, Jump, Slide, LaneChange_Left, LaneChange_Right, SlideAttack, SideAttack, GoGoGo, ForcedChest,
           GiveUp, MoveToScoreScreen, TapChestButton, ForcedCharacter, JumpPlatform, LaneChange_Right_Air);

// Interface

/// The screens. The unused members keep the values of the later ones in place.
NAMED_ENUM(PanelID, None = -1, RewardUnlock, HUD, Pause, GameFTUE, LoadingWithTips, WhatsNew, WhatsNewMultiple,
           TransitionManager, __Unused5__, EOR, __Unused6__, __Unused7__, __Unused8__, __Unused9__, __Unused10__,
           __Unused11__, Pregame, Continue, __Unused12__, __Unused13__, __Unused14__, __Unused15__, __Unused16__,
           MainMenu, MultiplierDetails, Currency_Menu, __Unused17__, FullScreenEffects, CharacterCostume,
           SpinningAnimator, Popups, Splash, Loading, Ad, MenuFTUE, CharacterStrength, Landing, Debug, Transition,
           Store, Challenges, Achievements, Settings, Upgrade, Chests, Leaderboards, Characters, CityUnlock, EORReward,
           EORMission, OVIK, AgeGate, DailyRewards, EORChallenge, ChallengeComplete, ComingSoon);

/// The moments at which an interstitial ad may be asked for.
NAMED_ENUM(InterstitialLocation, SessionStart, PreLevel, SceneTransitions, PostLevel, ReplayLevel, Retry, Fail,
           AchievementWon, BackToMainMenu, GenericLocation, InScene, Empty);

constexpr int characterCount = 4;

/// A price or a reward.
struct CurrencyAndCost {
    Currency currencyType = Currency::Coin;
    int cost = 0;

    bool operator==(const CurrencyAndCost&) const = default;
};
