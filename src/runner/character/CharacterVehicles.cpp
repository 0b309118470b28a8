/*
 * Puts the runner on a car or bike, takes them off again, and applies ramps and speed pads. Board
 * holds the setup that both vehicles share, and EndPowerupItem undoes it. A pad's curves and
 * clocks are stored by TouchSpeedPad, moved on to the second stage by LeaveSpeedPad, and read
 * through SpeedPadFactor until the curve runs out. Engine sounds change only while isInPowerup is
 * set, so the pad code also serves a runner on foot.
 */
#include "runner/character/Character.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/audio/PlayUnlessPlaying.h"
#include "foundation/core/Global.h"
#include "foundation/core/SavedAnimCurve.h"
#include "hazards/vehicles/VehicleManager.h"
#include "runner/camera/ChaseCam.h"
#include "runner/character/CharacterAnim.h"
#include "runner/run/GameLogic.h"
#include "services/analytics/AnalyticsManager.h"
#include "track/world/FXMaster.h"
#include "ui/feedback/Haptics.h"
#include "ui/hud/FullScreenEffects.h"
#include "ui/hud/PerkIconManager.h"

namespace {

constexpr float exitHop = 0.1f;
// Point on a pad's curve, in seconds, at which TouchSpeedPad decides whether the pad speeds up or
// slows down.
constexpr float padKindSampleTime = 0.1f;
constexpr float bikeIntroNarrative = 2;

void ShowPadVignettes(bool speed, bool slow) {
    FullScreenEffects::SetEffect(FullScreenEffects::EffectType::SpeedPadBoostVignette, speed);
    FullScreenEffects::SetEffect(FullScreenEffects::EffectType::SlowPadBoostVignette, slow);
}

/// The curve's value; a curve that has run out is dropped and gives 0.
float PlayOut(Ref<SavedAnimCurve>& curve, float time) {
    // The parameter is a reference, so this empties the caller's own field and later calls give 0
    // without evaluating anything.
    if (curve && curve->IsTimePastEnd(time)) {
        curve = {};
    }
    return curve ? curve->Evaluate(time) : 0;
}

}  // namespace

void Character::PickUpVehiclePart() {
    ++vehiclePartsCollected;
    if (PerkIconManager::instance) {
        PerkIconManager::instance->GetVehiclePickup(vehiclePartsCollected, partsForVehicle);
    }
    Log::Info("Parts Collected: {}", vehiclePartsCollected);
    // The display above is told the full count before it goes back to 0. The count restarts even
    // if the runner is already in a powerup and the pickup does nothing.
    if (vehiclePartsCollected >= partsForVehicle) {
        PickupPowerupItem();
        vehiclePartsCollected = 0;
    }
}

void Character::Board(CharacterPowerupItem vehicle) {
    const bool car = vehicle == CharacterPowerupItem::Car;
    vehicleManager->Init(this, vehicle, car);
    EndPerks();

    // The same number goes to the vehicle's animator and the runner's, which keeps their poses
    // matched.
    const auto vehicleType = static_cast<float>(ToInt(vehicle));
    vehicleManager->CurrentAnim()->SetBool("InVehicle", true);
    vehicleManager->CurrentAnim()->SetFloat("VehicleType", vehicleType);
    anim->SetVehicleBlend(vehicleType);
    anim->ToggleVehicleAnim(true);
    ChaseCam::instance->SetVehicleMode();
    isInPowerup = true;
}

void Character::LeapIntoVehicle() {
    FXMaster::instance->EmitFX(FxTypes::CarRidingSmokePuff, Owner()->Position(), Owner());
    vehicleManager->CurrentAnim()->SetTrigger("Vehicle_Entry");
    anim->TriggerVehicleAnim();
}

void Character::PickupPowerupItem() {
    if (isInPowerup) {
        return;
    }
    Board(CharacterPowerupItem::Car);
    LeapIntoVehicle();
    ++AnalyticsManager::timesInVehicle;
    AwardAction(ScoreTypes::CarActivated);
    ShowOnHud(AbilityType::Vehicle, true);
}

// Unlike the car pickup, this does not look at isInPowerup and gives no score, HUD entry or
// analytics count. A bike at the start plays an intro in place of the leap.
void Character::GetOnBike(bool start) {
    Board(CharacterPowerupItem::Bike);
    if (start) {
        vehicleManager->CurrentAnim()->SetFloat("Narrative", bikeIntroNarrative);
        Start(IdleBikeAfterIntro());
    } else {
        LeapIntoVehicle();
    }
}

