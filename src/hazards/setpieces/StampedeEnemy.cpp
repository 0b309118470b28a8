/*
 * Drives one stampede member through its life: placed by Init, warned by TriggerBehaviour,
 * charging, and finally put back in the pool. Speed is held as a bonus over the runner's stampede
 * speed and reapplied every frame, so a change of pace means a change of bonus. Passing a node
 * while charging prompts the checks for drawing level and for having run far enough ahead. A
 * specialist stops level with the runner, taunts for a while and then runs on. Intro animals skip
 * all this and only follow the runner's art.
 */
#include "hazards/setpieces/StampedeEnemy.h"

#include "engine/Engine.h"
#include "engine/animation/AnimId.h"
#include "engine/animation/Animator.h"
#include "foundation/core/Global.h"
#include "hazards/obstacles/Obstacle.h"
#include "hazards/obstacles/ObstacleAnimator.h"
#include "hazards/obstacles/ObstacleMovement.h"
#include "hazards/setpieces/Stampede.h"
#include "runner/character/Character.h"
#include "runner/character/CharacterAnim.h"
#include "runner/run/DifficultyManager.h"
#include "runner/run/GameLogic.h"
#include "track/lanegraph/Waypoint.h"
#include "track/world/ToggleObjectActive.h"

namespace {

constexpr AnimId taunts = "Run_Taunts";
constexpr float noTaunt = 0.5f;
constexpr float runOnBonus = 20;
constexpr float fallBackBonus = -10;
constexpr int nodesPastRunner = 4;

Character& Runner() {
    return *Character::playerInstance;
}

}  // namespace

void StampedeEnemy::Describe(Schema<StampedeEnemy>& schema) {
    schema.Field("type", &StampedeEnemy::type)
        .Field("exclamationPoint", &StampedeEnemy::exclamationPoint)
        .Field("coinBagTemplate", &StampedeEnemy::coinBagTemplate)
        .Field("coinBagPosition", &StampedeEnemy::coinBagPosition)
        .Field("chanceOfMoneybag", &StampedeEnemy::chanceOfMoneybag)
        .Field("introLerpTransform", &StampedeEnemy::introLerpTransform)
        .Field("jumpingCollider", &StampedeEnemy::jumpingCollider)
        .Field("attackTrigger", &StampedeEnemy::attackTrigger)
        .Field("tauntLerpDuration", &StampedeEnemy::tauntLerpDuration)
        .Field("vulturePos", &StampedeEnemy::vulturePos);
}

REGISTER_TYPE(StampedeEnemy);

void StampedeEnemy::OnCreate() {
    obstacle = Get<Obstacle>();
    movement = Get<ObstacleMovement>();
    anim = movement->artContainer->GetInChildren<Animator>(Search::All);
}

void StampedeEnemy::OnDisable() {
    if (moneyBag) {
        moneyBag->Destroy();
    }
}

void StampedeEnemy::Init(Lane newLane, Ref<Stampede> newStampede, Ref<Waypoint> startNode, bool newIsForIntroAnim) {
    // The obstacle on the same object gets the same lane and stampede, so both components agree on
    // where the animal runs.
    lane = obstacle->lane = newLane;
    stampede = obstacle->stampede = newStampede;
    isForIntroAnim = newIsForIntroAnim;
    // A pooled animal still holds the state of its last run, such as charging or hasStopped, which
    // would otherwise carry over.
    charge = {};
    hasTelegraphedAttack = false;

    Owner()->SetParent(stampede->hyenaParentObj);
    // This tag marks an animal that is not yet charging. StartCharge replaces it, and the
    // stampede's triggers tell the two apart by it.
    Owner()->tag = "Stampede";
    if (attackTrigger) {
        attackTrigger->SetActive(true);
    }
    if (exclamationPoint) {
        exclamationPoint->SetActive(!isForIntroAnim);
    }
    if (type == StampedeEnemyType::Special) {
        obstacle->anim->UpdateAnimator({anim});
        obstacle->anim->Run();
    }
    ChangeMoveSpeed(0);
    movement->Reposition(startNode);
    // Taken after the repositioning, so that the jump to the start node does not count as a node
    // passed.
    currentNode = movement->previousNode;
    if (isForIntroAnim) {
        PrepareForIntro();
    }
}

