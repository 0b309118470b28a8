/*
 * Turns moments in an enemy's life into animation calls. The obstacle code calls it when an enemy
 * is hit, lands after a knockback, dies or begins to fall.
 */
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "foundation/core/Enums.h"

class Animator;

/// Tells an enemy's animators what the enemy is doing.
class ObstacleAnimator final : public Component {
public:
    static void Describe(Schema<ObstacleAnimator>& schema);

    void UpdateAnimator(std::vector<Ref<Animator>> anim);

    // Only a creature does these.
    void Spawn();
    void Idle();
    void PreAttack();
    void Attack();
    // An enemy whose deathSplitChildCount is above zero gets this on death too, in place of Die().
    void KnockedBack();
    void KnockedBackFinished();
    void Die();
    void ToggleRide(bool state);
    void TriggerRideStart();
    void SetTriggerNextFrame(std::string trigger);

    void Run();
    void Wobble();
    void ChargeRocket();
    void FireRocket();
    void TriggerChangeLane(LaneState newDir);
    void SetShield(float newValue);
    void UpdateBool(std::string_view id, bool val);

    Ref<Animator> animator;

private:
    void OnCreate() override;
    // The span does not own the references, so don't hold it across a change to the list behind
    // it.
    std::span<const Ref<Animator>> Targets() const;
    std::span<const Ref<Animator>> CreatureTargets() const;

    bool isCharacter = true;
    float variationChance = 0.5f;
    std::vector<Ref<Animator>> animators;
};
