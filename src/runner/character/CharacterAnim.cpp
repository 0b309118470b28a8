/*
 * Turns the runner's moves, perks, set pieces and deaths into animator parameters, which small
 * helpers send to every animator in `charAnimators` so that they stay in step. Most public calls
 * first ask `Accepts`, which refuses while `isDead` is set; `TriggerDeathAnim` sets that flag and
 * `Revive` clears it, so a dead runner keeps its death pose whatever else the game reports. The
 * helpers themselves do not look at the flag, which lets the death itself through. Values that
 * choose a variation are written before the trigger that uses them. Fidgets and the Zenna flip run
 * as sequences beside these calls.
 */
#include "runner/character/CharacterAnim.h"

#include "engine/Engine.h"
#include "engine/animation/AnimId.h"
#include "engine/animation/Animator.h"
#include "runner/character/Character.h"
#include "runner/run/GameLogic.h"
#include "track/lanegraph/Waypoint.h"
#include "ui/framework/AnimationEventRelay.h"

namespace {

// Both fidget parameters return to this whenever their set piece is switched on or off. `Fidget`
// writes whole numbers only, so a draw never gives this value.
constexpr float restingFidget = 0.5f;
// A percentage, unlike the variation chances of the class, which are fractions compared with
// `Random::Float()`.
constexpr int exertVoiceChance = 45;

// By `DeathAnims`.
constexpr std::array<AnimId, 6> deathTriggers{"Death_Wall", "Death_Enemy",    "Death_Air",
                                              "Death_Fall", "Death_Minigame", "Death_Trip"};
// By `CharacterType`.
constexpr std::array<AnimId, 4> perkIntroTriggers{"Dravik_Ability_Entry", "Zenna_Ability_Entry", "Tobbel_Ability_Entry",
                                                  "Ilvanne_Ability_Entry"};

// Reads the mode at the moment of the call. In this mode jumps keep variation 0 and close side
// hits are delayed.
bool InStampede() {
    return GameLogic::instance->currentGameMode == MinigameType::StampedeEscape;
}

}  // namespace

void CharacterAnim::Describe(Schema<CharacterAnim>& schema) {
    schema.Field("animator", &CharacterAnim::animator)
        .Field("charAnimators", &CharacterAnim::charAnimators)
        .Field("zennaAttackFlipDuration", &CharacterAnim::zennaAttackFlipDuration)
        .Field("jumpVariationChance", &CharacterAnim::jumpVariationChance)
        .Field("attackVariationChance", &CharacterAnim::attackVariationChance)
        .Field("deathCenterLaneVariationChance", &CharacterAnim::deathCenterLaneVariationChance)
        .Field("climbVariationMinTime", &CharacterAnim::climbVariationMinTime)
        .Field("climbVariationMaxTime", &CharacterAnim::climbVariationMaxTime)
        .Field("stampedeVariationMinTime", &CharacterAnim::stampedeVariationMinTime)
        .Field("stampedeVariationMaxTime", &CharacterAnim::stampedeVariationMaxTime)
        .Field("stampedeAttackDelay", &CharacterAnim::stampedeAttackDelay);
}

REGISTER_TYPE(CharacterAnim);

// Tells whether the runner is alive, and logs the call if so. The text is formatted only when
// `verboseDebug` is on. Callers that must act in any case ignore the result and use this for the
// log alone.
template <class... Args>
bool CharacterAnim::Accepts(fmt::format_string<Args...> call, Args&&... args) const {
    if (!isDead && verboseDebug) {
        Log::Info(fmt::format(call, std::forward<Args>(args)...));
    }
    return !isDead;
}

// Does not check `isDead`; the caller must. `TriggerDeathAnim` relies on this, since it sets the
// flag before it sends its own trigger.
void CharacterAnim::Trigger(AnimId parameter) {
    for (const Ref<Animator> each : charAnimators) {
        each->SetTrigger(parameter);
    }
}

void CharacterAnim::Reset(AnimId parameter) {
    for (const Ref<Animator> each : charAnimators) {
        each->ResetTrigger(parameter);
    }
}