// An intro animal only snaps at the runner's heels. The end of its clip switches it off.
void StampedeEnemy::PrepareForIntro() {
    // The component is reused if the clip's object already has one, so repeated intros do not
    // stack them up.
    Ref<ToggleObjectActive> toggle = anim->Get<ToggleObjectActive>();
    if (!toggle) {
        toggle = anim->Owner()->Add<ToggleObjectActive>();
    }
    toggle->objectsToToggle = {Owner()};
    // Measures the gap from the place Init has just set, so it depends on the repositioning coming
    // first.
    introLerpTransform->SetLocalPosition(Axis::forward * glm::distance(Owner()->Position(), Runner().groundPos));
    introLerpTransform->SetLocalRotation(Quat());
    anim->SetTrigger("Transition");
    obstacle->state = Obstacle::ObstacleState::Disabled;
}

void StampedeEnemy::ChangeMoveSpeed(float bonus) {
    const float mountFactor = Character::ridingAnimal ? Runner().mountedSpeedMultiplier : 1;
    // The multipliers apply to the bonus as well. With a difficulty of 1.2, no mount, a run speed
    // of 20 and a bonus of 10, the result is 1.2 * 30 = 36.
    movement->moveSpeed = Character::difficultySpeedMultiplier * mountFactor * (Runner().stampedeRunSpeed + bonus);
    // Kept so that OnFrame can rebuild the speed when the runner's own values change.
    speedBonus = bonus;
}

void StampedeEnemy::TriggerBehaviour(float waitTime, float chargeSpeed, ChargeBehaviour behaviour) {
    charge.nextChargeSpeed = chargeSpeed;
    charge.nextBehaviour = behaviour;
    charge.telegraphing = true;
    // A wait of 0 still passes through the warning state, because OnFrame has to see a time later
    // than this one.
    charge.telegraphingEndTime = Time::Now() + waitTime;
    if (anim) {
        MaybeCarryCoinBag();
        anim->SetBool("ChargeWarning", true);
    }
}

void StampedeEnemy::MaybeCarryCoinBag() {
    const bool canCarry = coinBagTemplate && type != StampedeEnemyType::Rhino && type != StampedeEnemyType::Special;
    if (canCarry && Random::Float() <= chanceOfMoneybag) {
        moneyBag = Instantiate(coinBagTemplate, Owner());
        moneyBag->SetLocalPosition(coinBagPosition);
    }
}

void StampedeEnemy::StopTelegraphing() {
    charge.telegraphing = false;
    if (anim) {
        anim->SetBool("ChargeWarning", false);
    }
}

void StampedeEnemy::OnFrame() {
    if (!stampede || isForIntroAnim) {
        return;
    }
    // The runner's speed blends into the stampede's over the first seconds, and the pack keeps pace with it.
    ChangeMoveSpeed(speedBonus);

    // The timer stops counting once it reaches the wait, so the taunt that leads to running on
    // starts only once. Reaching the stop trigger first cancels it.
    if (charge.hasStopped && !charge.hasReachedStopAttackTrigger &&
        charge.stoppedTimer < stampede->specialistWaitTime) {
        charge.stoppedTimer += Time::Delta();
        if (charge.stoppedTimer >= stampede->specialistWaitTime) {
            Start(TauntAndRunOn());
        }
    }
    if (charge.telegraphing && Time::Now() > charge.telegraphingEndTime) {
        StopTelegraphing();
        if (charge.nextBehaviour == ChargeBehaviour::Charge) {
            StartCharge();
        }
    }
    // The exchange comes before the charging test, so the node is tracked during the warning too
    // and the charge does not begin with a stale one.
    if (std::exchange(currentNode, movement->previousNode) != movement->previousNode && charge.charging) {
        OnNodePassed();
    }
}

// Late, so that the runner and the movement have placed their art for this frame.
void StampedeEnemy::OnLateFrame() {
    if (isForIntroAnim) {
        const Vec3 position = introLerpTransform->Position();
        // Only z follows the runner; x and y stay as the animation and the parent leave them.
        introLerpTransform->SetPosition({position.x, position.y, Runner().artContainer->Position().z});
    } else if (type == StampedeEnemyType::Vulture) {
        movement->artContainer->SetPosition(Owner()->ToWorld(vulturePos));
    }
}

void StampedeEnemy::StartCharge() {
    const GameLogic& game = *GameLogic::instance;
    if (jumpingCollider) {
        jumpingCollider->SetActive(false);
    }
    charge.charging = true;
    // From here on the triggers that stop or remove charging animals recognise this one.
    Owner()->tag = Global::obstacleTag;
    const float factor =
        game.DifficultySpeed(DifficultyManager::instance->GetCurrentDifficulty(), game.currentGameMode);
    // A factor above 1 shrinks the bonus: a charge speed of 10 with a factor of 1.2 gives 10 * 0.8
    // = 8.
    ChangeMoveSpeed(charge.nextChargeSpeed * (2 - factor));
}

