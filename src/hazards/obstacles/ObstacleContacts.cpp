/*
 * Decides what follows when something touches an obstacle. OnTriggerEnter deals with trampling
 * first and then, while the obstacle is Alive, sorts the contact into player, other obstacle,
 * projectile or EnemyKiller. MeetPlayer chooses by vehicle, mount and invincibility, and hands an
 * ordinary runner to MeetRunner, where MeetFatally is the last resort. Damage goes through
 * HitEnemy and KillEnemy, whose change of state makes later contacts be ignored.
 */
#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "foundation/core/Global.h"
#include "foundation/data/ChallengesStats.h"
#include "hazards/obstacles/EnemyAudioSettings.h"
#include "hazards/obstacles/Obstacle.h"
#include "hazards/obstacles/Projectile.h"
#include "hazards/vehicles/VehicleManager.h"
#include "runner/camera/ChaseCam.h"
#include "runner/character/Character.h"
#include "runner/run/GameLogic.h"
#include "track/world/LowEndDevice.h"

namespace {

constexpr float nonFatalDisableDelay = 5;
constexpr int lastQualityLevelWithSmashes = 1;

bool InTimeTrial() {
    // CurrentChallengeInfo is read only in challenge mode, thanks to the short circuit.
    return Global::ChallengeMode && Global::CurrentChallengeInfo->ChallengeType == ChallengeType::TimeTrial;
}

void PlayImpactSound() {
    const Ref<VehicleManager> vehicles = Character::playerInstance->vehicleManager;
    const bool onBike = Global::ChallengeMode && vehicles && vehicles->CurrentVehicle() == CharacterPowerupItem::Bike;
    Audio::Play(onBike ? "Bike_Enemy_Impact" : "SFX_EnemyImpact_Generic");
}

void BreakAnyShield(Character& player) {
    if (Character::hasShield) {
        player.BreakShield(false);
    }
}

}  // namespace

void Obstacle::OnTriggerEnter(Collider& other) {
    // Stands before the Alive test, so an enemy that is dead or in mid-knockback can still be
    // trampled.
    if (canBeTrampled && other.HasTag("Stampede") &&
        GameLogic::instance->currentGameMode == MinigameType::StampedeEscape) {
        Emit(destructionFxType);
        PlayDestructionSound();
        Owner()->SetActive(false);
    }
    // A knocked-back enemy is Disabled until it lands, which keeps one contact from costing it
    // several lives.
    if (state != ObstacleState::Alive) {
        return;
    }
    if (other.HasTag(Global::playerTag)) {
        MeetPlayer(*Character::playerInstance, *other.Owner());
    } else if (other.GetLayer() == Global::obstacleLayerIndex) {
        MeetObstacle(*other.Owner());
    } else if (other.HasTag("Projectile")) {
        MeetProjectile(*other.Owner());
    } else if (other.HasTag("EnemyKiller")) {
        if (canBeKilled) {
            HitIndirectly(other.Owner());
        }
        PlayImpactSound();
    }
}

void Obstacle::OnTriggerExit(Collider& other) {
    if (boostPad && other.HasTag(Global::playerTag)) {
        Character::playerInstance->LeaveSpeedPad();
    }
}

void Obstacle::HitIndirectly(Ref<Object> source) {
    // Not credited as the player's own attack, so HitEnemy skips OnEnemyHit and the
    // killPlayerOnDeath penalty, yet still awards the score.
    HitEnemy(source, LaneState::Default, false, AttackType::CancelledAttack);
}

void Obstacle::MeetProjectile(Object& other) {
    Projectile& projectile = *other.Get<Projectile>();
    const bool fromEnemy = projectile.type == ProjectileType::EnemyMissile;
    if (firesRocket && fromEnemy) {
        // A ranged enemy is untouched by an enemy missile unless that missile has been turned
        // round.
        if (!projectile.reversed) {
            return;
        }
        HitIndirectly(other);
        projectile.EndProjectile();
    } else if (canBeKilled && !fromEnemy) {
        HitIndirectly(other);
    } else if (!isPartOfPathKit && projectile.canDestroyObstacles) {
        Owner()->SetActive(false);
        Emit(destructionFxType);
    }
    // A killable enemy does not stop the projectile here, so one shot can go on to hit others.
    if (!canBeKilled) {
        projectile.EndProjectile();
    }
}