void CharacterAnim::SetBool(AnimId parameter, bool value) {
    for (const Ref<Animator> each : charAnimators) {
        each->SetBool(parameter, value);
    }
}

void CharacterAnim::SetFloat(AnimId parameter, float value) {
    for (const Ref<Animator> each : charAnimators) {
        each->SetFloat(parameter, value);
    }
}

// Also reaches `animator`, which is held apart from the list and may be null. The other setters
// leave it out.
void CharacterAnim::SetFloatOnAll(AnimId parameter, float value) {
    if (animator) {
        animator->SetFloat(parameter, value);
    }
    SetFloat(parameter, value);
}

// An animator added in mid-run receives later calls only: parameters that were set before are not
// sent to it again. Duplicates are not filtered out, but `RemoveAnimator` erases every matching
// entry.
void CharacterAnim::AddAnimator(Ref<Animator> added) {
    charAnimators.push_back(added);
}

void CharacterAnim::RemoveAnimator(Ref<Animator> removed) {
    std::erase(charAnimators, removed);
}

void CharacterAnim::SetAnimatorUpdateMode(AnimClock clock) {
    for (const Ref<Animator> each : charAnimators) {
        each->clock = clock;
    }
}

void CharacterAnim::ResetAnims() {
    Reset("Jump");
    Reset("Slide");
}

void CharacterAnim::AnimExit() {
    if (!isDead) {
        Trigger("Exit");
    }
}

void CharacterAnim::SetSpawnVariation(float variation) {
    SetFloatOnAll("SpawnVariation", variation);
}

// ---- Moves ----

void CharacterAnim::TriggerRun() {
    if (Accepts("Triggering TriggerRun()")) {
        Trigger("Run");
    }
}

void CharacterAnim::TriggerJump() {
    if (!Accepts("Triggering TriggerJump")) {
        return;
    }
    const float draw = Random::Float();
    // One draw serves both variations, each with half of the chance. With a chance of 0.4, a draw
    // of 0.1 gives 2, 0.3 gives 1 and 0.7 gives 0.
    const float variation = draw < jumpVariationChance / 2 ? 2.0f : draw < jumpVariationChance ? 1.0f : 0.0f;
    SetFloat("Jump_Variation", InStampede() ? 0 : variation);
    SetInAir(true);
    Trigger("Jump");
    for (size_t i = 0; i < charAnimators.size(); ++i) {
        Audio::Play("SFX_Jump_Generic");
        Character::PlayExertAudio(exertVoiceChance, Character::playerInstance->characterName);
    }
}

void CharacterAnim::SetInAir(bool inAir) {
    SetBool("In_Air", inAir);
    if (inAir) {
        Reset("Land");  // Every step on the ground sets it.
    }
}

void CharacterAnim::TriggerJumpLanding() {
    if (Accepts("Triggering TriggerJumpLanding()")) {
        Trigger("Land");
        // Must pass false here: passing true would clear the landing trigger that was just set.
        SetInAir(false);
    }
}

void CharacterAnim::TriggerSlide(bool start) {
    if (!Accepts("Triggering TriggerSlide({}) {}", start, Time::Now())) {
        return;
    }
    SetInAir(false);
    if (start) {
        // An exit left over from the last slide would otherwise end the new one as it begins.
        Reset("Slide_Exit");
    }
    Trigger(start ? "Slide" : "Slide_Exit");
}

void CharacterAnim::TriggerChangeLane(LaneState direction) {
    if (Accepts("Triggering TriggerChangeLane()")) {
        doubleLaneChangeType = direction;
        // Any direction other than `ChangingLeft` counts as right. A refused call leaves the
        // stance as it was.
        stanceIsLeft = direction == LaneState::ChangingLeft;
        Trigger(stanceIsLeft ? "ChangeLane_Left" : "ChangeLane_Right");
        Audio::Play("SFX_LaneChange");
    }
}

