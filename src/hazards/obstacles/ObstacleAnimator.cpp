/*
 * Passes an obstacle's actions on to its animators, be it a single one or all those found in
 * spawned art. Creature actions such as idling, attacking and dying go through `CreatureTargets`
 * and do nothing unless `isCharacter` is set. Running, wobbling, rockets, lane changes and the
 * shield go through `Targets` and work for any obstacle.
 */
#include "hazards/obstacles/ObstacleAnimator.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "hazards/obstacles/Obstacle.h"

namespace {

using Animators = std::span<const Ref<Animator>>;

// Skips null entries, which lets `UpdateBool` pass the single animator without testing it.
template <class Action>
void ForEach(Animators animators, Action action) {
    for (const Ref<Animator> animator : animators) {
        if (animator) {
            action(*animator);
        }
    }
}

void Trigger(Animators animators, AnimId trigger) {
    ForEach(animators, [trigger](Animator& animator) { animator.SetTrigger(trigger); });
}

void SetBool(Animators animators, AnimId parameter, bool value) {
    ForEach(animators, [=](Animator& animator) { animator.SetBool(parameter, value); });
}

}  // namespace

void ObstacleAnimator::Describe(Schema<ObstacleAnimator>& schema) {
    schema.Field("isCharacter", &ObstacleAnimator::isCharacter)
        .Field("variationChance", &ObstacleAnimator::variationChance)
        .Field("animator", &ObstacleAnimator::animator)
        .Field("animators", &ObstacleAnimator::animators);
}
REGISTER_TYPE(ObstacleAnimator);

void ObstacleAnimator::OnCreate() {
    const Ref<Obstacle> obstacle = Get<Obstacle>();
    // With `hasDependencies` a missing animator is normal at this point, since `UpdateAnimator`
    // supplies it once the art is spawned.
    if (!animator && !(obstacle && obstacle->hasDependencies)) {
        Log::Error("No animator on this enemy ({})", Owner()->name);
        SetEnabled(false);
    }
}

void ObstacleAnimator::UpdateAnimator(std::vector<Ref<Animator>> anim) {
    animators = std::move(anim);
    // Exactly one animator becomes the single target. With three, `animator` is null and `Targets`
    // returns the list; with none, the list is empty and triggers do nothing.
    animator = animators.size() == 1 ? animators.front() : nullptr;
}

// Returns a view of this component's own members and not a copy, so use it at once:
// `UpdateAnimator` replaces the list behind it.
Animators ObstacleAnimator::Targets() const {
    return animator ? Animators(&animator, 1) : Animators(animators);
}

Animators ObstacleAnimator::CreatureTargets() const {
    return isCharacter ? Targets() : Animators();
}

void ObstacleAnimator::Spawn() {
    // Draws for each animator separately, so members of a group can differ. A chance of 0.25 gives
    // the variation to about one in four.
    ForEach(CreatureTargets(),
            [this](Animator& target) { target.SetFloat("Variation", Random::Float() < variationChance ? 1 : 0); });
}

void ObstacleAnimator::Idle() {
    Trigger(CreatureTargets(), "Idle");
}

void ObstacleAnimator::PreAttack() {
    ForEach(CreatureTargets(), [](Animator& target) {
        // Set before the trigger, so that the charge begins with the new type in place.
        target.SetFloat("Attack_Type", static_cast<float>(Random::Int(0, 2)));
        target.SetTrigger("Attack_Charge");
    });
}

void ObstacleAnimator::Attack() {
    Trigger(CreatureTargets(), "Attack_Hit");
}

void ObstacleAnimator::KnockedBack() {
    Trigger(CreatureTargets(), "Survive_Entry");
}

void ObstacleAnimator::KnockedBackFinished() {
    Trigger(CreatureTargets(), "Survive_Exit");
    // Winds up again directly, past the once-only flag that `Obstacle::TriggerPreAttack` checks.
    PreAttack();
}

void ObstacleAnimator::Die() {
    Trigger(CreatureTargets(), "Death");
}

void ObstacleAnimator::ToggleRide(bool state) {
    SetBool(CreatureTargets(), "Ride", state);
}

void ObstacleAnimator::TriggerRideStart() {
    Trigger(CreatureTargets(), "RideStart");
}

void ObstacleAnimator::SetTriggerNextFrame(std::string trigger) {
    if (!CreatureTargets().empty()) {
        // The id is made now, but the targets are looked up when the callback runs, so animators
        // swapped in between are the ones triggered.
        After(NextFrame(), [this, id = AnimId(trigger)] { Trigger(Targets(), id); });
    }
}

void ObstacleAnimator::Run() {
    Trigger(Targets(), "Run");
}

void ObstacleAnimator::Wobble() {
    Trigger(Targets(), "Wobble");
}

void ObstacleAnimator::ChargeRocket() {
    Trigger(Targets(), "Shoot_Charge");
}

void ObstacleAnimator::FireRocket() {
    Trigger(Targets(), "Shoot_Fire");
}

void ObstacleAnimator::TriggerChangeLane(LaneState newDir) {
    // Any direction other than `ChangingLeft` plays the right-hand clip, `Default` included.
    Trigger(Targets(), newDir == LaneState::ChangingLeft ? "Lanechange_Left" : "Lanechange_Right");
}

void ObstacleAnimator::SetShield(float newValue) {
    ForEach(Targets(), [newValue](Animator& target) { target.SetFloat("Shield", newValue); });
}

void ObstacleAnimator::UpdateBool(std::string_view id, bool val) {
    // Writes to the single animator and to the list. After `UpdateAnimator` with one animator both
    // name the same one, which just receives the same value twice.
    SetBool({&animator, 1}, id, val);
    SetBool(animators, id, val);
}
