/*
 * Runs the timed boosters (shield, magnet, double coins) and the runner's spells of invincibility.
 * Adding a booster starts its clock, sets its flag and turns on its effect and sounds;
 * UpdateBoosters polls the clocks and takes a booster away once its time is up. A shield broken by
 * a hit makes the runner invincible and starts a slow motion, which UpdateShieldBreakSlowmo plays
 * out. The clocks and the invincibility read Time::Now, the slow motion Time::RealNow. The dodge
 * overloads look for a clear neighbouring lane and move the runner there through ChangeLane.
 */
#include "runner/character/Character.h"

#include "engine/Engine.h"
#include "engine/audio/PlayUnlessPlaying.h"
#include "engine/physics/Physics.h"
#include "foundation/core/Global.h"
#include "foundation/core/SavedAnimCurve.h"
#include "hazards/obstacles/Obstacle.h"
#include "hazards/pickups/CoinAnimator.h"
#include "runner/character/CharacterFX.h"
#include "runner/run/GameLogic.h"
#include "track/lanegraph/Waypoint.h"
#include "track/world/FXMaster.h"
#include "ui/hud/PerkIconManager.h"

namespace {

constexpr float tickDownSeconds = 3;
constexpr float invincibilityDodgeBackwardsCheckDistance = 1;
constexpr float invincibilityDodgeForwardsCheckDistance = 1;
constexpr float invincibilityUpCheckLength = 10;
constexpr float boostPadCheckDistance = 5;

void EndSounds(std::string_view offSound, std::string_view loop) {
    Audio::Play(offSound);
    Audio::Stop(loop);
    // The boosters share this sound. If another one is still in its last seconds, RunClock starts
    // it again the next time that booster's clock is run.
    Audio::Stop("Powerup_Tickdown");
}

bool LeadsOntoBoostPad(Vec3 origin, Vec3 facing) {
    Log::Info("Checking for ilvannepad");
    const auto hit = Physics::Raycast(origin, facing, boostPadCheckDistance, Layer::Pickup);
    if (!hit) {
        return false;
    }
    Log::Info("Well we hit {}", hit->collider->Owner()->name);
    const Ref<Obstacle> obstacle = hit->collider->Get<Obstacle>();
    return obstacle && obstacle->ilvanneBoostPad;
}

}  // namespace

void Character::ShowOnHud(AbilityType ability, bool shown) {
    if (!PerkIconManager::instance) {
        return;
    }
    if (shown) {
        PerkIconManager::instance->ActivateField(ability);
    } else {
        PerkIconManager::instance->DeactivateField(ability);
    }
}

void Character::StartBooster(AbilityType ability, BoosterClock& clock) {
    AwardAction(ScoreTypes::BoostActivated, Owner());
    ShowOnHud(ability, true);
    // Taking a booster that is still running moves its start to now, so times do not add up: a 10
    // second booster taken again after 7 seconds ends 10 seconds after the second pickup.
    clock.collectTime = Time::Now();
    clock.pausedAbilityTime = 0;
}

void Character::EndBooster(AbilityType ability) {
    ShowOnHud(ability, false);
    DeactivateFresnel();
}

void Character::AddShield() {
    StartBooster(AbilityType::Shield, shield);
    hasShield = true;
    fx->ToggleShield(true);
    Audio::Play("Pickup_Armor_Get");
    PlayUnlessPlaying("Pickup_Armour_Active_Lp");
}

void Character::AddMagnet() {
    StartBooster(AbilityType::Magnet, magnet);
    hasMagnet = true;
    spawnedMagnetCollider->SetPosition(Owner()->Position());
    spawnedMagnetCollider->SetActive(true);
    fx->ToggleMagnet(true);
    Audio::Play("Pickup_Magnet_Get");
    PlayUnlessPlaying("Pickup_Magnet_Active_Lp");
}

void Character::AddDoubleCoins() {
    StartBooster(AbilityType::DoubleCoins, doubleCoins);
    hasDoubleCoins = true;
    fx->ToggleDoubleCoins(true);
    Audio::Play("Pickup_DoubleCoins_Get");
    PlayUnlessPlaying("Pickup_DoubleCoins_Active_Lp");
    CoinAnimator::SetHasDoubleCoins();
}