void StampedeEnemy::OnNodePassed() {
    const Ref<Waypoint> besideRunner = At(stampede->playerWaypointRow, lane);
    // The row has no node where a lane is missing, and the last node has no successor to measure a
    // segment by. Both cases skip the checks until a later node.
    if (!besideRunner || !besideRunner->nodeForward) {
        return;
    }
    constexpr float stoppingShareOfSegment = 1 / 1.5f;
    const float segment = besideRunner->nodeForward->RealPosition().z - besideRunner->RealPosition().z;
    // Level means no more than two thirds of a segment behind the runner. With segments of 30, an
    // animal 20 behind already counts.
    const bool hasDrawnLevel = Owner()->Position().z >= Runner().groundPos.z - segment * stoppingShareOfSegment;
    if (hasDrawnLevel && exclamationPoint) {
        exclamationPoint->SetActive(false);
    }
    if (type == StampedeEnemyType::Special && !charge.hasStopped && hasDrawnLevel) {
        charge.hasStopped = true;
        // A bonus of 0 matches the runner's stampede speed, so the specialist stays alongside
        // instead of standing still.
        ChangeMoveSpeed(0);
        Start(BlendTaunt(Owner()->Position().x > Runner().groundPos.x ? 0 : 1, tauntLerpDuration));
    }
    // The animal is put away once it reaches the fourth node beyond the runner's row in its own
    // lane.
    if (currentNode == besideRunner->GetNodeInDirection(WaypointDirection::Forward, nodesPastRunner)) {
        DisableEnemy();
    }
}

Sequence StampedeEnemy::BlendTaunt(float target, float seconds) {
    const float from = anim->GetFloat(taunts);
    // The blend starts from the current value, so it joins an earlier one without a jump. A
    // duration of 0 skips the loop and with it the division.
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::Delta()) {
        anim->SetFloat(taunts, Lerp(from, target, elapsed / seconds));
        co_await NextFrame();
    }
    // The loop ends short of the full share: steps of 0.04 over 0.1 seconds reach 0.8 at most, so
    // the target is set exactly here.
    anim->SetFloat(taunts, target);
}

Sequence StampedeEnemy::TauntAndRunOn() {
    constexpr float lastTauntSeconds = 0.45f;
    // Waiting for the blend keeps the animal beside the runner until the taunt has returned to
    // neutral.
    co_await BlendTaunt(noTaunt, lastTauntSeconds);
    hasTelegraphedAttack = true;
    RunOn();
}

void StampedeEnemy::RunOn() {
    ChangeMoveSpeed(runOnBonus);
    // Frees the lane, which StampedeAttackTrigger holds closed to other animals while a specialist
    // occupies it.
    At(stampede->specialistInLane, lane) = false;
    // The attack is taken away for this run only if it was there, and the flag records that it has
    // to be restored on enabling.
    if (std::erase(obstacle->requiredAttacks, AttackType::LeftRight) > 0) {
        obstacle->addLeftRightAttackOnEnable = true;
        obstacle->state = Obstacle::ObstacleState::Disabled;
    }
    if (Runner().attackTarget == obstacle) {
        Runner().anim->Attack(AttackType::LeftRight, Owner()->Position().x > Runner().groundPos.x, true);
    }
}

void StampedeEnemy::DisableEnemy() {
    if (exclamationPoint) {
        exclamationPoint->SetActive(false);
    }
    // Back under the pool object, the animal can be found by TakeAnimal as soon as it is inactive.
    Owner()->SetParent(stampede->animalPoolObj);
    Owner()->SetActive(false);
}

void StampedeEnemy::OnReachedStopAttackTrigger() {
    // An animal already ahead of the runner simply vanishes. One behind breaks off its charge and
    // drops back with a negative bonus.
    if (Owner()->Position().z > Runner().groundPos.z) {
        Owner()->SetActive(false);
        return;
    }
    if (attackTrigger) {
        attackTrigger->SetActive(true);
    }
    anim->SetTrigger("Cancel_Charge");
    charge.hasReachedStopAttackTrigger = true;
    ChangeMoveSpeed(fallBackBonus);
}
