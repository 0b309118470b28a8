#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "hazards/setpieces/StampedeEnemy.h"

/// Releases an animal into its lane when the runner passes.
class StampedeAttackTrigger final : public Component {
public:
    static void Describe(Schema<StampedeAttackTrigger>& schema);

    void Init(Ref<Waypoint> waypoint, float newSpeed);

private:
    void OnFrame() override;

    StampedeEnemy::StampedeEnemyType enemyType = StampedeEnemy::StampedeEnemyType::Hyena;
    Lane lane = Lane::Centre;
    float speed = 0;
};

/// Where the cloud gives up and charging animals fall back.
class StampedeEndTrigger final : public Component {
private:
    void OnEnable() override { triggered = false; }
    void OnTriggerEnter(Collider& other) override;

    bool triggered = false;
};

/// Removes the charging animals that touch it.
class StampedeDisableAnimalTrigger final : public Component {
private:
    void OnTriggerEnter(Collider& other) override;
};

/// A junction that sends the stampede down a side road for a moment.
class ForwardSwitchTrigger final : public Component {
public:
    static void Describe(Schema<ForwardSwitchTrigger>& schema);

private:
    void OnTriggerEnter(Collider& other) override;
    void OnDisable() override;
    void Switch(bool turn);

    std::vector<Ref<Waypoint>> nodes, nodesForwardStright, nodesForwardTurn;
    bool switched = false;
};