void Character::BreakShield(bool timeExpired) {
    EndBooster(AbilityType::Shield);
    hasShield = false;
    fx->ToggleShield(false);
    Audio::Play("Pickup_Armor_Off");
    Audio::Stop("Pickup_Armour_Active_Lp");
    FXMaster::instance->EmitFX(FxTypes::ShieldBreak, Owner()->Position(), Owner());
    // A shield that merely ran out has absorbed no hit, so the grace period and the slow motion
    // belong to the other case.
    if (!timeExpired) {
        SetInvincible(postShieldBreakInvincibilityDuration, InvincibilityState::FlashOn);
        // Real time, because the slow motion changes the time scale and would otherwise stretch
        // its own length.
        lastShieldBreakTime = Time::RealNow();
        isInShieldBreakSlowmo = true;
    }
}

// Leaves the looping sound alone; UpdateBoosters ends it after this call, as it does for the
// double coins.
void Character::LoseMagnet() {
    EndBooster(AbilityType::Magnet);
    hasMagnet = false;
    spawnedMagnetCollider->SetActive(false);
    fx->ToggleMagnet(false);
}

void Character::LoseDoubleCoins() {
    EndBooster(AbilityType::DoubleCoins);
    hasDoubleCoins = false;
    fx->ToggleDoubleCoins(false);
    CoinAnimator::SetHasDoubleCoins();
}

// Shows the progress and sounds the last seconds. False once the time is up.
bool Character::RunClock(AbilityType ability, float endTime, float progress) {
    if (PerkIconManager::instance) {
        PerkIconManager::instance->SetValue(progress, ability);
    }
    if (Time::Now() > endTime) {
        return false;
    }
    // With a 10 second clock started at 20, endTime is 30: the sound is asked for after 27 and the
    // clock reports its end after 30.
    if (Time::Now() > endTime - tickDownSeconds) {
        PlayUnlessPlaying("Powerup_Tickdown");
    }
    return true;
}

bool Character::RunBoosterClock(AbilityType ability, const BoosterClock& clock) {
    // Progress goes from 0 at pickup to 1 at the end, so the duration must not be zero: 4 seconds
    // into 10 gives 0.4.
    return RunClock(ability, clock.collectTime + clock.duration, (Time::Now() - clock.collectTime) / clock.duration);
}

void Character::UpdateBoosters() {
    if (hasShield && !RunBoosterClock(AbilityType::Shield, shield)) {
        BreakShield(true);
        EndSounds("Pickup_Armor_Off", "Pickup_Armour_Active_Lp");
    }
    if (hasMagnet && !RunBoosterClock(AbilityType::Magnet, magnet)) {
        LoseMagnet();
        EndSounds("Pickup_Magnet_Off", "Pickup_Magnet_Active_Lp");
    }
    if (hasDoubleCoins && !RunBoosterClock(AbilityType::DoubleCoins, doubleCoins)) {
        LoseDoubleCoins();
        EndSounds("Pickup_DoubleCoins_Off", "Pickup_DoubleCoins_Active_Lp");
    }
}

// While paused, pausedAbilityTime holds the seconds already used. Collected at 10 and paused at
// 14, it is 4; resumed at 30, the start becomes 26, which leaves as much time as before.
void Character::PauseAbilityTimers() {
    for (BoosterClock* clock : {&shield, &magnet, &doubleCoins}) {
        clock->pausedAbilityTime = Time::Now() - clock->collectTime;
    }
}

// Has to follow PauseAbilityTimers: without it the start would be worked out from a stale value.
void Character::ResumeAbilityTimers() {
    for (BoosterClock* clock : {&shield, &magnet, &doubleCoins}) {
        clock->collectTime = Time::Now() - clock->pausedAbilityTime;
    }
}

