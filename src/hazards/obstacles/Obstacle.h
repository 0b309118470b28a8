/*
 * Defines one component for all kinds of obstacle, told apart by flags and settings and not by
 * subclasses. Settings with their defaults sit beside the run-time state of a single life, which
 * is reset on enabling so that pooled objects can be used again. The methods cover set-up,
 * contacts, hits and kills, and the moves of an enemy, and they share a few private helpers for
 * effects and sounds.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Registry.h"
#include "engine/scene/Component.h"
#include "foundation/core/Enums.h"
#include "hazards/obstacles/ObstacleMovement.h"
#include "runner/character/PerLevelFX.h"
#include "track/pools/ObstacleWithPath.h"

class Character;
class EnemyAudioSettings;
class ObstacleAnimator;
class SavedAnimCurve;
class Stampede;
class Waypoint;

/// What an obstacle can look like in one area.
struct ObstacleArt {
    static void Describe(Schema<ObstacleArt>& schema);

    // `SpawnArt` goes by the position in the list and does not read this field, so the entries
    // have to stand in the order of `KitArea`.
    KitArea area = KitArea::Jungle;
    std::vector<ObstacleWithPath> artVariationPaths;
    // Used when the current area has its own entry; the Jungle fallback loads without it.
    OTAManager::BundleTypes bundle{};
};

/// Anything on the track that the runner can run into: what it is, whether it lives, and what a contact does.
class Obstacle final : public Component {
public:
    NESTED_ENUM(AnimalType, None, Leopard, Ostrich, Rhino, Jaguar, Specialist);
    NESTED_ENUM(ObstacleState, Alive, Disabled, Dead);

    static void Describe(Schema<Obstacle>& schema);

    // The way in for objects laid by the obstacle manager: it does the work of `Initialise` and
    // also marks the object for return to the pool of the given type.
    void InitialiseFromManager(Ref<Waypoint> newWaypoint, int newObstacleType);
    void Initialise();
    // Does not check for existing art and would put a second copy in the container, so test
    // `spawnedArt` before calling, as the callers in this class do.
    void SpawnArt();

    // Hits and kills.
    void HitEnemy(Ref<Object> player, LaneState hitDirection, bool attackWasFromPlayer, AttackType attackType);
    void KillEnemy(Ref<Object> player, bool instant, LaneState hitDirection, AttackType attackType,
                   bool shouldDropCoinBag);
    /// Outwards from an outer lane, for kills that come from no side.
    LaneState GetLaneBasedLaunchDir() const;
    void DestroyObstacle();
    void DestroyFromBoomerang(bool wasPlayer);
    void DropCoinBag();
    void PlayHitFX(LaneState hitDirection, AttackType attackType);
    void TriggerKillPFX();

    // What an enemy does.
    void OnEnterAttackRange();
    void TriggerPreAttack();
    void TriggerPreMount();
    void Attack();
    void ChargeRocket();
    void StartFireRocket();
    void FireRocket();
    void GetMounted(Ref<Object> mountee);
    void ChangeMovementType(ObstacleMovement::MovementType newType);

    // Holds the obstacles that are enabled at the moment; those waiting in a pool have been
    // removed by `OnDisable`.
    static inline Registry<Obstacle> obstacles;

    AnimalType animalType = AnimalType::None;
    bool isSpecialist = false;
    // Such an enemy starts its movement with its attack, and holds the attack back while it is the
    // player's current target.
    bool isAerialEnemy = false;
    bool firesRocket = false;
    bool stampedeEnemy = false;
    bool isPartOfPathKit = true;  ///< Cleared on what the obstacle manager lays.
    // Also decides how it appears: if set, the art waits for the runner to come within range.
    bool canBeKilled = false;
    std::vector<AttackType> requiredAttacks;
    // Works once: the first `OnEnable` adds the attack to the list above and clears this.
    bool addLeftRightAttackOnEnable = false;
    bool nonFatal = false;
    bool canSlideUnder = false;
    bool endsGame = false;  ///< Without it a fatal contact is harmless.
    DeathAnims deathAnim = DeathAnims::Wall;
    bool mountable = false;
    bool boostPad = false;
    bool ilvanneBoostPad = false;
    bool rampItem = false;
    bool isPlatform = false;
    bool hasDependencies = false;  ///< The spawned art holds the animators.
    std::vector<PerLevelFX> perLevelAnimalRideFX;
    Ref<Object> artContainer;
    Ref<Waypoint> waypoint;
    Ref<Waypoint> continueWaypoint;
    Ref<ObstacleAnimator> anim;
    Ref<ObstacleMovement> movement;

    // Back to `Alive` on every enabling.
    ObstacleState state = ObstacleState::Alive;
    int obstacleType = 0;  ///< The pool that it returns to.
    Ref<Object> spawnedArt;
    // Blocks `Attack` while set. It is cleared on disabling, so a pooled animal does not come back
    // mounted.
    bool mounted = false;
    Lane lane = Lane::Centre;  ///< This and the next are set on stampede animals.
    Ref<Stampede> stampede;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void FindCompanions();
    Sequence Reveal();
    Sequence ShowTimedEffect();

    void MeetProjectile(Object& other);
    void MeetObstacle(Object& other);
    void MeetPlayer(Character& player, Object& body);
    void MeetVehicle(Character& player);
    void MeetRider(Object& body);
    void MeetRunner(Character& player, Object& body);
    void MeetNonFatally(Character& player);
    /// Each answers whether the contact is settled; if not, it is fatal.
    bool TakeAttack(Character& player, Object& body);
    bool YieldToProtection(Character& player);
    void MeetFatally(Character& player, Object& body);
    void HitIndirectly(Ref<Object> source);
    bool EmitSmashEffect();

    void GiveDeathRewards();
    std::pair<ScoreTypes, MileStone> KindOfKill() const;
    static int VehicleBonus();
    FxTypes HitEffect(LaneState hitDirection, AttackType attackType) const;

    static void Show(Ref<Object> optionalPart, bool shown);
    Ref<Object> Emit(FxTypes effect, Ref<Object> source = {}) const;
    // The argument selects one of the sound names in the settings.
    void PlaySound(std::string EnemyAudioSettings::*event) const;
    static void PlayDestructionSound();

    int lives = 1;
    float characterSpeedMultiplier = 0.3f;
    float characterNonFatalSlowDuration = 0.5f;
    int nonFatalCameraShake = 3;
    bool canBeTrampled = false;
    bool killsWhenInvincible = false;
    bool cannotBeDodged = false;
    bool disableCameraOnDeath = false;
    bool killPlayerOnDeath = false;
    Ref<SavedAnimCurve> boostPadIntroMultiplier, boostPadSpeedMultiplier;
    bool deathContributesToObjective = true;
    int coinReward = 20;
    int deathSplitChildCount = 0;
    bool setAnimShieldOnHit = false;

    FxTypes hitFxType = FxTypes::EnemyImpact;
    FxTypes hitFxTypeLeft = FxTypes::EnemyImpactLeft;
    FxTypes hitFxTypeRight = FxTypes::EnemyImpactRight;
    FxTypes hitFxTypeSlide = FxTypes::EnemyImpactSlide;
    FxTypes hitFxTypeUpLeftStance = FxTypes::EnemyImpactJumpLeft;
    FxTypes hitFxTypeUpRightStance = FxTypes::EnemyImpactJumpRight;
    FxTypes vehicleDestroyFX = FxTypes::ExplosionTNT;
    FxTypes deathFxType = FxTypes::None;
    FxTypes spawnFxType = FxTypes::None;
    FxTypes destructionFxType = FxTypes::None;
    bool hitFxParents = false;
    Ref<Object> destructionContainer, timedFX, canBeAttackedIcon, canBeMountedIcon;
    // A period and not a rate: at 2, the effect starts as the clock passes a multiple of 2.
    float timerFrequency = 1;
    float spawnDistance = 50;
    // Reaches to both sides, so the defaults reveal an enemy somewhere between 40 and 60 units
    // away.
    float spawnDistanceVariance = 10;
    // A share from 0 to 1: at 0.5 about half of the revealed enemies plan a taunt, which still
    // needs `audioSettings`.
    float tauntChance = 0.5f;
    float tauntMinTimeAfterSpawn = 0.1f;
    float tauntMaxTimeAfterSpawn = 2;
    // Measured upwards from the obstacle's position: at a height of 2, the default launches from
    // 2.5.
    float rocketHeight = 0.5f;
    float postDeathDisappearDelay = 2;
    // May be replaced by the settings that the spawned art brings along.
    Ref<EnemyAudioSettings> audioSettings;
    std::vector<ObstacleArt> art;  ///< By `KitArea`.

    // This and the three flags below belong to one life and are reset in `OnEnable`.
    int damageTaken = 0;
    bool hasAttacked = false;
    bool rocketFired = false;
    bool hasPlayedDeathPFX = false;
};