void Obstacle::MeetObstacle(Object& other) {
    const Ref<Obstacle> flying = other.Get<Obstacle>();
    // An obstacle matters to another only while it is being thrown about; the flying one is the
    // other party, not this one.
    if (!flying || !flying->movement) {
        return;
    }
    const Ref<Object> player = Character::playerInstance->Owner();
    if (flying->movement->state == ObstacleMovement::MovementState::DeathLaunch) {
        if (canBeKilled) {
            HitIndirectly(player);
        }
        // Ends the launch at the collision instead of waiting for the landing or the time limit.
        flying->TriggerKillPFX();
    } else if (flying->movement->state == ObstacleMovement::MovementState::KnockedBack) {
        if (canBeKilled) {
            HitIndirectly(player);
        } else {
            // Instant, so the flying enemy vanishes where it struck instead of being launched
            // again.
            flying->KillEnemy(player, true, LaneState::Default, AttackType::CancelledAttack, false);
        }
    }
}

void Obstacle::MeetPlayer(Character& player, Object& body) {
    if (boostPad) {
        player.TouchSpeedPad(boostPadIntroMultiplier, boostPadSpeedMultiplier);
        return;
    }
    // A runner sliding on the ground passes beneath an aerial enemy.
    if (rampItem || (isAerialEnemy && player.isSliding && player.isOnGround)) {
        return;
    }
    // For this character, a mountable animal met outside a vehicle and without a mount falls
    // through every branch below, so the contact does no harm.
    const bool isRider = player.characterName == CharacterType::Tobbel;
    if (player.isInPowerup) {
        MeetVehicle(player);
    } else if (isRider && Character::ridingAnimal) {
        MeetRider(body);
    } else if (Character::IsInvincible() && !killsWhenInvincible && !ilvanneBoostPad && !mountable) {
        EmitSmashEffect();
        KillEnemy(player.Owner(), false, GetLaneBasedLaunchDir(), AttackType::CancelledAttack, false);
    } else if (!(mountable && isRider)) {
        MeetRunner(player, body);
    }
}

void Obstacle::MeetRunner(Character& player, Object& body) {
    if (player.upAttackReady && canBeKilled) {
        player.Attack(AttackType::Up, this);
    } else if (nonFatal) {
        MeetNonFatally(player);
    } else if (canSlideUnder && player.attackType == AttackType::Down) {
        player.AwardAction(ScoreTypes::SlideUnderObstacle);
        player.OnSlideUnderObstacle();
    } else if (!(canBeKilled ? TakeAttack(player, body) : YieldToProtection(player))) {
        // TakeAttack and YieldToProtection return true once they have settled the contact, so only
        // an unsettled one becomes fatal.
        MeetFatally(player, body);
    }
}

bool Obstacle::EmitSmashEffect() {
    // Quality levels 0 and 1 show the smash; level 2 and above skip it.
    if (LowEndDevice::currentQualityLevel > lastQualityLevelWithSmashes) {
        return false;
    }
    Emit(vehicleDestroyFX);
    return true;
}

void Obstacle::MeetVehicle(Character& player) {
    if (EmitSmashEffect()) {
        canBeKilled ? player.vehicleManager->PlayKillableFX() : player.vehicleManager->PlaySmashFX();
    }
    if (canBeKilled) {
        const int bonus = VehicleBonus();
        // KillEnemy pays out coinReward before it returns, so the bonus is added just for that
        // call. With a reward of 3 and a bonus of 2 the kill pays 5, and the field is back at 3
        // for the next use.
        coinReward += bonus;
        KillEnemy(player.Owner(), false, GetLaneBasedLaunchDir(), AttackType::Vehicle, false);
        coinReward -= bonus;
        if (InTimeTrial()) {
            player.TriggerFlinchAnimation();
        }
    } else {
        // Pays the vehicle bonus itself, as there is no kill reward to add it to.
        DestroyObstacle();
        if (InTimeTrial()) {
            player.HitNonFatalObstacle(characterSpeedMultiplier, characterNonFatalSlowDuration);
        }
    }
    PlayDestructionSound();
    PlayImpactSound();
}

