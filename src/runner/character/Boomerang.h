/*
 * Declares the boomerang perk with its tuning and flight state, and two small helpers that reach
 * it from other objects: one by the shared instance, the other by a reference of its own.
 */
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "foundation/core/Enums.h"
#include "runner/character/PerLevelFX.h"

class Animator;
class Character;
class Obstacle;

/// Dravik's perk: hovers over the runner, flies out along the lane, strikes what it meets and comes back.
class Boomerang final : public Component {
public:
    NESTED_ENUM(BoomerangState, Idle, Flying, Returning);

    // Set by Init, so it names the boomerang that was started last.
    static inline Ref<Boomerang> instance;

    static void Describe(Schema<Boomerang>& schema);

    void Init(Ref<Character> ownerCharacter);
    void Throw(bool playerTriggered);
    void EndEarly();
    void OnTriggerEnter(Collider& other) override;

    BoomerangState currentState = BoomerangState::Idle;
    // A world position: the point ahead while flying, the catch point while returning.
    Vec3 targetPos;

private:
    void OnFrame() override;
    void OnWorldShifted(Vec3 offset) override;
    void UpdateLifetime();
    void UpdateIdle();
    void UpdateAnimatedFlight();
    void UpdateFlight();
    void UpdateReturn();
    void Kill(Obstacle& enemy);
    void HitScenery(Obstacle& obstacle);
    void Hover();
    Vec3 CatchPoint() const;
    Vec3 SwungTowards(Vec3 point) const;
    std::optional<float> GroundHeight() const;

    float yIdleOffset = 1;
    // Keeps the object at the runner during a throw and turns off the automatic throw from idle;
    // BoomerangAnimReceiver then repeats it.
    bool animationDrivenFlight = false;
    float animThrowTime = 2.5f;
    float noEnemyFlightDistance = 45;
    float targetXOffset = 1;
    float targetYOffset = 1;
    // The frame's step is added to this: at speed 40 and 0.05 seconds, the default 1 becomes 3.
    float distanceToTargetThreshold = 1;
    std::vector<float> totalLifetime;  ///< By perk level.
    std::vector<float> flyingSpeed;    ///< By perk level.
    bool throwOnTap = false;
    float delayBetweenAutoThrow = 2;
    float throwAngle = 20;
    float turnSpeed = 20;  ///< Radians a second.
    float returnTurnSpeed = 20;
    float yVelocityOnHit = 5;
    int coinAmountForKill = 10;
    FxTypes hitFx = FxTypes::None;
    bool returnOnObstacleHit = false;
    bool destroysScenery = false;
    bool canDestroyRamps = false;
    bool canDestroyPlatforms = false;
    std::vector<PerLevelFX> perLevelFX;
    float animBlendStartValue = 0.5f;
    float level1AnimatorSpeed = 1;
    float maxLevelAnimatorSpeed = 0.5f;
    Ref<Object> artContainer;
    Ref<Animator> anim;
    // When set, its position replaces targetPos on each frame of the outward flight.
    Ref<Object> targetTrans;

    Ref<Character> thrower;
    // The position the update methods work on; the object is only given a copy of it.
    Vec3 currentPos;
    // Scaled by speed and frame time to make a step, so it has to be of unit length whenever it is
    // used to move.
    Vec3 dir;
    // The default is replaced in Init by the flyingSpeed of the perk level.
    float speed = 40;
    float aliveTime = 0;
    // Counts only while hovering and goes back to 0 with each throw.
    float idleTime = 0;
    float attackTime = 0;
};

/// Throws the boomerang again when an animated throw ends.
class BoomerangAnimReceiver final : public Component {
public:
    static void Describe(Schema<BoomerangAnimReceiver>& schema);

private:
    void OnReturnedToHand();
};

/// Passes the contacts of a child volume on to the boomerang.
class BoomerangColliderRelay final : public Component {
public:
    static void Describe(Schema<BoomerangColliderRelay>& schema);

private:
    void OnTriggerEnter(Collider& other) override { boomerang->OnTriggerEnter(other); }

    // Used without a check on every contact, so it has to be set before the volume can touch
    // anything.
    Ref<Boomerang> boomerang;
};
