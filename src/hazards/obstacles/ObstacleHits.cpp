/*
 * Applies damage and death to an obstacle and pays for them. HitEnemy counts a hit, then either
 * starts a knockback, during which the enemy is Disabled, or hands the last hit to KillEnemy.
 * KillEnemy marks the enemy Dead, grants the rewards and lets it fly off or vanish, ending in
 * TriggerKillPFX, which acts once. DestroyObstacle and DestroyFromBoomerang switch an obstacle off
 * without that sequence.
 */
#include "engine/Engine.h"
#include "foundation/core/Global.h"
#include "hazards/obstacles/EnemyAudioSettings.h"
#include "hazards/obstacles/Obstacle.h"
#include "hazards/obstacles/ObstacleAnimator.h"
#include "hazards/pickups/Pickup.h"
#include "hazards/setpieces/Stampede.h"
#include "progression/economy/Inventory.h"
#include "progression/items/PassiveSettings.h"
#include "progression/missions/MissionManager.h"
#include "runner/character/Character.h"
#include "services/analytics/AnalyticsManager.h"
#include "track/lanegraph/Waypoint.h"
#include "track/pools/ObstacleManager.h"
#include "track/world/FXMaster.h"
#include "track/world/MotionScripts.h"
#include "ui/feedback/Haptics.h"
#include "ui/hud/UICollectLerpManager.h"

namespace {

void PayCoins(int amount) {
    Inventory::AddCoinsInGame(amount);
    MissionManager::instance->AddObjectiveProgress(MileStone::CollectCurrency, amount);
    MissionManager::instance->AddObjectiveProgress(DailyObjective::CollectCurrency, amount);
    // The display may be absent; the coins have been added and counted by this point.
    if (UICollectLerpManager::instance) {
        UICollectLerpManager::instance->CollectCoin(amount, false);
    }
}

}  // namespace

void Obstacle::HitEnemy(Ref<Object> player, LaneState hitDirection, bool attackWasFromPlayer, AttackType attackType) {
    if (state != ObstacleState::Alive) {
        return;
    }
    Character& runner = *Character::playerInstance;
    if (attackWasFromPlayer) {
        runner.OnEnemyHit(this);
        if (killPlayerOnDeath) {
            runner.Die(this);
        }
        Audio::Play("VO_Player_Generic_Male_Death");
    }
    runner.AwardAction(ScoreTypes::HitEnemy, Owner());
    // With two lives the first hit makes this 1 and knocks the enemy back; the second makes it 2
    // and kills.
    if (++damageTaken == lives) {
        KillEnemy(player, false, hitDirection, attackType, false);
        return;
    }

    PlaySound(&EnemyAudioSettings::heavyEnemySurviveHit);
    // Must come before StartKnockback, which kills the enemy if it has nowhere to land; set
    // afterwards, this would overwrite Dead. FinishKnockback makes the enemy Alive again.
    state = ObstacleState::Disabled;
    PlayHitFX(hitDirection, attackType);
    if (anim) {
        if (setAnimShieldOnHit) {
            anim->SetShield(1);
        }
        anim->KnockedBack();
    }
    if (movement) {
        movement->StartKnockback(runner.enemyKnockbackSpeed, runner.enemyKnockbackHeight);
    }
}

void Obstacle::KillEnemy(Ref<Object> player, bool instant, LaneState hitDirection, AttackType attackType,
                         bool shouldDropCoinBag) {
    // Disabled is not refused, so an enemy can still be killed in mid-knockback.
    if (state == ObstacleState::Dead || !canBeKilled) {
        return;
    }
    Show(canBeAttackedIcon, false);
    // Set before the rewards, so that a repeated call returns early and cannot pay twice.
    state = ObstacleState::Dead;
    ++AnalyticsManager::enemiesDefeated;
    PlaySound(&EnemyAudioSettings::deathSFX);
    PlaySound(&EnemyAudioSettings::deathVO);
    GiveDeathRewards();
    if (anim) {
        deathSplitChildCount > 0 ? anim->KnockedBack() : anim->Die();
    }
    if (stampedeEnemy && animalType == AnimalType::Specialist) {
        // Gives up the lane this specialist was marked as holding.
        At(Stampede::instance->specialistInLane, lane) = false;
    }

    if (!instant) {
        PlayHitFX(hitDirection, attackType);
    }
    if (!instant && movement && IsRunning()) {
        const Character& runner = *Character::playerInstance;
        movement->StartDeathLaunch(player, runner.enemyDeathLaunchSpeed, runner.enemyDeathLaunchHeight, hitDirection,
                                   attackType);
        // The launch may call TriggerKillPFX sooner, on landing or on its time limit. Whichever
        // call comes first wins, and the later one does nothing.
        After(Seconds(postDeathDisappearDelay), [this] { TriggerKillPFX(); });
    } else {
        TriggerKillPFX();
    }
    if (shouldDropCoinBag) {
        DropCoinBag();
    }
}