void Obstacle::MeetRider(Object& body) {
    EmitSmashEffect();
    PlayDestructionSound();
    if (canBeKilled) {
        HitEnemy(body, LaneState::Default, true, AttackType::CancelledAttack);
    } else {
        Owner()->SetActive(false);
    }
    DropCoinBag();
}

void Obstacle::MeetNonFatally(Character& player) {
    player.HitNonFatalObstacle(characterSpeedMultiplier, characterNonFatalSlowDuration);
    Emit(destructionFxType, Owner());
    Show(destructionContainer, true);
    // The obstacle stays for 5 seconds so that its broken pieces can be seen.
    After(Seconds(nonFatalDisableDelay), [this] { Owner()->SetActive(false); });
    ChaseCam::instance->Shake(nonFatalCameraShake);
}

bool Obstacle::TakeAttack(Character& player, Object& body) {
    using enum AttackType;
    const std::optional<AttackType> attack = player.attackType;
    const bool overwhelmed =
        Character::IsInvincible() || (player.characterName == CharacterType::Ilvane && Character::isGeometryBoosting);
    // An empty optional equals none of the three values, so *attack is read only when an attack
    // exists. A side attack is left out here and handled below.
    const bool rightAttack =
        (attack == Down || attack == CancelledAttack || attack == Up) && Contains(requiredAttacks, *attack);
    const bool isTarget = player.attackTarget.Get() == this;

    // Being the chosen target is enough even with no attack under way; the hit then counts as
    // CancelledAttack.
    if (overwhelmed || rightAttack || (isTarget && attack != LeftRight)) {
        HitEnemy(body, LaneState::Default, true, attack.value_or(CancelledAttack));
        return true;
    }
    // A side attack lands on its own target by itself.
    if (attack == LeftRight && !isTarget) {
        HitEnemy(body, player.laneState, true, LeftRight);
    }
    // True for the target and for a bystander alike, so neither can kill a runner in the middle of
    // a side attack.
    return attack == LeftRight;
}

bool Obstacle::YieldToProtection(Character& player) {
    if (!Character::IsInvincible() && !Character::hasShield) {
        return false;
    }
    // Outside a path kit the shield is spent on the contact, but it saves the runner only if the
    // obstacle does not kill through invincibility.
    if (!isPartOfPathKit || killsWhenInvincible) {
        BreakAnyShield(player);
        return !killsWhenInvincible;
    }
    // An obstacle that belongs to a path kit stays where it is, so the runner must dodge it. The
    // shield is broken only once the dodge has succeeded.
    if (cannotBeDodged || !player.InvincibilityDodge(DodgeType::Invincibility)) {
        return false;
    }
    BreakAnyShield(player);
    return true;
}

void Obstacle::MeetFatally(Character& player, Object& body) {
    if (Character::IsInvincible() && !isPartOfPathKit && !killsWhenInvincible) {
        return;
    }
    // The shield is traded for a hit on the enemy, which may survive it if it has lives left.
    if (canBeKilled && Character::hasShield) {
        player.BreakShield(false);
        HitEnemy(body, LaneState::Default, true, AttackType::CancelledAttack);
        return;
    }
    if (!endsGame || player.currentState == CharacterState::Dead) {
        return;
    }
    if (disableCameraOnDeath) {
        ChaseCam::instance->SetEnabled(false);
    }
    if (movement && movement->movementType == ObstacleMovement::MovementType::MovingTowardsPlayer && !canBeKilled) {
        PlayImpactSound();
    }
    Character::invincibility = InvincibilityState::NotInvincible;
    // A runner still rising into an aerial enemy strikes it from below instead of dying.
    if (player.yVelocity > 0 && canBeKilled && isAerialEnemy) {
        HitEnemy(body, player.laneState, true, AttackType::Up);
        return;
    }
    player.Die(this);
    PlaySound(&EnemyAudioSettings::defeatPlayerSFX);
    PlaySound(&EnemyAudioSettings::defeatPlayerVO);
    if (killPlayerOnDeath) {
        TriggerKillPFX();
    }
}
