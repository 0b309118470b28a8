#pragma once

#include "engine/core/Registry.h"
#include "runner/run/PlayerTrigger.h"

class Obstacle;
class SavedAnimCurve;

/// A place where the car's drive ends.
class VehicleEndTrigger final : public Component {
public:
    static inline Registry<VehicleEndTrigger> instances;

    /// The z of the nearest marker that is not behind the runner; infinity when there is none.
    static float GetClosestEndTriggerPos();

private:
    void OnEnable() override { instances.Add(this); }
    void OnDisable() override { instances.Remove(this); }
};

/// A ramp that launches a vehicle.
class VehicleJumpPad final : public PlayerTrigger {
public:
    static void Describe(Schema<VehicleJumpPad>& schema);

private:
    void OnEnable() override { hasBeenUsed = false; }
    void OnPlayerEnter() override;

    float additionalJumpHeight = 0;
    Ref<SavedAnimCurve> rollRotation, pitchRotation;
    bool hasBeenUsed = false;
};

/// Puts the runner on the bike, and starts a time trial's clock.
class MotorbikeStartTrigger final : public PlayerTrigger {
private:
    void OnPlayerEnter() override;

    bool triggered = false;
};

/// Sits in the art of an enemy that charges only at the bike.
class MotorbikeChargeTrigger final : public PlayerTrigger {
private:
    void OnStart() override { FindEnemy(); }
    void OnPlayerEnter() override;
    void FindEnemy();

    Ref<Obstacle> obs;
};
