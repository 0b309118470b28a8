/*
 * Runs the runner's attacks from choosing a target to scoring the result. Attack triggers that the
 * runner has entered supply the candidates, AttemptAttack picks the nearest one within reach, and
 * Attack sets the shared attackType, attackTarget and attackLaneState. UpdateAttack then follows
 * the attack until it lands, loses its target or runs out, and EndAttack clears that state and
 * hands out the award. Awards feed the score texts, combo, difficulty timer and missions.
 * BeginScoring has to come before anything that works out a score bonus.
 */
#include "runner/character/Character.h"

#include "engine/Engine.h"
#include "foundation/core/Global.h"
#include "foundation/data/ScoreValuesStats.h"
#include "foundation/data/Variables.h"
#include "hazards/obstacles/Obstacle.h"
#include "progression/items/CharacterCostume.h"
#include "progression/items/CostumeItem.h"
#include "progression/missions/MissionManager.h"
#include "runner/character/CharacterAnim.h"
#include "runner/character/PlayerCanAttackTrigger.h"
#include "runner/run/CharacterScoring.h"
#include "runner/run/DifficultyManager.h"
#include "runner/run/GameLogic.h"
#include "track/lanegraph/Waypoint.h"
#include "track/world/FXMaster.h"
#include "ui/hud/ComboUI.h"
#include "ui/hud/MultiplierText.h"
#include "ui/hud/UICollectLerpManager.h"

namespace {

constexpr int checkAttackMaxNodesDistance = 7;
// How far below the runner an enemy may be and still be open to an up attack.
constexpr float attackBufferHeight = 1;
constexpr float airAttackAirJumpTimeOffset = -0.5f;  // Holds back the rise of the gravity curve.
// How far the target may fall behind along z before the attack gives up on it.
constexpr float missedTargetDistance = 5;

bool IsKill(ScoreTypes type) {
    using enum ScoreTypes;
    return Contains(std::array{KillLightEnemy, KillHeavyEnemy, KillFlyingEnemy, KillGreedyEnemy, KillRangedEnemy},
                    type);
}

LocIDs ComboReason(ScoreTypes type) {
    if (IsKill(type)) {
        return LocIDs::Combo_Enemy_Defeated;
    }
    return type == ScoreTypes::NearMiss ? LocIDs::Combo_Near_Miss : LocIDs::None;
}

void ReportObjectives(ScoreTypes type) {
    if (type == ScoreTypes::SlideUnderObstacle) {
        MissionManager::instance->AddObjectiveProgress(MileStone::SlideUnderObstacles, 1);
        MissionManager::instance->AddObjectiveProgress(DailyObjective::SlideUnderObstacles, 1);
    } else if (type == ScoreTypes::NearMiss) {
        MissionManager::instance->AddObjectiveProgress(MileStone::NearMissObstacles, 1);
        MissionManager::instance->AddObjectiveProgress(DailyObjective::NearMissObstacles, 1);
    }
}

// Drops the height, so that distances and directions are measured along the ground.
Vec2 Flat(Vec3 v) {
    return {v.x, v.z};
}

}  // namespace

void Character::OnEnterAttackTrigger(Ref<PlayerCanAttackTrigger> trigger) {
    // A trigger that is entered again is neither listed twice nor announced twice to its enemy.
    if (!Contains(enteredAttackTriggers, trigger)) {
        enteredAttackTriggers.push_back(trigger);
        trigger->enemy->OnEnterAttackRange();
    }
    RefreshValidAttacks();
}

void Character::OnExitAttackTrigger(Ref<PlayerCanAttackTrigger> trigger) {
    // Expired references are swept out along with the trigger being left, so a destroyed one does
    // not linger in the list.
    std::erase_if(enteredAttackTriggers, [trigger](auto entered) { return !entered || entered == trigger; });
    RefreshValidAttacks();
}

void Character::RefreshValidAttacks() {
    // Rebuilt from nothing because triggers can overlap: if two offer the same attack and one is
    // left, the attack must stay valid for the other.
    validAttacks.fill(false);
    for (const Ref<PlayerCanAttackTrigger> trigger : enteredAttackTriggers) {
        for (const AttackType attack : trigger->OfferedAttacks()) {
            At(validAttacks, attack) = true;
        }
    }
}

// Compares heights only; how far along the track the enemy is gets checked by the caller. With
// groundPos.y at 3, an up attack accepts an enemy at 2 but not at 1.9, and a downward one accepts
// 3 but not 3.1. A side attack reaches an aerial enemy only while the runner is off the ground.
bool Character::CanTarget(AttackType type, const Obstacle& enemy) const {
    const float enemyHeight = enemy.Owner()->Position().y;
    switch (type) {
        case AttackType::AttackDownward: return enemyHeight <= groundPos.y;
        case AttackType::LeftRight: return !enemy.isAerialEnemy || !isOnGround;
        case AttackType::Up: return enemyHeight + attackBufferHeight >= groundPos.y;
        default: return false;
    }
}