void Character::UpdateShieldBreakSlowmo() {
    // Whatever has stopped time in this frame, a perk's intro or a panel, keeps it stopped.
    if (!isInShieldBreakSlowmo || Time::Scale() == 0) {
        return;
    }
    GameLogic::instance->CancelResumeTimescale();
    const float elapsed = Time::RealNow() - lastShieldBreakTime;
    if (postShieldBreakTimescale->IsTimePastEnd(elapsed)) {
        isInShieldBreakSlowmo = false;
        Time::SetScale(1);
        Time::SetFixedStep(1.0f / Global::physicsFrameRate);
    } else {
        Time::SetScale(postShieldBreakTimescale->Evaluate(elapsed));
        Physics::Step(Time::FixedStep());
    }
}

void Character::SetInvincible(float duration, InvincibilityState state) {
    // FlashOff means that the model is hidden right now. NoFlash does not blink it back, so
    // without this the runner would stay hidden until the invincibility ran out.
    if (invincibility == InvincibilityState::FlashOff && state != InvincibilityState::FlashOff) {
        ShowModel(true);
    }
    invincibility = state;
    invincibilityEndTime = Time::Now() + duration;
}

void Character::UpdateInvincibility() {
    if (!IsInvincible()) {
        return;
    }
    if (Time::Now() > invincibilityEndTime) {
        invincibility = InvincibilityState::NotInvincible;
        ShowModel(true);
    } else if (invincibility != InvincibilityState::NoFlash && Time::Now() > nextInvicibleFlashTime) {
        // The state is itself the phase of the blink: FlashOff turns to FlashOn and back, and the
        // two phases have lengths of their own.
        const bool show = invincibility == InvincibilityState::FlashOff;
        invincibility = show ? InvincibilityState::FlashOn : InvincibilityState::FlashOff;
        ShowModel(show);
        nextInvicibleFlashTime =
            Time::Now() + (show ? continueInvincibilityOnFlashDuration : continueInvincibilityOffFlashDuration);
    }
}

bool Character::InvincibilityDodge(DodgeType type) {
    if (type == DodgeType::TraitDodge && !Global::autoTraitDodge) {
        return false;
    }
    // A runner already changing lane tries that direction first; one that keeps its lane tries
    // left, then right.
    const LaneState first = laneState == LaneState::Default ? LaneState::ChangingLeft : laneState;
    return InvincibilityDodge(first, type) || InvincibilityDodge(Opposite(first), type);
}

bool Character::InvincibilityDodge(LaneState direction, DodgeType type) {
    const Ref<Waypoint> node = Beside(*previousNode, direction);
    if (!node || !node->nodeForward) {
        return false;
    }
    const Vec3 facing = Owner()->Forward();
    // The ray starts behind the node and runs past it, covering 1 unit on either side, 2 in total.
    const Vec3 origin = node->RealPosition() - facing * invincibilityDodgeBackwardsCheckDistance;
    const float length = invincibilityDodgeBackwardsCheckDistance + invincibilityDodgeForwardsCheckDistance;
    if (Physics::Raycast(origin, facing, length, Global::obstacleLayerMask)) {
        return false;
    }
    if (type == DodgeType::TraitDodge && LeadsOntoBoostPad(origin, facing)) {
        Log::Info("Can't change into a ilvannepad");
        return false;
    }
    constexpr float pastTheNode = 0.1f;
    if (!IsClearAbove(*node, 0) || !IsClearAbove(*node->nodeForward, pastTheNode)) {
        return false;
    }
    // Not cancellable, so a swipe cannot undo the dodge on the way and the minimum time between
    // changes does not hold it back.
    ChangeLane(node, direction, false);
    return true;
}

bool Character::IsClearAbove(const Waypoint& node, float zOffset) const {
    const Vec3 position = node.RealPosition();
    // The ray falls from 10 above the runner's ground. With a lane below it stops at that ground;
    // without one it goes on for another 10, so an obstacle lower down counts too.
    const Vec3 origin{position.x, groundPos.y + invincibilityUpCheckLength, position.z + zOffset};
    // An obstacle on the level below is of no concern.
    const float length = invincibilityUpCheckLength * (node.nodeDown ? 1.0f : 2.0f);
    return !Physics::Raycast(origin, Axis::down, length, Global::obstacleLayerMask);
}
