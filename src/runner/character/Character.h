#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"
#include "foundation/core/Enums.h"
#include "foundation/localisation/LocIDs.h"
#include "runner/run/CharacterScoring.h"

class Boomerang;
class BoxCollider;
class CharacterAnim;
class CharacterCostume;
class CharacterFX;
class CostumeItem;
class DropShadow;
class Material;
class Obstacle;
class PathKit;
class PlayerCanAttackTrigger;
class SavedAnimCurve;
class VehicleManager;
class Waypoint;
enum class VehicleSounds;
struct SplinePosition;

/// The runner. It moves in fixed steps along the lane graph; its art is a separate object that follows each frame.
/// Each section below has a source file of its own.
class Character final : public Component {
public:
    static inline Ref<Character> playerInstance;

    static void Describe(Schema<Character>& schema);

    // ---- Life cycle and looks ----

    CharacterType characterName = CharacterType::Dravik;
    CharacterState currentState = CharacterState::Stopped;
    Ref<CharacterAnim> anim;
    Ref<CharacterFX> fx;
    Ref<CharacterCostume> costumeCont;
    Ref<BoxCollider> charactersCollider;
    Ref<Object> artContainer;
    Ref<Object> climbCoinCollectFXTransform;
    Ref<Material> masterMaterial;  ///< The costume's shared body material.
    Vec3 oldArtPosition;
    static inline FootSurfaceTypes currentGroundType = FootSurfaceTypes::Generic;

    void SetCurrentState(CharacterState state) { currentState = state; }
    void SetStunned(bool stunned);
    void AddCostume(Ref<CostumeItem> costume);
    void RemoveCostume(Ref<CostumeItem> costume);
    void SetUsingTempMesh(bool temp);
    void ActivateFresnel(Color colour);
    void DeactivateFresnel();
    void OnRootMotion(Vec3 positionDelta, Quat rotationDelta);
    void SetDropShadowAnimationTracking(bool tracking);
    bool StanceIsLeft() const;
    // `chance` is a percentage.
    static void PlayExertAudio(int chance, CharacterType character);
    static void PlayLandAudio(int chance, CharacterType character);
    static void PlayDeathAudio(int chance, CharacterType character);

    // ---- Running ----

    static inline float distanceRun = 0;
    static inline float difficultySpeedMultiplier = 1;
    static inline float nodeSpeed = 1;
    static inline Vec2 nodeForwardsDir;  ///< The heading on the ground plane, as (x, z).
    static inline bool immuneToSpeedChanges = false;

    Ref<Waypoint> previousNode;
    Ref<Waypoint> nextNode;
    Ref<PathKit> currentPathKit;
    Vec3 groundPos;            ///< Where the feet are.
    Vec3 camPosition;          ///< What the chase camera follows.
    float currentSpeed = 0;    ///< Before the difficulty, node, pad and mount factors.
    float lastFrameSpeed = 0;  ///< The length of the last fixed step.
    float yVelocity = 0;       ///< Height gained in one fixed step; exactly 0 on the ground.
    float stampedeRunSpeed = 12;
    float mountedSpeedMultiplier = 1.1f;

    /// How far along the track the runner has got since the last fixed step. What is drawn adds it, so that it moves
    /// evenly when frames and steps do not keep time.
    Vec3 SinceLastStep() const;
    void SetNextWaypoint(Ref<Waypoint> node);
    void HitNonFatalObstacle(float speedMultiplier, float nonFatalDuration);
    void GetSpeedPickup(float speedMult, float pickupDuration);
    void ForceSpeedChange(float speed) { currentSpeed = speed; }
    void ForceSpeedChangeMulitplier(float factor) { currentSpeed *= factor; }
    void UpdateSliding();
    void UpdateCamTarget(Vec3 point);
    /// Starts the camera's sideways follow afresh from where the runner stands, towards the same lane as before.
    void RestartCamTarget();
    void ForceCameraAlign();

