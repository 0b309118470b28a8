#pragma once

#include <string>
#include <vector>

#include "runner/run/PlayerTrigger.h"

class Obstacle;
class StampedeEnemy;

/// An enemy's strike zone.
class ObstacleAttackTrigger final : public PlayerTrigger {
public:
    static void Describe(Schema<ObstacleAttackTrigger>& schema);

private:
    void OnEnable() override;
    void OnPlayerEnter() override;

    Ref<Obstacle> obstacle;
    bool killOnEnter = false;  ///< For the stampede's specialist, once its warning is over.
    Ref<StampedeEnemy> stampedeEnemy;
};

/// The side of an obstacle, which throws a lane change back.
class ObstacleBouncer final : public PlayerTrigger {
public:
    static void Describe(Schema<ObstacleBouncer>& schema);

private:
    void OnPlayerEnter() override;

    static inline float lastHitTime = -1;

    bool ignorePowerup = false;  ///< It stops mounts and vehicles too.
};

/// Rewards a runner who comes through here, close to the obstacle, unharmed.
class NearMiss final : public PlayerTrigger {
public:
    static void Describe(Schema<NearMiss>& schema);

private:
    void OnPlayerEnter() override {}
    void OnPlayerExit() override;

    Ref<Obstacle> obstacle;
};

/// Scores a jump through it.
class JumpReward final : public PlayerTrigger {
public:
    static void Describe(Schema<JumpReward>& schema);

private:
    void OnCreate() override { Owner()->tag = defaultTag; }
    void OnPlayerEnter() override;

    std::string defaultTag = "Pickup";
};

/// Counts towards the jumping mission; it belongs where only a jump reaches.
class JumpableMissionTrigger final : public PlayerTrigger {
    void OnPlayerEnter() override;
};

/// Smashes an obstacle as the runner passes.
class DestroyObstacleTrigger final : public PlayerTrigger {
public:
    static void Describe(Schema<DestroyObstacleTrigger>& schema);

private:
    void OnPlayerEnter() override;

    Ref<Obstacle> target;
};

/// Makes a move for the runner.
class LaneChangeTrigger final : public PlayerTrigger {
public:
    NESTED_ENUM(Behaviour, ChangeLeft, ChangeRight, Jump, Slide);

    static void Describe(Schema<LaneChangeTrigger>& schema);

private:
    void OnPlayerEnter() override;

    Behaviour behaviour = Behaviour::ChangeLeft;
};

/// Starts effects as the runner passes, some of which cling to the runner for a while.
class ObjectTrigger final : public Component {
public:
    static void Describe(Schema<ObjectTrigger>& schema);

private:
    void OnTriggerEnter(Collider& other) override;
    void OnDisable() override { TakeBack(); }
    void TakeBack();

    std::vector<Ref<Object>> objectsToEnable, objectsToAttach;
    float attachTime = 0;
    Ref<Object> home;  ///< Present while they are attached.
};