// True means that a target was found, not that an attack began, since Attack may still turn it
// down.
bool Character::AttemptAttack(AttackType type) {
    if (hasNunchaku) {
        return false;
    }
    Ref<Obstacle> nearest;
    int nearestDistance = checkAttackMaxNodesDistance;
    for (const Ref<PlayerCanAttackTrigger> trigger : enteredAttackTriggers) {
        const Ref<Obstacle> enemy = trigger->enemy;
        if (!Contains(trigger->OfferedAttacks(), type) || enemy->state != Obstacle::ObstacleState::Alive) {
            continue;
        }
        if (type == AttackType::Up) {
            // Set before the reach checks, so a living enemy that offers an up attack is enough to
            // shift the jump, even if it proves to be no target.
            airTime = airAttackAirJumpTimeOffset;
        }
        int distance = 0;
        if (CanTarget(type, *enemy) &&
            previousNode->IsWaypointJustAhead(enemy->waypoint, checkAttackMaxNodesDistance, true, distance) &&
            distance <= nearestDistance) {
            nearest = enemy;
            nearestDistance = distance;
        }
    }
    if (nearest) {
        Attack(type, nearest);
    }
    return bool(nearest);
}

// The target may be null, and a side attack then swings at nothing and is cancelled by
// UpdateAttack. While riding or in a powerup the call returns before touching any attack state.
void Character::Attack(AttackType type, Ref<Obstacle> target) {
    if (ridingAnimal || isInPowerup) {
        return;
    }
    attackLaneState = LaneState::Default;
    attackType = type;
    attackTarget = target;
    if (target) {
        TimeLaneChangeToTarget();
    }

    if (type == AttackType::AttackDownward) {
        currentState = CharacterState::JumpAttacking;
        anim->Attack(type, false, false);
    } else if (type == AttackType::LeftRight) {
        // Taken from the lane change under way, and kept apart from laneState so that the strike
        // remembers its side.
        attackLaneState = laneState;
        currentState = isOnGround ? CharacterState::Running : CharacterState::JumpAttacking;
        // The last argument is false for the opening swing; PlayCloseSideAttack passes true once
        // the target is near.
        anim->Attack(type, laneState == LaneState::ChangingRight, false);
    } else if (type == AttackType::Up && target && GetRealDistanceToTarget(true) <= upperCutMaxRange) {
        // Beyond upperCutMaxRange the type and target stay set, but no animation or hit starts
        // here.
        AttackUpwards();
    }
}

// A side attack's lane change ends just as the runner reaches the target.
void Character::TimeLaneChangeToTarget() {
    const Vec2 attackToTarget = Flat(attackTarget->Owner()->Position() - oldPoint);
    const Vec2 attackForwardsDir = Normalised(Flat(nextNode->RealPosition() - previousNode->RealPosition()));
    // Only the part of the distance that lies along the track counts, so the sideways gap between
    // lanes does not lengthen the time.
    const float distance = std::abs(glm::dot(attackToTarget, attackForwardsDir));
    // The floor of one fixed step covers a standing runner and a target already level with it, and
    // keeps the division below finite. A distance of 6 at speed 12 gives 0.5 seconds; a curve that
    // ends at 1 is then played at twice its speed.
    lastLaneChangeDuration = std::max(currentSpeed > 0 ? distance / currentSpeed : 0, Time::FixedStep());
    attackLaneChangeSpeedMultiplier = attackLaneChangeCurve.EndTime() / lastLaneChangeDuration;
}

void Character::AttackUpwards() {
    upAttackReady = false;
    // A runner still rising gets the impact effect and its own animation; one that is level or
    // falling plays the ordinary up attack. The hit lands at once either way.
    if (yVelocity > 0) {
        FXMaster::instance->EmitFX(FxTypes::EnemyImpactUp, groundPos);
        anim->Uppercut();
    } else {
        UpperCut();
    }
    attackTarget->HitEnemy(Owner(), attackLaneState, true, AttackType::Up);
}

void Character::UpperCut() {
    anim->Attack(AttackType::Up, false, false);
}

// Needs a target. For an offset of (0, 3, 4) the result is 5, or 4 when the height is ignored.
float Character::GetRealDistanceToTarget(bool ignoreY) const {
    const Vec3 offset = attackTarget->Owner()->Position() - groundPos;
    return ignoreY ? glm::length(Flat(offset)) : glm::length(offset);
}

