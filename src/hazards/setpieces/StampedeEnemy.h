#pragma once

#include "engine/scene/Component.h"
#include "foundation/core/Enums.h"

class Animator;
class Obstacle;
class ObstacleMovement;
class Stampede;
class Waypoint;

NAMED_ENUM(ChargeBehaviour, None, Charge, FakeOut, Jump);

/// An animal of the stampede, or its cloud. It comes after `ObstacleMovement` and `Obstacle` on the same object.
class StampedeEnemy final : public Component {
public:
    NESTED_ENUM(StampedeEnemyType, Hyena, Rhino, Vulture, Coins, Special);

    static void Describe(Schema<StampedeEnemy>& schema);

    void Init(Lane newLane, Ref<Stampede> newStampede, Ref<Waypoint> startNode, bool newIsForIntroAnim);
    /// Only `Charge` does anything once the warning is over.
    void TriggerBehaviour(float waitTime, float chargeSpeed, ChargeBehaviour behaviour);
    void StopTelegraphing();
    void DisableEnemy();
    void OnReachedStopAttackTrigger();

    StampedeEnemyType type = StampedeEnemyType::Hyena;
    bool hasTelegraphedAttack = false;  ///< A specialist has finished its taunt and runs on.

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDisable() override;

    void ChangeMoveSpeed(float bonus);
    void PrepareForIntro();
    void MaybeCarryCoinBag();
    void StartCharge();
    void OnNodePassed();
    Sequence BlendTaunt(float target, float seconds);
    Sequence TauntAndRunOn();
    void RunOn();

    Ref<Object> exclamationPoint;
    Ref<Object> coinBagTemplate;
    Vec3 coinBagPosition;
    float chanceOfMoneybag = 0.1f;
    Ref<Object> introLerpTransform;
    Ref<Object> jumpingCollider;
    Ref<Object> attackTrigger;
    float tauntLerpDuration = 0.1f;
    Vec3 vulturePos{0, 1, 0};

    Ref<Obstacle> obstacle;
    Ref<ObstacleMovement> movement;
    Ref<Animator> anim;
    Ref<Stampede> stampede;
    Ref<Waypoint> currentNode;
    Ref<Object> moneyBag;
    Lane lane = Lane::Centre;
    bool isForIntroAnim = false;
    float speedBonus = 0;  ///< Over the runner's speed.

    /// Starts afresh each time the animal is released.
    struct Charge {
        bool telegraphing = false;
        float telegraphingEndTime = 0;
        float nextChargeSpeed = -1;
        ChargeBehaviour nextBehaviour = ChargeBehaviour::None;
        bool charging = false;
        bool hasStopped = false;  ///< A specialist keeps pace with the runner.
        float stoppedTimer = 0;
        bool hasReachedStopAttackTrigger = false;
    } charge;
};