Sequence Character::IdleBikeAfterIntro() {
    // Held in a local, so the sequence keeps to this animator across its waits.
    const Ref<Animator> bike = vehicleManager->CurrentAnim();
    // Gives the animator a frame to enter the spawn state. Tested at once, the condition below
    // could be false already and cut the intro short.
    co_await NextFrame();
    co_await While([bike] { return bike->IsInState("Spawn"); });
    bike->Play("Vehicle_Idle");
}

void Character::EndPowerupItem(float invincibilityTime) {
    isInPowerup = false;
    speedBoostAnimActive = false;
    const Ref<Animator> vehicle = vehicleManager->CurrentAnim();
    vehicle->SetBool("InVehicle", false);
    vehicle->SetTrigger("Exit");
    // Its exit clip sounds the stop, and has a frame before the vehicle goes.
    vehicle->Update(0);
    vehicleManager->Owner()->SetActive(false);
    anim->ToggleVehicleAnim(false);
    FXMaster::instance->EmitFX(FxTypes::CarRidingSmokePuff, Owner()->Position(), Owner());
    ShowOnHud(AbilityType::Vehicle, false);

    Audio::StopCategory("SFX_LoopedSounds");
    using enum VehicleSounds;
    // Pads and ramps decide which of these is playing, so all four are stopped without asking.
    for (const VehicleSounds sound : {Running, Boosting, Slowing, Airborne}) {
        Audio::Stop(vehicleManager->GetAudio(sound));
    }
    // Zero or less means that the runner leaves with no added invincibility.
    if (invincibilityTime > 0) {
        SetInvincible(invincibilityTime, InvincibilityState::FlashOn);
    }
    TakeOff(exitHop);
    upDir = Axis::up;
}

void Character::VehicleJumpRamp(float jumpHeight, Ref<SavedAnimCurve> roll, Ref<SavedAnimCurve> pitch) {
    Audio::Play(vehicleManager->GetAudio(VehicleSounds::Jumping));
    // Stopped and played again, so the running sound starts afresh with the jump.
    Audio::Stop(vehicleManager->GetAudio(VehicleSounds::Running));
    Audio::Play(vehicleManager->GetAudio(VehicleSounds::Running));
    Audio::Play(vehicleManager->GetAudio(VehicleSounds::Airborne));

    ramp.vehicleJumpRollRotation = roll;
    ramp.vehicleJumpPitchRotation = pitch;
    ramp.vehicleJumpStartTime = Time::Now();
    // Successive ramps roll opposite ways: where the curve gives 30, one jump rolls by 30 and the
    // next by -30.
    ramp.vehicleJumpRollDirection = !ramp.vehicleJumpRollDirection;
    isInJumpFirstFrame = true;
    // Added to the present vertical speed, not put in its place.
    yVelocity += jumpHeight;
}

void Character::UpdateVehicleJumpRotation() {
    const float elapsed = Time::Now() - ramp.vehicleJumpStartTime;
    const float pitch = PlayOut(ramp.vehicleJumpPitchRotation, elapsed);
    const float roll = PlayOut(ramp.vehicleJumpRollRotation, elapsed);
    // Once both curves have run out, pitch and roll are 0 and the vehicle is level again.
    ramp.vehicleJumpRotation = FromEuler({-pitch, 0, ramp.vehicleJumpRollDirection ? roll : -roll});
}

// The intro curve may be null, but the speed curve is read without a check and must be set.
void Character::TouchSpeedPad(Ref<SavedAnimCurve> introCurve, Ref<SavedAnimCurve> speedCurve) {
    pad.speedPadIntroMultiplier = introCurve ? std::optional(introCurve->curve) : std::nullopt;
    pad.speedPadMultiplier = speedCurve->curve;
    pad.speedPadStartTime = pad.speedPadIntroStartTime = Time::Now();
    pad.hasLeftSpeedPad = false;
    pad.speedPadInitialMultiplier = speedCurve->Evaluate(0);
    // The start of the curve may still be neutral, so the kind is judged a little later. A curve
    // with 1 at the start and 1.5 at 0.1 s is a speed pad, one with 0.7 there is a slow pad, and
    // exactly 1 counts as speed.
    pad.lastSpeedPadWasSpeed = speedCurve->Evaluate(padKindSampleTime) >= 1;

    if (pad.lastSpeedPadWasSpeed) {
        PresentSpeedPad();
    } else {
        PresentSlowPad();
    }
    ShowPadVignettes(pad.lastSpeedPadWasSpeed, !pad.lastSpeedPadWasSpeed);
    vehicleManager->ToggleBoostFX(pad.lastSpeedPadWasSpeed, true);

    const GameLogic& game = *GameLogic::instance;
    // The threshold is a multiple of the difficulty's speed. With 1.2 and a speed of 20, the
    // animation plays only if the last frame's speed was at most 24.
    const float boostAnimationLimit = vehicleManager->speedBoostAnimationThreshold *
                                      game.DifficultySpeed(game.currentKitDifficulty, MinigameType::FrenzyRush);
    if (Global::ChallengeMode && isInPowerup && pad.speedPadInitialMultiplier >= 1 &&
        lastFrameSpeed <= boostAnimationLimit) {
        ToggleSpeedBoostAnimation(true);
    }
}