// Expects to be called regularly while an attack may be running. The order of the branches
// matters: a cancelled attack only waits out its time, and a missing target is dealt with before
// the branches that read it.
void Character::UpdateAttack() {
    if (attackType == AttackType::CancelledAttack) {
        if (Time::Now() > attackCancelTime + postCancelAttackDamageDuration) {
            EndAttack(false);
        }
    } else if (attackType == AttackType::LeftRight && !attackTarget) {
        // Must come before EndAttack, which clears the lane state that picks the side of the
        // swing.
        PlayCloseSideAttack();
        EndAttack(true);
    } else if (attackType && attackTarget && HasLostTarget()) {
        EndAttack(true);
    } else if (attackType == AttackType::LeftRight) {
        UpdateSideAttack();
    }
}

bool Character::HasLostTarget() const {
    // With the runner at z 100, a target at 94 is lost and one at 95 is still held.
    return attackTarget->state != Obstacle::ObstacleState::Alive || !attackTarget->Owner()->ActiveInScene() ||
           attackTarget->Owner()->Position().z < groundPos.z - missedTargetDistance;
}

void Character::UpdateSideAttack() {
    const auto holdsTarget = [this](Ref<Waypoint> node) {
        const Ref<Waypoint> targetNode = attackTarget->waypoint;
        // The target counts if it stands on the node itself or on the neighbour that the attack
        // moves towards. An enemy on the opposite side does not.
        return targetNode && (targetNode == node || targetNode == Beside(*node, attackLaneState));
    };
    const bool abreast = holdsTarget(previousNode);
    if (!abreast && !holdsTarget(nextNode)) {
        return;
    }
    const float distance = GetRealDistanceToTarget(false);
    // Once the target is level with the node just passed, it is hit whatever the measured
    // distance, so a fast runner cannot skip over the landing range between two updates.
    const bool inReach = abreast || distance < distanceForAttackToLand;
    // The flag lets the close swing start once per attack, though this runs on every update. It
    // also plays when the hit lands before the animation distance was ever noticed.
    if (!playingCloseSideAttackAnim && (inReach || distance < distanceToPlayAttackAnim)) {
        PlayCloseSideAttack();
    }
    if (inReach) {
        attackTarget->HitEnemy(Owner(), attackLaneState, true, AttackType::LeftRight);
    }
}

void Character::PlayCloseSideAttack() {
    playingCloseSideAttackAnim = true;
    anim->Attack(AttackType::LeftRight, attackLaneState == LaneState::ChangingRight, true);
}

// A finished attack is awarded and cleared at once. A cancelled one becomes CancelledAttack for
// postCancelAttackDamageDuration, after which UpdateAttack calls this again with false; that type
// matches no award, so it ends without one.
void Character::EndAttack(bool cancelled) {
    upAttackReady = false;
    // Read first, because the target is cleared before the bounce is decided.
    const bool aerialTarget = attackTarget && attackTarget->isAerialEnemy;
    if (!cancelled) {
        const Ref<Object> source = attackTarget ? attackTarget->Owner() : nullptr;
        if (attackType == AttackType::Up) {
            AwardAction(ScoreTypes::JumpAttack, source);
        } else if (attackType == AttackType::LeftRight) {
            AwardAction(ScoreTypes::SideAttack, source);
        }
        // Cleared only after the award, which depends on the type.
        attackType.reset();
    } else if (attackType != AttackType::CancelledAttack) {
        attackType = AttackType::CancelledAttack;
        attackCancelTime = Time::Now();
    }
    attackTarget = {};
    playingCloseSideAttackAnim = false;
    attackLaneState = LaneState::Default;

    if (currentState != CharacterState::JumpAttacking) {
        return;
    }
    // Only a jump attack changes how the runner moves afterwards; attacks on the ground leave
    // speed and state as they are.
    currentSpeed = baseRunSpeed;
    currentState = CharacterState::Running;
    if (aerialTarget && !cancelled) {
        // The runner hangs in the air for a moment, then bounces off.
        currentState = CharacterState::Floating;
        floatingEndTime = Time::Now() + airAttackBounceDelay;
        isInJumpFirstFrame = true;
        yVelocity = airAttackBounceHeight;
        anim->TriggerJump();
    }
}

void Character::OnEnemyHit(Ref<Obstacle> enemy) {
    if (attackType == AttackType::Down) {
        return;
    }
    anim->AttackComplete();
    // Copied before EndAttack wipes them, so that the attack can be taken up again. If the runner
    // hits enemy A on the way to target B, the hit on A is awarded and the same attack starts anew
    // on B.
    const Ref<Obstacle> target = attackTarget;
    const std::optional<AttackType> attack = attackType;
    EndAttack(false);
    if (attack && target && target != enemy) {
        Attack(*attack, target);
        Log::Info("Continuing attack!");
    }
}