    // ---- Lane changes, jumps and slides ----

    LaneState laneState = LaneState::Default;
    bool isOnGround = false;
    bool isSliding = false;

    bool CheckLaneChangeIsValid(Ref<Waypoint> node) const;
    /// False when the change is refused.
    bool ChangeLane(Ref<Waypoint> newNode, LaneState newDir, bool cancellable);
    void CancelLaneChange();
    void ResetLaneState();
    void StopDoubleSwitch();
    void Jump();
    void Slide();
    void StopSliding(bool onlyStopAnim);
    void SetIsOnGround(bool onGround);
    /// Forgets the swipe that waits to be acted on.
    void ConsumeGesture();

    // ---- Attacks and scoring ----

    static inline int currentScore = 0;
    static inline int currentCombo = 1;
    static inline int highestComboThisGame = 1;

    std::optional<CharacterScoring> scoring;
    std::optional<AttackType> attackType;
    Ref<Obstacle> attackTarget;
    bool upAttackReady = false;
    std::vector<Ref<PlayerCanAttackTrigger>> enteredAttackTriggers;
    std::array<bool, 6> validAttacks{};  ///< By `AttackType`.
    float enemyKnockbackSpeed = 200;
    float enemyKnockbackHeight = 0.2f;
    float enemyDeathLaunchSpeed = 50;
    float enemyDeathLaunchHeight = 0.2f;

    void OnEnterAttackTrigger(Ref<PlayerCanAttackTrigger> trigger);
    void OnExitAttackTrigger(Ref<PlayerCanAttackTrigger> trigger);
    bool AttemptAttack(AttackType type);
    void Attack(AttackType type, Ref<Obstacle> target);
    void EndAttack(bool cancelled);
    void OnEnemyHit(Ref<Obstacle> enemy);
    void UpperCut();
    float GetRealDistanceToTarget(bool ignoreY) const;

    void BeginScoring();
    /// The score rises from `source`, or from the runner when there is none.
    void AwardAction(ScoreTypes type, Ref<Object> source = {});
    void StartAwardNearMiss(Ref<Obstacle> obstacle);
    void OnSlideUnderObstacle();
    static void AddToScore(int score);
    static void IncrementCombo(LocIDs reason);
    static void LoseCombo();
    static void ResetComboTimer();

    // ---- Boosters and invincibility ----

    static inline bool hasShield = false;
    static inline bool hasMagnet = false;
    static inline bool hasDoubleCoins = false;
    static inline bool isInShieldBreakSlowmo = false;
    static inline InvincibilityState invincibility = InvincibilityState::NotInvincible;

    void AddShield();
    void AddMagnet();
    void AddDoubleCoins();
    void BreakShield(bool timeExpired);
    void LoseMagnet();
    void LoseDoubleCoins();
    void PauseAbilityTimers();
    void ResumeAbilityTimers();
    static bool IsInvincible() { return invincibility != InvincibilityState::NotInvincible; }
    /// Replaces the running invincibility, even a longer one.
    void SetInvincible(float duration, InvincibilityState state);
    bool InvincibilityDodge(DodgeType type);
    bool InvincibilityDodge(LaneState direction, DodgeType type);

    // ---- Perks ----

    static inline bool hasBoomerang = false;
    static inline bool hasNunchaku = false;
    static inline bool ridingAnimal = false;
    static inline bool hasGeometry = false;
    static inline bool isGeometryBoosting = false;

    int currentLevel = 1;
    std::vector<float> abilityBuffs;  ///< The costume's boost levels, by `AbilityType`.
    bool isPlayingPerkIntro = false;

    static bool HasAnyPerk() { return hasBoomerang || hasNunchaku || ridingAnimal || hasGeometry; }
    /// The entry of a list that has one for each perk level.
    template <class T>
    T ForLevel(const std::vector<T>& values) const {
        return At(values, LevelIndex());
    }
    void UpdateAbilityValues();
    void ActivateAbility();
    void EndPerks();
    void TriggerPerkActivated();
    void OnPerkTriggerAnimComplete();