std::pair<ScoreTypes, MileStone> Obstacle::KindOfKill() const {
    // The order of the tests decides: a flying enemy with two lives counts as heavy, not as
    // flying.
    if (lives == 2 || deathSplitChildCount > 0) {
        return {ScoreTypes::KillHeavyEnemy, MileStone::DefeatHeavyEnemies};
    }
    if (isAerialEnemy) {
        return {ScoreTypes::KillFlyingEnemy, MileStone::DefeatFlyingEnemies};
    }
    if (firesRocket) {
        return {ScoreTypes::KillRangedEnemy, MileStone::DefeatRangedEnemies};
    }
    if (isSpecialist) {
        return {ScoreTypes::KillGreedyEnemy, MileStone::DefeatSpecialistEnemies};
    }
    return {ScoreTypes::KillLightEnemy, MileStone::DefeatLightEnemies};
}

void Obstacle::GiveDeathRewards() {
    const auto [score, objective] = KindOfKill();
    Character::playerInstance->AwardAction(score, Owner());
    if (deathContributesToObjective) {
        MissionManager& missions = *MissionManager::instance;
        missions.AddObjectiveProgress(objective, 1);
        missions.AddObjectiveProgress(DailyObjective::DefeatEnemies, 1);
        missions.AddObjectiveProgress(Achievements::DefeatEnemies, 1, PanelID::HUD, false);
    }
    // Coins are paid even when the death does not count towards objectives.
    PayCoins(coinReward);
}

int Obstacle::VehicleBonus() {
    // Fractions are dropped, so a stat of 2.9 pays 2 coins.
    return TruncateToInt(Global::passiveSettings->GetPassiveStat(AbilityType::Vehicle));
}

LaneState Obstacle::GetLaneBasedLaunchDir() const {
    // Without a node the obstacle counts as centred and is launched straight ahead.
    const Lane side = waypoint ? waypoint->LaneInRow() : Lane::Centre;
    if (side == Lane::Centre) {
        return LaneState::Default;
    }
    return side == Lane::Left ? LaneState::ChangingLeft : LaneState::ChangingRight;
}

void Obstacle::DestroyObstacle() {
    Owner()->SetActive(false);
    Haptics::Vibrate();
    PayCoins(VehicleBonus());
}

void Obstacle::DestroyFromBoomerang(bool /*wasPlayer*/) {
    Haptics::Vibrate();
    Emit(vehicleDestroyFX);
    PlayDestructionSound();
    Owner()->SetActive(false);
}

void Obstacle::DropCoinBag() {
    ObstacleManager& manager = *ObstacleManager::instance;
    // With a chance of 0.25, a draw of 0.25 or less drops the bag. A node is needed as well,
    // because the kit is found through it.
    if (Random::Float() > manager.chanceForCoinBagToSpawnOnPerkKill || !waypoint) {
        return;
    }
    const Ref<Object> kit = waypoint->Owner()->Parent()->Parent();
    // The position is passed as an offset from the kit, raised by Axis::up.
    const Ref<Object> bag = manager.SpawnObject(Owner()->Position() - kit->Position() + Axis::up, kit->Rotation(),
                                                manager.upgradedCoinIndex, kit, true, "Spawned from Perk Kill");
    bag->Get<Pickup>()->PlayBounceSpawn();
}

FxTypes Obstacle::HitEffect(LaneState hitDirection, AttackType attackType) const {
    // Up and down attacks choose the effect by themselves; the hit direction matters only for the
    // others.
    if (attackType == AttackType::Up) {
        return Character::playerInstance->StanceIsLeft() ? hitFxTypeUpLeftStance : hitFxTypeUpRightStance;
    }
    if (attackType == AttackType::Down) {
        return hitFxTypeSlide;
    }
    if (hitDirection == LaneState::Default) {
        return hitFxType;
    }
    return hitDirection == LaneState::ChangingLeft ? hitFxTypeLeft : hitFxTypeRight;
}

void Obstacle::PlayHitFX(LaneState hitDirection, AttackType attackType) {
    Haptics::Play(Haptics::Kind::MediumImpact);
    const Ref<Object> effect = Emit(HitEffect(hitDirection, attackType), hitFxParents ? Owner() : nullptr);
    if (effect && effect->Get<StayOnStartingAxis>() && waypoint && waypoint->nodeBackward) {
        // The axis runs from the node behind to this one, so the effect follows the local
        // direction of the track.
        effect->Get<StayOnStartingAxis>()->Init(waypoint->RealPosition() - waypoint->nodeBackward->RealPosition());
    }
}

void Obstacle::TriggerKillPFX() {
    // Launch, delay and collision can each call this for the same death; the flag keeps the effect
    // and the sound from repeating.
    if (std::exchange(hasPlayedDeathPFX, true)) {
        return;
    }
    if (deathFxType != FxTypes::None) {
        // Movement detaches the art and lets it trail the owner, so the effect belongs where the
        // art is seen.
        const Ref<Object> body = artContainer ? artContainer : Owner();
        FXMaster::instance->EmitFX(deathFxType, body->Position(), body);
    }
    PlaySound(&EnemyAudioSettings::disappearVO);
    Owner()->SetActive(false);
}