void CharacterAnim::Attack(AttackType type, bool attackingRight, bool closeAttack) {
    if (!Accepts("Triggering Attack() {}Close attack: {}{}", type, closeAttack, Time::Now())) {
        return;
    }
    // The close call is the hit that can follow a wind-up, so it keeps the variation drawn for
    // that wind-up instead of drawing another.
    if (!closeAttack) {
        SetFloat("Attack_Variation", Random::Float() < attackVariationChance ? 1 : 0);
    }
    if (type == AttackType::Up) {
        // An upward attack replaces the jump, so a jump trigger still waiting must not play after
        // it.
        Reset("Jump");
        Trigger(closeAttack ? "Jump_Attack_Long_Hit" : "Jump_Attack_Long");
    } else if (type == AttackType::AttackDownward) {
        Trigger("Attack_Down");
    } else if (type == AttackType::LeftRight && closeAttack && InStampede()) {
        After(Seconds(stampedeAttackDelay), [this, attackingRight] { SideAttack(attackingRight, true); });
    } else if (type == AttackType::LeftRight) {
        SideAttack(attackingRight, closeAttack);
    }
}

void CharacterAnim::SideAttack(bool right, bool close) {
    stanceIsLeft = !right;
    const AnimId windUp = right ? "Attack_Right" : "Attack_Left";
    // The attack's own animation covers the sideways move, so a waiting lane change trigger on
    // that side is dropped.
    Reset(right ? "ChangeLane_Right" : "ChangeLane_Left");
    if (close) {
        Trigger(right ? "Hit_Right" : "Hit_Left");
        // Once the hit plays, a wind-up that has not started yet would come too late.
        Reset(windUp);
    } else {
        Trigger(windUp);
    }
}

void CharacterAnim::Uppercut() {
    if (Accepts("Triggering Uppercut()")) {
        Reset("Jump");
        Trigger("Jump_Attack");
    }
}

void CharacterAnim::AttackComplete() {
    if (Accepts("Triggering AttackComplete()")) {
        SetFloat("Air_Attack", 0);
    }
}

// ---- Perks ----

void CharacterAnim::ActivatePerkIntro(CharacterType character) {
    constexpr float compassSeconds = 0.4f;
    if (!Accepts("Toggle Perk Intro")) {
        return;
    }
    Trigger(At(perkIntroTriggers, character));
    if (character == CharacterType::Ilvane) {
        After(Seconds(compassSeconds), [this] { HideCompass(); });
    }
}

// Needs at least one registered animator, as the relay is looked up beside the first. Without a
// relay nothing happens.
void CharacterAnim::HideCompass() {
    if (const Ref<AnimationEventRelay> relay = At(charAnimators, 0)->Get<AnimationEventRelay>()) {
        relay->RelayEvent(1);
        relay->RelayEvent(3);
    }
}

void CharacterAnim::CharacterTriggerAbility() {
    if (Accepts("Trigger Ability")) {
        Trigger("Ability");
    }
}

void CharacterAnim::ToggleCharAbility(bool on) {
    if (Accepts("Toggle Ability {}", on)) {
        SetBool("Abilities", on);
    }
}

// The perk can run out during a death, and the revived runner must not keep its stance.
void CharacterAnim::SetIsInZennaPerk(bool on) {
    if (Accepts("Toggle Zenna Perk") || !on) {
        SetBool("Zenna_Ability", on);
    }
}

void CharacterAnim::TriggerZennaAttack() {
    if (Accepts("Trigger Zenna Attack")) {
        Trigger("Zenna_Perk_Attack");
    }
}

void CharacterAnim::ZennaFlipVariation() {
    // A flip that is still running finishes first; a call during it is dropped, not queued.
    if (Accepts("Zenna flip variation") && !flipVariation) {
        flipVariation = Start(BlendFlipVariation());
    }
}