    void PickUpBoomerang();
    void EndBoomerang();
    void RemoveBoomerang();
    bool HasBoomerang() const { return bool(boomerang); }

    void ActivateNunchaku();
    void DeactivateNunchaku();
    void ActivateZennaPerkKillbox();

    void GetAnimalPickup();
    void RideAnimal(Ref<Obstacle> animal);
    void FallOffAnimal();

    void ActivateGeometry();
    void DeactivateGeometry();
    void ToggleBoostPads(bool on);
    void EnterBoostArea(Ref<SavedAnimCurve> heightCurve);
    void ExitBoostArea(bool forceExit);
    void StopGeometryBoosting();
    void GeometryBoostPad();
    void BoostPadActivate();

    // ---- Vehicles and speed pads ----

    /// The speed or slow pad that still acts on the runner.
    struct SpeedPad {
        std::optional<Curve> speedPadIntroMultiplier;  ///< While on the pad.
        std::optional<Curve> speedPadMultiplier;       ///< After leaving it.
        float speedPadStartTime = 0;
        float speedPadIntroStartTime = 0;
        float speedPadInitialMultiplier = 1;
        float currentSpeedPadNormalizedSpeedChange = 0;  ///< 1 at the pad's full effect, 0 at none.
        bool hasLeftSpeedPad = false;
        bool lastSpeedPadWasSpeed = false;
    };

    Ref<VehicleManager> vehicleManager;
    bool isInPowerup = false;  ///< In the car or on the bike.
    int vehiclePartsCollected = 0;
    int partsForVehicle = 5;
    SpeedPad pad;

    void PickUpVehiclePart();
    bool IsOnePartOffVehicle() const { return partsForVehicle - vehiclePartsCollected == 1; }
    void PickupPowerupItem();
    void GetOnBike(bool start);
    void EndPowerupItem(float invincibilityTime);
    void VehicleJumpRamp(float jumpHeight, Ref<SavedAnimCurve> roll, Ref<SavedAnimCurve> pitch);
    void TouchSpeedPad(Ref<SavedAnimCurve> introCurve, Ref<SavedAnimCurve> speedCurve);
    void LeaveSpeedPad();
    void ToggleSpeedBoostAnimation(bool on);
    void TriggerFlinchAnimation();

    // ---- Set pieces ----

    static inline bool transitioning = false;
    static inline MinigameType minigameToTransitionTo = MinigameType::FrenzyRush;

    bool isClimbing = false;
    bool isFalling = false;

    void OnMinigameTransitionStarted(MinigameType target);
    void OnMinigameTransitionComplete();
    void SetClimbing(bool startingClimb);
    void ShowCliffShadow(bool show);
    void StartFalling(bool start);
    void ToggleWaterfallFX(bool on);
    Sequence DelayedEnableWaterfallFX();

    // ---- Death and revive ----

    bool isWaitingToDie = false;  ///< Hit in the air during a challenge; it dies on landing.
    bool godMode = false;

    void Die(Ref<Obstacle> killer = {}, std::optional<DeathAnims> deathAnimOverride = {});
    void DieFromVineFail();
    void Revive();
    static bool RespawnCheckIfLineHitsObstacles(Vec3 start, Vec3 direction, float length, Ref<Waypoint>& continueNode);
    void StopAtEOR();
    void TriggerChallengeFailAnimation();

private:
    // ---- Life cycle and looks ----

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnWorldShifted(Vec3 offset) override;
    void ResetRunFlags();
    void ReadTuningTable();
    void CreateCompanions();
    void PlaceAtStart();
    void WearCostume();
    void SmoothArt();
    void ShowWeapon(bool show);
    Sequence DelayCollider();

