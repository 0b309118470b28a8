#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "foundation/core/Enums.h"

/// Turns what happens to the runner into parameter changes on every animator that shows it.
/// Between a death and the revive, most calls do nothing, so that nothing disturbs the death pose.
class CharacterAnim final : public Component {
public:
    static inline bool verboseDebug = false;

    static void Describe(Schema<CharacterAnim>& schema);

    void AddAnimator(Ref<Animator> added);
    void RemoveAnimator(Ref<Animator> removed);
    void SetAnimatorUpdateMode(AnimClock clock);
    void ResetAnims();
    void AnimExit();
    void SetSpawnVariation(float variation);

    void TriggerRun();
    void TriggerJump();
    void SetInAir(bool inAir);
    void TriggerJumpLanding();
    void TriggerSlide(bool start);
    void TriggerChangeLane(LaneState direction);
    void Attack(AttackType type, bool attackingRight, bool closeAttack);
    void Uppercut();
    void AttackComplete();

    void ActivatePerkIntro(CharacterType character);
    void CharacterTriggerAbility();
    void ToggleCharAbility(bool on);
    void SetIsInZennaPerk(bool on);
    void TriggerZennaAttack();
    void ZennaFlipVariation();
    void TriggerRiding();
    void ToggleRiding(bool on, float animalType);
    void TriggerIlvaneAbility();
    void IlvaneAbilityBlendAmount(float amount);

    void ToggleFreeFall(bool on);
    void PassThroughRing();
    void ClimbingToggle(bool on);
    void StampedeToggle(bool on);
    void SetStampedeMinigameRunBlend(float blend);
    void ResetClimbingFidget();
    void ResetStampedeFidget();

    void TriggerVehicleAnim();
    void ToggleVehicleAnim(bool on);
    void SetVehicleBlend(float vehicleType);
    void PlayVehicleIdle();
    void SetVehicleSpawnAnim();
    void TriggerBikeLanding();
    void TriggerVehicleHit();
    void SetSpeedBoost(bool on);
    void TriggerEndOfRound();
    void TriggerChallengeOutOfTime();

    void TriggerDeathAnim(DeathAnims death);
    void Revive(std::string_view state);
    void ResumeClimbing();
    void ResumeFalling();

    /// The direction of a lane change that the next one in the same direction would make a double.
    LaneState doubleLaneChangeType = LaneState::Default;
    /// The side that the runner last moved or struck towards.
    bool stanceIsLeft = false;

private:
    /// False while dead; otherwise it logs the call when asked to be verbose.
    template <class... Args>
    bool Accepts(fmt::format_string<Args...> call, Args&&... args) const;
    void Trigger(AnimId parameter);
    void Reset(AnimId parameter);
    void SetBool(AnimId parameter, bool value);
    void SetFloat(AnimId parameter, float value);
    void SetFloatOnAll(AnimId parameter, float value);
    void SideAttack(bool right, bool close);
    void HideCompass();
    Sequence BlendFlipVariation();
    Sequence Fidget(AnimId parameter, float minSeconds, float maxSeconds);

    Ref<Animator> animator;
    std::vector<Ref<Animator>> charAnimators;
    float zennaAttackFlipDuration = 0.2f;
    float jumpVariationChance = 0.2f;
    float attackVariationChance = 0.2f;
    float deathCenterLaneVariationChance = 0.5f;
    float climbVariationMinTime = 7, climbVariationMaxTime = 15;
    float stampedeVariationMinTime = 4, stampedeVariationMaxTime = 8;
    float stampedeAttackDelay = 0.2f;

    bool isDead = false;
    float zennaAbilityVariationValue = 0;
    SequenceHandle flipVariation, climbingFidgets, stampedeFidgets;
};