void Character::PresentSpeedPad() {
    Haptics::Play(Haptics::Kind::Success);
    // Pads taken in quick succession climb a scale.
    if (Time::Now() > lastSpeedPadTime + maxTimeBetweenSpeedPadsForAudioPitch) {
        Audio::RestartSeries(speedPadSound);
    }
    // Set after the comparison above, which would otherwise measure no gap and never restart the
    // scale.
    lastSpeedPadTime = Time::Now();
    Audio::Play(speedPadSound);
    Audio::Play("SFX_Speedpad_SpeedUp");
    SwitchEngineSound(VehicleSounds::Running, VehicleSounds::Boosting);
}

void Character::PresentSlowPad() {
    Haptics::Play(Haptics::Kind::Failure);
    Audio::Play(isInPowerup ? "Powerup_Car_SlowDown" : "SFX_Speedpad_SlowDown");
    SwitchEngineSound(VehicleSounds::Running, VehicleSounds::Slowing);
}

void Character::SwitchEngineSound(VehicleSounds from, VehicleSounds to) {
    if (isInPowerup) {
        Audio::Stop(vehicleManager->GetAudio(from));
        PlayUnlessPlaying(vehicleManager->GetAudio(to));
    }
}

void Character::LeaveSpeedPad() {
    pad.hasLeftSpeedPad = true;
    // The main curve is timed from leaving the pad, so it runs from its beginning however long the
    // runner was on it.
    pad.speedPadStartTime = Time::Now();
    vehicleManager->ToggleBoostFX(false, false);
    ShowPadVignettes(false, false);
    SwitchEngineSound(pad.lastSpeedPadWasSpeed ? VehicleSounds::Boosting : VehicleSounds::Slowing,
                      VehicleSounds::Running);

    // The factor goes on from wherever the intro had got to.
    if (pad.speedPadIntroMultiplier && pad.speedPadMultiplier) {
        // If the intro had reached 1.3, the first key becomes 1.3 and the speed does not jump. The
        // curve needs at least one key.
        At(pad.speedPadMultiplier->keys, 0).value =
            pad.speedPadIntroMultiplier->Evaluate(Time::Now() - pad.speedPadIntroStartTime);
    }
    // With the intro gone, a repeated call cannot rewrite that first key.
    pad.speedPadIntroMultiplier.reset();
}

// On the pad the factor follows the intro curve, or holds the initial value if there is none.
// After the pad it follows the main curve. The frame that passes the end still returns the curve's
// value, and from the next one the factor is 1.
float Character::SpeedPadFactor() {
    if (!pad.speedPadMultiplier) {
        return 1;
    }
    float factor = pad.speedPadInitialMultiplier;
    if (pad.hasLeftSpeedPad) {
        const float elapsed = Time::Now() - pad.speedPadStartTime;
        factor = pad.speedPadMultiplier->Evaluate(elapsed);
        if (elapsed > pad.speedPadMultiplier->EndTime()) {
            pad.speedPadMultiplier.reset();
        }
    } else if (pad.speedPadIntroMultiplier) {
        factor = pad.speedPadIntroMultiplier->Evaluate(Time::Now() - pad.speedPadIntroStartTime);
    }

    // Share of the pad's effect still in force. An initial 1.5 with a factor of 1.25 gives 0.25 /
    // 0.5 = 0.5, and a slow pad at 0.6 with 0.8 gives -0.2 / -0.4, also 0.5. An initial value of 1
    // would divide by zero, so it gives 0. The frame that drops the curve must also write 0,
    // because the early return above leaves the field untouched.
    const float fullEffect = pad.speedPadInitialMultiplier - 1;
    pad.currentSpeedPadNormalizedSpeedChange =
        pad.speedPadMultiplier && fullEffect != 0 ? (factor - 1) / fullEffect : 0;
    return factor;
}

void Character::ToggleSpeedBoostAnimation(bool on) {
    speedBoostAnimActive = on;
    if (on) {
        anim->SetSpeedBoost(true);
        vehicleManager->CurrentAnim()->SetTrigger("SpeedBoost");
    }
}

void Character::TriggerFlinchAnimation() {
    anim->TriggerVehicleHit();
    vehicleManager->CurrentAnim()->SetTrigger("Vehicle Hit");
}