    bool isPlayer = true;
    Ref<Object> meshContainer;
    Ref<Object> tempMeshContainer;
    Ref<Object> stunObj;
    Ref<DropShadow> shadow;
    Ref<Material> characterMaterial;
    Vec3 colliderBounds;
    Quat oldArtRotation;
    bool isStunned = false;
    float lastStunTime = 0;
    float stunTime = 4;

    // ---- Running ----

    /// Whether a step along the lanes measures and moves in height too.
    enum class Stepping { Flat, FlatKeepingHeight, Spatial };

    struct CameraFollow {
        float camFallTime = 0;
        float jumpStartHeight = 0;
        float timeSinceLaneChange = 0;
        float prevCamXPosition = 0;
        float laneXOffset = 0;  ///< From the runner's lane to where the camera settles.
        bool hasTriggeredCamDown = false;
        bool firstOffsetCalcCompleted = false;
    };

    void OnFixedStep() override;
    void UpdateTimedAbilities();
    void UpdatePosition();
    void UpdateRunPosition();
    void UpdateInAir(float groundHeight, float gravityStep);
    void UpdateOnGround(float groundHeight, float gravityStep);
    void Land(float groundHeight);
    void UpdateClimbPosition();
    void UpdateFallingPosition();
    void UpdateFloating();
    float StepLength();
    Vec3 MoveAlongSpline(Stepping stepping);
    SplinePosition PointAhead(Vec3 moveDir, float minDistance, bool useY);
    void ApplyDefaultTransformChanges(bool forceUpright, bool skipRotation);
    void FollowDifficultySpeed();
    Sequence BlendDifficultySpeed(float target);
    void EnterKitOfPreviousNode();
    float TargetSpeed() const;
    void UpdateSpeed();
    void FollowHeightWithCamera(float height);
    void AimCameraAtLane(const Waypoint& to);

    float baseRunSpeed = 15;
    float jumpAttackSpeed = 20;
    float slidingSpeed = 8;
    float climbSpeed = 10;
    float speedChangeLerpSpeed = 0.1f;
    float nodeSpeedChangeMultiplier = 0.25f;
    float difficultySpeedLerpDuration = 1;
    float rotateTowardSpeed = 15;
    float downwardSlopeThreshold = 0.3f;
    float climbingWallOfset = -1.25f;
    float camVerticalLerpSpeed = 0.05f;

    float currentLerpPos = 0;  ///< Progress between the two nodes of the point that the runner heads for.
    Vec3 oldPoint;
    Vec3 stride;  ///< Along the track, in the last fixed step.
    double strideTime = 0;
    Vec3 oldForward = Axis::forward;
    Vec3 upDir = Axis::up;
    float speedPickupMultiplier = 1.5f;
    float speedPickupEndTime = 0;
    float lastNonFatalHitTime = 0;  ///< The speed stays as it is until then.
    float speedBoostImmunityTimer = 0;
    bool boosting = false;  ///< The speed jumps to its target without easing.
    SequenceHandle difficultyBlend;
    float difficultyBlendTarget = 0;
    CameraFollow follow;

    // ---- Lane changes, jumps and slides ----

    void ReadGesture();
    void ActOnGesture();
    void SwipeSideways(LaneState direction);
    bool CanTakeOff() const;
    bool CanSlide() const;
    void UpdateSlideTimers();
    void EndSlideAttack();
    void PresentLaneChange(LaneState direction);
    void TakeOff(float speed);
    static Ref<Waypoint> Beside(const Waypoint& node, LaneState direction);
    static LaneState Opposite(LaneState direction);

    float bufferInputRemainDuration = 0.2f;
    Curve laneChangeCurve;
    float laneChangeStepHeight = 0.25f;
    float laneChangeUnderLaneCheckDistance = 0.1f;
    float baseJumpHeight = 1;  ///< Height gained in the first fixed step.
    float fallGravity = -3;
    float gravityMultiplierOnSlide = 4;
    float jumpTimeAllowance = 0.08f;
    float jumpCooldown = 0.05f;
    float slidingTime = 1;
    float slidingDamagingTime = 0.7f;
    float stampedeJumpMultiplier = 0.5f;
    float stampedeJumpGravity = -2;