// Moves the variation to the opposite end: from 0 it goes to 1, from 1 to 0. With a duration of
// 0.5, it stands halfway after 0.25.
Sequence CharacterAnim::BlendFlipVariation() {
    const float from = zennaAbilityVariationValue;
    const float goal = from > 0.5f ? 0 : 1;
    const float startTime = Time::Now();
    while (zennaAbilityVariationValue != goal) {
        co_await NextFrame();
        const float progress = (Time::Now() - startTime) / zennaAttackFlipDuration;
        // The last step assigns `goal` itself, because the loop ends only on exact equality. A
        // duration of 0 also lands here on the first pass, as the quotient is then not below 1.
        zennaAbilityVariationValue = progress < 1 ? Lerp(from, goal, progress) : goal;
        SetFloat("Zenna_Perk_Variation", zennaAbilityVariationValue);
    }
}

void CharacterAnim::TriggerRiding() {
    if (Accepts("Triggering Ride ")) {
        Trigger("Ridestart");
    }
}

void CharacterAnim::ToggleRiding(bool on, float animalType) {
    if (Accepts("Toggling Ride {}", on)) {
        SetBool("Ride", on);
        // On dismounting the type is left alone, so the exit still matches the animal that was
        // ridden.
        if (on) {
            SetFloat("Mount_Type", animalType);
        }
    }
}

void CharacterAnim::TriggerIlvaneAbility() {
    if (Accepts("Trigger Ilvane Ability")) {
        Trigger("Ilvane Ability");
    }
}

void CharacterAnim::IlvaneAbilityBlendAmount(float amount) {
    if (Accepts("Changing Ilvane Ability Blend {}", amount)) {
        SetFloat("Ilvane_Ability", amount);
    }
}

// ---- Set pieces ----

void CharacterAnim::ToggleFreeFall(bool on) {
    if (Accepts("Toggle FreeFall {}", on)) {
        if (on) {
            Trigger("Transition");
        }
        SetBool("FreeFall", on);
    }
}

void CharacterAnim::PassThroughRing() {
    if (!isDead) {
        Trigger("FreefallFlare");
    }
}

void CharacterAnim::ClimbingToggle(bool on) {
    if (!Accepts("Toggling Climing({}) {}", on, Time::Now())) {
        return;
    }
    SetBool("CliffClimb", on);
    SetInAir(false);
    ResetClimbingFidget();
    Trigger(on ? "CliffClimbStart" : "CliffClimbEnd");
    // The old loop never ends by itself, so it is stopped before another starts; otherwise two
    // would write the same parameter.
    climbingFidgets.Stop();
    if (on) {
        climbingFidgets = Start(Fidget("Climb_Fidget", climbVariationMinTime, climbVariationMaxTime));
    }
}

void CharacterAnim::StampedeToggle(bool on) {
    constexpr float entranceSeconds = 1;
    if (!Accepts("Toggling Stampede {}", on)) {
        return;
    }
    Trigger(on ? "StampedeStart" : "Exit");
    ResetStampedeFidget();
    stampedeFidgets.Stop();
    if (on) {
        stampedeFidgets = Start(Fidget("Stampede_Fidget", stampedeVariationMinTime, stampedeVariationMaxTime));
        // The entrance gets one second before the running blend and the lasting state take over.
        // Leaving drops both at once.
        After(Seconds(entranceSeconds), [this] {
            SetStampedeMinigameRunBlend(1);
            SetBool("Stampede", true);
        });
    } else {
        SetBool("Stampede", false);
        SetStampedeMinigameRunBlend(0);
    }
}

// Runs until its handle is stopped, even through a death. It waits before the first draw, so the
// resting value holds at the start, and each draw goes to all animators alike.
Sequence CharacterAnim::Fidget(AnimId parameter, float minSeconds, float maxSeconds) {
    while (true) {
        co_await Seconds(Random::Float(minSeconds, maxSeconds));
        SetFloat(parameter, static_cast<float>(Random::Int(0, 2)));
    }
}

void CharacterAnim::SetStampedeMinigameRunBlend(float blend) {
    if (!isDead) {
        SetFloatOnAll("Stampede_Variation", blend);
    }
}

void CharacterAnim::ResetClimbingFidget() {
    SetFloat("Climb_Fidget", restingFidget);
}

