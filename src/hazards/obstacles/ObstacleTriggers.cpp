/*
 * Turns contact with the runner into game events: attacks, cancelled lane changes, scores, mission
 * progress, forced moves and effects. Where the runner's state matters, the PlayerTrigger types
 * read it from Character::playerInstance at the moment of contact. ObjectTrigger receives raw
 * collider contacts instead, so it tests the tag itself. State that carries over between contacts
 * includes the hit time that bouncers share and the parent to which ObjectTrigger returns its
 * effects.
 */
#include "hazards/obstacles/ObstacleTriggers.h"

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "foundation/core/Global.h"
#include "hazards/obstacles/Obstacle.h"
#include "hazards/setpieces/StampedeEnemy.h"
#include "progression/missions/MissionManager.h"
#include "runner/character/Character.h"
#include "runner/character/PlayerCanAttackTrigger.h"
#include "track/lanegraph/Waypoint.h"

namespace {

// Switching off first gives an effect that is already active a new start; SetActive(true) alone
// would change nothing for it.
void Restart(Object& effect) {
    effect.SetActive(false);
    effect.SetActive(true);
}

}  // namespace

void ObstacleAttackTrigger::Describe(Schema<ObstacleAttackTrigger>& schema) {
    schema.Field("obstacle", &ObstacleAttackTrigger::obstacle)
        .Field("killOnEnter", &ObstacleAttackTrigger::killOnEnter)
        .Field("stampedeEnemy", &ObstacleAttackTrigger::stampedeEnemy);
}
REGISTER_TYPE(ObstacleAttackTrigger);

void ObstacleAttackTrigger::OnEnable() {
    if (!stampedeEnemy) {
        stampedeEnemy = Owner()->GetInParents<StampedeEnemy>();
    }
}

void ObstacleAttackTrigger::OnPlayerEnter() {
    if (!killOnEnter) {
        obstacle->Attack();
        return;
    }
    Character& player = *Character::playerInstance;
    if (obstacle->animalType != Obstacle::AnimalType::Specialist || player.laneState != LaneState::Default) {
        return;
    }
    // The runner is spared while inside an attack range that belongs to this same obstacle; ranges
    // of other enemies don't count. Otherwise death also needs a telegraphed attack, so without a
    // stampedeEnemy nothing happens.
    const bool canStrikeFirst = std::ranges::any_of(
        player.enteredAttackTriggers, [this](Ref<PlayerCanAttackTrigger> range) { return range->enemy == obstacle; });
    if (!canStrikeFirst && stampedeEnemy && stampedeEnemy->hasTelegraphedAttack) {
        player.Die();
    }
}

void ObstacleBouncer::Describe(Schema<ObstacleBouncer>& schema) {
    schema.Field("ignorePowerup", &ObstacleBouncer::ignorePowerup);
}
REGISTER_TYPE(ObstacleBouncer);

// The bouncers share lastHitTime, so touching two of them at nearly the same moment cancels one
// lane change: after a hit at 5.00, one at 5.05 is ignored and one at 5.20 counts. Its start value
// of -1 lets a hit at time 0 through.
void ObstacleBouncer::OnPlayerEnter() {
    constexpr float minHitDelay = 0.1f;
    Character& player = *Character::playerInstance;
    const bool barges = !ignorePowerup && (Character::ridingAnimal || player.isInPowerup);
    if (player.laneState != LaneState::Default && Time::Now() - lastHitTime > minHitDelay && !barges) {
        player.CancelLaneChange();
        lastHitTime = Time::Now();
    }
}

void NearMiss::Describe(Schema<NearMiss>& schema) {
    schema.Field("obstacle", &NearMiss::obstacle);
}
REGISTER_TYPE(NearMiss);

// Judged on leaving, because a runner who was killed inside the zone is Dead by then and gets no
// award.
void NearMiss::OnPlayerExit() {
    Character& player = *Character::playerInstance;
    if (!Character::IsInvincible() && player.currentState != CharacterState::Dead && !player.isInPowerup) {
        player.StartAwardNearMiss(obstacle);
    }
}

void JumpReward::Describe(Schema<JumpReward>& schema) {
    schema.Field("defaultTag", &JumpReward::defaultTag);
}
REGISTER_TYPE(JumpReward);

// Being airborne counts at the moment of entry; a jump begun inside the zone earns nothing.
void JumpReward::OnPlayerEnter() {
    if (!Character::playerInstance->isOnGround) {
        Character::playerInstance->AwardAction(ScoreTypes::JumpOverObstacle);
    }
}

REGISTER_TYPE(JumpableMissionTrigger);

void JumpableMissionTrigger::OnPlayerEnter() {
    MissionManager::instance->AddObjectiveProgress(MileStone::JumpOverObstacles, 1);
}

void DestroyObstacleTrigger::Describe(Schema<DestroyObstacleTrigger>& schema) {
    schema.Field("target", &DestroyObstacleTrigger::target);
}
REGISTER_TYPE(DestroyObstacleTrigger);

void DestroyObstacleTrigger::OnPlayerEnter() {
    target->DestroyObstacle();
}

void LaneChangeTrigger::Describe(Schema<LaneChangeTrigger>& schema) {
    schema.Field("behaviour", &LaneChangeTrigger::behaviour);
}
REGISTER_TYPE(LaneChangeTrigger);

// A lane change needs a neighbouring node on that side of the runner's previousNode; where there
// is none, the runner keeps the lane.
void LaneChangeTrigger::OnPlayerEnter() {
    Character& player = *Character::playerInstance;
    const bool left = behaviour == Behaviour::ChangeLeft;
    if (behaviour == Behaviour::Jump) {
        player.Jump();
    } else if (behaviour == Behaviour::Slide) {
        player.AttemptAttack(AttackType::AttackDownward);
    } else if (const Ref<Waypoint> node = left ? player.previousNode->nodeLeft : player.previousNode->nodeRight) {
        player.ChangeLane(node, left ? LaneState::ChangingLeft : LaneState::ChangingRight, true);
    }
}

void ObjectTrigger::Describe(Schema<ObjectTrigger>& schema) {
    schema.Field("objectsToEnable", &ObjectTrigger::objectsToEnable)
        .Field("objectsToAttach", &ObjectTrigger::objectsToAttach)
        .Field("attachTime", &ObjectTrigger::attachTime);
}
REGISTER_TYPE(ObjectTrigger);

void ObjectTrigger::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(Global::playerTag)) {
        return;
    }
    for (const Ref<Object> effect : objectsToEnable) {
        if (effect) {
            Restart(*effect);
        }
    }
    // A second contact while the effects are still attached must not overwrite home, since their
    // parent is then the runner. The first effect's parent serves for the whole list.
    if (!home && !objectsToAttach.empty()) {
        home = objectsToAttach.front()->Parent();
    }
    for (const Ref<Object> effect : objectsToAttach) {
        effect->SetParent(other.Owner());
        effect->SetLocalPosition({});
        Restart(*effect);
    }
    After(Seconds(attachTime), [this] { TakeBack(); });
}

// Runs from the timer and from OnDisable. Emptying home first makes the later of the two calls do
// nothing.
void ObjectTrigger::TakeBack() {
    const Ref<Object> parent = std::exchange(home, {});
    for (const Ref<Object> effect : objectsToAttach) {
        if (parent && effect) {
            effect->SetActive(false);
            effect->SetParent(parent);
        }
    }
}