    GestureTypes currentGesture = GestureTypes::None;
    float bufferedGestureTime = 0;
    Ref<Waypoint> lastLanePreviousNode;
    Ref<Waypoint> lastLaneNextNode;
    bool isInNoCancelLaneChange = false;
    float lastLaneChangeTime = -1;
    float lastLaneChangeDuration = 0;
    float airTime = 0;
    float lastOnGroundTime = -1;
    float jumpCooldownTime = 0;
    bool isInJumpFirstFrame = false;
    float slideStartTime = 0;

    // ---- Attacks and scoring ----

    void RefreshValidAttacks();
    bool HasLostTarget() const;
    bool CanTarget(AttackType type, const Obstacle& enemy) const;
    void TimeLaneChangeToTarget();
    void AttackUpwards();
    void UpdateAttack();
    void UpdateSideAttack();
    void PlayCloseSideAttack();
    void AddScoreForTime();
    void ShowAward(ScoreTypes type, int value, Ref<Object> source);

    static inline float lastComboIncreaseTime = 0;

    Curve attackLaneChangeCurve;
    float distanceForAttackToLand = 1;
    float distanceToPlayAttackAnim = 2;
    float airAttackBounceHeight = 0.32f;
    float airAttackBounceDelay = 0.2f;
    float postCancelAttackDamageDuration = 0.5f;
    float upAttackJumpMultiplier = 1.2f;
    float upperCutMaxRange = 2;
    float nearMissWaitTime = 0.1f;
    float nearMissSlideDuration = 0.15f;

    LaneState attackLaneState = LaneState::Default;
    float attackLaneChangeSpeedMultiplier = 1;
    float attackCancelTime = 0;
    bool playingCloseSideAttackAnim = false;
    float floatingEndTime = 0;
    float scorePerSecond = 0;
    float timeScoreRemainder = 0;
    SequenceHandle pendingNearMiss;

    // ---- Boosters and invincibility ----

    struct BoosterClock {
        float duration = 0;
        float collectTime = -1000;
        float pausedAbilityTime = 0;  ///< How long it had run when a set piece's entrance stopped it.
    };

    void StartBooster(AbilityType ability, BoosterClock& clock);
    void EndBooster(AbilityType ability);
    static bool RunBoosterClock(AbilityType ability, const BoosterClock& clock);
    static bool RunClock(AbilityType ability, float endTime, float progress);
    void UpdateBoosters();
    void UpdateShieldBreakSlowmo();
    void UpdateInvincibility();
    void ShowModel(bool show);
    bool IsClearAbove(const Waypoint& node, float zOffset) const;
    static void ShowOnHud(AbilityType ability, bool shown);

    float postShieldBreakInvincibilityDuration = 0;
    Ref<SavedAnimCurve> postShieldBreakTimescale;
    float continueInvincibilityDuration = 2;
    float continueInvincibilityOnFlashDuration = 0.3f;
    float continueInvincibilityOffFlashDuration = 0.1f;

    BoosterClock shield, magnet, doubleCoins;
    Ref<Object> spawnedMagnetCollider;
    float lastShieldBreakTime = 0;  ///< Real time.
    float invincibilityEndTime = -1;
    float nextInvicibleFlashTime = -1;

    // ---- Perks ----

    struct Nunchaku {
        float nunchakuLength = 0;
        float nunchakuEndTime = 0;
        int currentZennaKickIndex = 0;
        Vec3 zennaKillboxDefaultLocalPos;
        Vec3 zennaKillboxHalfExtents;
        SequenceHandle kicks;
    };

    struct Ride {
        float rideLength = 0;
        float rideEndTime = 0;
        Ref<Obstacle> mountedObs;
    };

