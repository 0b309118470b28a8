#pragma once

#include "runner/run/PlayerTrigger.h"

class Obstacle;

/// Brings the specialist back to wait here, and startles it when the runner comes near.
class NarrativeEnemyReEncounter final : public Component {
public:
    static void Describe(Schema<NarrativeEnemyReEncounter>& schema);

private:
    void OnEnable() override { spawned = run = false; }
    void OnFrame() override;

    int spawnDistance = 150;
    int runDistance = 50;
    bool spawned = false;
    bool run = false;
};

/// Shows an object when the specialist runs through.
class ActivateOnNarrativeEnemyContact final : public Component {
public:
    static void Describe(Schema<ActivateOnNarrativeEnemyContact>& schema);

private:
    void OnEnable() override { target->SetActive(false); }
    void OnTriggerEnter(Collider& other) override;

    Ref<Object> target;
};

/// Makes an enemy flinch as the runner comes near.
class SpecialistScaredTrigger final : public PlayerTrigger {
public:
    static void Describe(Schema<SpecialistScaredTrigger>& schema);

private:
    void OnPlayerEnter() override;

    Ref<Obstacle> enemy;
};

/// Makes a ranged enemy load as the runner comes near.
class ShootChargeAnimTrigger final : public PlayerTrigger {
public:
    static void Describe(Schema<ShootChargeAnimTrigger>& schema);

private:
    void OnPlayerEnter() override;

    Ref<Obstacle> obstacle;
};