void CharacterAnim::ResetStampedeFidget() {
    SetFloat("Stampede_Fidget", restingFidget);
}

// ---- Vehicles ----

void CharacterAnim::TriggerVehicleAnim() {
    if (Accepts("Triggering vehicle ")) {
        Trigger("Vehicle_Entry");
    }
}

void CharacterAnim::ToggleVehicleAnim(bool on) {
    if (Accepts("Triggering vehicle {}", on)) {
        if (!on) {
            Trigger("VehicleExit");
        }
        SetBool("InVehicle", on);
    }
}

void CharacterAnim::SetVehicleBlend(float vehicleType) {
    if (!isDead) {
        SetFloat("VehicleType", vehicleType);
    }
}

// Jumps straight to the state instead of setting a trigger, so it does not depend on a transition
// from the current one.
void CharacterAnim::PlayVehicleIdle() {
    if (isDead) {
        return;
    }
    if (animator) {
        animator->Play("Vehicle_Idle");
    }
    for (const Ref<Animator> each : charAnimators) {
        each->Play("Vehicle_Idle");
    }
}

void CharacterAnim::SetVehicleSpawnAnim() {
    // `Revive` puts this parameter back to 0 on the listed animators.
    constexpr float bikeIntro = 2;
    if (!isDead) {
        SetFloatOnAll("Narrative", bikeIntro);
    }
}

void CharacterAnim::TriggerBikeLanding() {
    Trigger("BikeLanding");
}

void CharacterAnim::TriggerVehicleHit() {
    Trigger("Vehicle Hit");
}

// The boost is a single trigger with no lasting state, so switching it off needs no call to the
// animators.
void CharacterAnim::SetSpeedBoost(bool on) {
    if (on) {
        Trigger("SpeedBoost");
    }
}

void CharacterAnim::TriggerEndOfRound() {
    if (!isDead) {
        Trigger("EOR");
    }
}

// Sent whether or not `isDead` is set.
void CharacterAnim::TriggerChallengeOutOfTime() {
    Trigger("TimeOut");
}

// ---- Death ----

void CharacterAnim::TriggerDeathAnim(DeathAnims death) {
    // Called for its log only, and before the flag is set, as it logs nothing for a dead runner.
    Accepts("Triggering TriggerDeathAnim()");
    isDead = true;
    const bool inCentre = Character::playerInstance->previousNode->LaneInRow() == Lane::Centre;
    for (const Ref<Animator> each : charAnimators) {
        // Clears moves that are still waiting, so that none plays over the death. It has to come
        // before the death trigger, which it would wipe as well.
        each->ResetAllTriggers();
    }
    // The alternative death is for the centre lane only. With a chance of 0.5, a draw of 0.3 gives
    // 1 there, while a side lane gives 0 for any draw.
    SetFloat("Death_Lane", inCentre && Random::Float() < deathCenterLaneVariationChance ? 1 : 0);
    Trigger(At(deathTriggers, death));
}

// Clears death triggers that were not used up, so the runner does not fall dead again, then puts
// each animator directly into `state`. Bools set before the death keep their values.
void CharacterAnim::Revive(std::string_view state) {
    isDead = false;
    for (const AnimId trigger : deathTriggers) {
        Reset(trigger);
    }
    SetFloat("Narrative", 0);
    for (const Ref<Animator> each : charAnimators) {
        each->Play(state);
    }
}

void CharacterAnim::ResumeClimbing() {
    Revive("CliffClimbLoop");
    Accepts("Triggering climbing from Revive");
    // Set directly, because `ClimbingToggle` would also trigger the start of the climb again. The
    // climbing fidgets need no restart, since a death does not stop them.
    SetBool("CliffClimb", true);
}

void CharacterAnim::ResumeFalling() {
    Revive("Fall Loop");
    Accepts("Triggering freefall from Revive");
    // Set directly, because `ToggleFreeFall` would fire the entry transition again and leave the
    // loop that `Revive` has just begun.
    SetBool("FreeFall", true);
}