    struct Geometry {
        float geometryTimeout = 0;
        float geometryEndtime = 0;
        float geometryCoinTimer = 0;
        bool leftSpawn = false;
        int boostsEntered = 0;
        std::optional<float> boostExit;  ///< When the boost ends, once the last lane has been left.
        SequenceHandle heightSequence;   ///< While it runs, it alone sets the runner's height.
    };

    int LevelIndex() const;
    void UpdatePerks();
    void DetachKillBoxes();
    Sequence Kick();
    Sequence RunKillBox(int index);
    void MountNewAnimal();
    void UpdateBoostLane();
    Sequence FollowHeightCurve(Ref<SavedAnimCurve> heightCurve);

    std::vector<float> rideTimes;
    std::vector<float> geometryTimes;
    std::vector<int> zennaNumberOfKicks;
    std::vector<Ref<Object>> zennaPerkKillBoxes;
    float zennaKickDistance = 0;
    float zennaKickProjectileDuration = 0;
    float zennaTimeBetweenKicks = 1;
    float zennaTimeBeforeInitialKick = 0.5f;
    float geometryCoinFreq = 0.5f;
    int coinsForBoost = 10;
    float boostTime = 1;
    float level5BoostSpeedMultiplier = 1.5f;
    float boostPadSpeedMultiplier = 1.5f;
    Vec3 coinSpawnPosL{0.5f, 2, 0};
    Vec3 coinSpawnPosR{-0.5f, 2, 0};
    float boostExitCountdown = 0.1f;

    Ref<Boomerang> boomerang;
    Nunchaku nunchaku;
    Ride ride;
    Geometry geometry;

    // ---- Vehicles and speed pads ----

    struct VehicleJump {
        Ref<SavedAnimCurve> vehicleJumpRollRotation;
        Ref<SavedAnimCurve> vehicleJumpPitchRotation;
        Quat vehicleJumpRotation;
        float vehicleJumpStartTime = -1;
        bool vehicleJumpRollDirection = false;
    };

    void Board(CharacterPowerupItem vehicle);
    void LeapIntoVehicle();
    Sequence IdleBikeAfterIntro();
    void UpdateVehicleJumpRotation();
    float SpeedPadFactor();
    void PresentSpeedPad();
    void PresentSlowPad();
    void SwitchEngineSound(VehicleSounds from, VehicleSounds to);

    static inline float lastSpeedPadTime = 0;

    float maxTimeBetweenSpeedPadsForAudioPitch = 3;
    std::string speedPadSound = "SFX_Speedpad_SpeedUp";

    VehicleJump ramp;
    bool speedBoostAnimActive = false;

    // ---- Set pieces ----

    Sequence TransitionWindow();
    Sequence LockRotationWhileClimbing(Quat rotation);

    Ref<Object> cliffShadow;
    float waterfallFXStartDelay = 0;

    SequenceHandle transitionWindow;
    Vec3 lastFallEulers;
    float totalFallTime = 0;

    // ---- Death and revive ----

    bool CanDie() const;
    void LoseWhatDeathTakes();
    void PresentDeath(std::optional<DeathAnims> deathAnimOverride);
    Sequence DieOnLanding();
    void UpdateDeathSlide();
    Sequence RestartMusic();
    void ChooseRestartNodes();
    Ref<Waypoint> ContinueNodeOfKit() const;
    Ref<Waypoint> LaneWithPathAhead() const;
    static Ref<Waypoint> FirstSafeNode(Ref<Waypoint> node, float distance, float height);
    void AdvanceNodes(int count);
    void PlaceOnNodes();
    void ResumeModeAnimation();
    void ClearKillerFromView();
    void AimCameraAfterRevive(const Waypoint& deathNode, float deathHeight);
    Sequence FailChallenge();
    Wait UntilOnGround() const;
    static std::string MusicOfCurrentMode();

    float deathMoveDuration = 0;
    float deathMoveSpeed = 0;
    float continueMinObstacleDistance = 3;
    float continueMinObstacleHeight = 3;

    float deathTime = 0;
    Ref<Obstacle> lastKiller;
};