void Character::BeginScoring() {
    scoring.emplace();
    currentScore = 0;
    currentCombo = highestComboThisGame = 1;
}

void Character::AddToScore(int score) {
    currentScore += score;
    // Penalties lower the score but are not reported to the challenge mission.
    if (score >= 0 && Global::ChallengeMode && GameLogic::instance &&
        GameLogic::instance->currentLevelType == ChallengeType::ScoreAttack) {
        MissionManager::instance->UpdateChallengeMission(static_cast<float>(score));
    }
}

void Character::AddScoreForTime() {
    // Whole points are paid out and the fraction is carried over, so short frames lose nothing.
    // With 0.6 carried and 0.7 newly earned, 1 point is paid and 0.3 stays for the next call.
    const float earned = Time::Delta() * scorePerSecond + timeScoreRemainder;
    timeScoreRemainder = std::fmod(earned, 1.0f);
    AddToScore(scoring->CalculateScoreBonus(TruncateToInt(earned), ScoreTypes::ScorePerSecond));
}

void Character::AwardAction(ScoreTypes type, Ref<Object> source) {
    const auto& row = ScoreValuesStats::statsById[type];
    // Without a source the text starts from the current costume. The bonus is worked out here,
    // before the combo goes up.
    ShowAward(type, row.ScoreValue, source ? source : costumeCont->currentCostume->notificationTransform);
    // The size of ComboIncrease does not matter, only that it is above zero; the combo grows by
    // one per action.
    if (row.ComboIncrease > 0) {
        IncrementCombo(ComboReason(type));
    }
    if (row.DifficultyTimerIncrease > 0) {
        DifficultyManager::instance->AddToDifficultyTimer(row.DifficultyTimerIncrease);
    }
    ReportObjectives(type);
}

// The flying texts carry the award itself: it counts when they arrive.
void Character::ShowAward(ScoreTypes type, int value, Ref<Object> source) {
    const Ref<UICollectLerpManager> texts = UICollectLerpManager::instance;
    // In a time trial kills give time instead of points, and other actions show no text, though
    // their combo and mission progress still count.
    if (Global::ChallengeMode && GameLogic::instance->currentLevelType == ChallengeType::TimeTrial) {
        if (IsKill(type)) {
            texts->GetTimeIncrease(-Variables::GetInt("TimeForKill"), source);
        }
    } else if (value > 0) {
        texts->GetScoreIncrease(scoring->CalculateScoreBonus(value, type), source);
    } else if (type == ScoreTypes::NearMiss) {
        texts->ShowNearMiss(source);
    }
}

void Character::IncrementCombo(LocIDs reason) {
    ++currentCombo;
    ResetComboTimer();
    if (ComboUI::instance) {
        ComboUI::instance->SetCombo(currentCombo, reason);
    }
    if (MultiplierText::instance) {
        MultiplierText::instance->SetMultiplier(CharacterScoring::ComboMultiplier());
    }
    // The combo rises in steps of one, so adding one is enough to catch up with it. After a combo
    // of 5 is lost, climbing back to 5 reports nothing; reaching 6 reports one more.
    if (highestComboThisGame < currentCombo) {
        ++highestComboThisGame;
        MissionManager::instance->AddObjectiveProgress(DailyObjective::ReachCombo, 1);
    }
}

void Character::LoseCombo() {
    // One is the resting value, the same as at the start of scoring; the highest combo is kept.
    currentCombo = 1;
    if (ComboUI::instance) {
        ComboUI::instance->ComboLost();
    }
    if (MultiplierText::instance) {
        MultiplierText::instance->MultiplierLost();
    }
}

void Character::ResetComboTimer() {
    lastComboIncreaseTime = Time::Now();
}

void Character::StartAwardNearMiss(Ref<Obstacle> obstacle) {
    pendingNearMiss = After(Seconds(nearMissWaitTime), [this, obstacle] {
        // Checked after the wait, because the obstacle may have been destroyed, switched off or
        // defeated in the meantime.
        if (obstacle && obstacle->Owner()->ActiveInScene() && obstacle->state == Obstacle::ObstacleState::Alive) {
            AwardAction(ScoreTypes::NearMiss);
        }
    });
}

void Character::OnSlideUnderObstacle() {
    // A slide begun well ahead is no near miss. With a limit of 0.3 seconds, a slide started 0.5
    // seconds ago stops the pending award, while one started 0.2 seconds ago lets it go through.
    if (Time::Now() - slideStartTime > nearMissSlideDuration) {
        pendingNearMiss.Stop();
    }
}
