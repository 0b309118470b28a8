/*
 * Carries the vehicle in use along with the runner's art, and runs its effects, its engine sounds
 * and the progress shown for a timed drive. `Init` begins a drive: it stores the driver, swaps the
 * active model and notes where the drive starts and, when timed, where it ends. After that
 * `OnLateFrame` follows the art every frame and closes a timed drive past its marker.
 * `currentVehicle` ties the parts together, since it picks both the model that effects play on and
 * the table that sounds come from. `Init` has to run before the frame step, which reads `driver`
 * without a check.
 */
#include "hazards/vehicles/VehicleManager.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "hazards/vehicles/VehicleTriggers.h"
#include "runner/character/Character.h"
#include "track/world/LowEndDevice.h"
#include "ui/hud/PerkIconManager.h"

namespace {

bool ShowsEffects() {
    // A higher level means a weaker device here: levels 0 and 1 show effects, 2 and up do not.
    constexpr int lowestQualityWithEffects = 1;
    return LowEndDevice::currentQualityLevel <= lowestQualityWithEffects;
}

void SetEmitting(const std::vector<Ref<ParticleSystem>>& systems, bool emitting) {
    for (const Ref<ParticleSystem> system : systems) {
        system->emitting = emitting;
    }
}

}  // namespace

void PowerupItem::Describe(Schema<PowerupItem>& schema) {
    schema.Field("speedMultiplier", &PowerupItem::speedMultiplier)
        .Field("speedPadFXParent", &PowerupItem::speedPadFXParent)
        .Field("slowPadFXParent", &PowerupItem::slowPadFXParent)
        .Field("speedPadFX", &PowerupItem::speedPadFX)
        .Field("slowPadFX", &PowerupItem::slowPadFX)
        .Field("obstacleSmashFX", &PowerupItem::obstacleSmashFX)
        .Field("killableFX", &PowerupItem::killableFX);
}

REGISTER_TYPE(PowerupItem);

void PowerupItem::Replay(Ref<Object> effect) {
    if (effect && ShowsEffects()) {
        // An effect still active from the last hit has to go off first, or switching it on would
        // change nothing.
        effect->SetActive(false);
        effect->SetActive(true);
    }
}

void PowerupItem::ToggleBoostFX(bool speedPad, bool entered) {
    // Leaving a pad stops both sets without asking for the quality level, so effects begun before
    // the level changed still end.
    if (!entered) {
        SetEmitting(speedPadFX, false);
        SetEmitting(slowPadFX, false);
    } else if (ShowsEffects()) {
        if (const Ref<Object> holder = speedPad ? speedPadFXParent : slowPadFXParent) {
            holder->SetActive(true);
        }
        SetEmitting(speedPad ? speedPadFX : slowPadFX, true);
    }
}

void VehicleManager::Describe(Schema<VehicleManager>& schema) {
    schema.Field("vehicles", &VehicleManager::vehicles)
        .Field("carSounds", &VehicleManager::carSounds)
        .Field("bikeSounds", &VehicleManager::bikeSounds)
        .Field("speedBoostAnimationThreshold", &VehicleManager::speedBoostAnimationThreshold)
        .Field("invincibilityTimeAfterExpire", &VehicleManager::invincibilityTimeAfterExpire);
    schema.Method("StartAudio", &VehicleManager::StartAudio)
        .Method("StopAudio", &VehicleManager::StopAudio)
        .Method("StartEngine", &VehicleManager::StartEngine)
        .Method("ToggleSpeedBoostAnimation", &VehicleManager::ToggleSpeedBoostAnimation);
}

REGISTER_TYPE(VehicleManager);

void VehicleManager::Init(Ref<Character> newOwner, CharacterPowerupItem type, bool timed) {
    driver = newOwner;
    ChangeVehicles(type);
    Owner()->SetActive(true);
    progressOnHUD = timed;
    engineStarted = false;
    // Progress is measured from the art's z at this moment. `endZ` is left alone in an untimed
    // drive, where `OnLateFrame` returns before reading it.
    startZ = driver->artContainer->Position().z;
    if (timed) {
        endZ = VehicleEndTrigger::GetClosestEndTriggerPos();
    }
}

void VehicleManager::ChangeVehicles(CharacterPowerupItem vehicle) {
    // The old model goes off before the new one comes on. With the same vehicle given twice, the
    // reverse order would leave it switched off.
    Current().Owner()->SetActive(false);
    currentVehicle = vehicle;
    Current().Owner()->SetActive(true);
}

Ref<Animator> VehicleManager::CurrentAnim() const {
    return Current().Owner()->GetInChildren<Animator>(Search::All);
}

const std::string& VehicleManager::GetAudio(VehicleSounds sound) const {
    // Only `Bike` has its own table; every other value, `NotACar` included, reads the car's.
    return At(currentVehicle == CharacterPowerupItem::Bike ? bikeSounds : carSounds, sound);
}

void VehicleManager::OnWorldShifted(Vec3 offset) {
    // Both ends move with the world, so the progress fraction does not jump. An `endZ` of
    // infinity, meaning no marker was found, stays infinity.
    startZ += offset.z;
    endZ += offset.z;
}

// Late, so that the runner's art has moved for this frame.
void VehicleManager::OnLateFrame() {
    const Object& art = *driver->artContainer;
    Owner()->SetPosition(art.Position());
    Owner()->SetRotation(art.Rotation());
    if (!progressOnHUD) {
        return;
    }
    const float z = art.Position().z;
    if (PerkIconManager::instance) {
        // With a start of 100, an end of 300 and the art at 150, the value is 0.25.
        PerkIconManager::instance->SetValue(InverseLerp(startZ, endZ, z), AbilityType::Vehicle);
    }
    // The runner puts the vehicle away with its exit clip, which cannot play once the vehicle is off.
    if (z > endZ) {
        driver->EndPowerupItem(invincibilityTimeAfterExpire);
        Current().Owner()->SetActive(false);
    }
}

void VehicleManager::StartAudio() {
    if (currentVehicle != CharacterPowerupItem::NotACar) {
        Audio::Play("SFX_Vehicle_Start");
        Audio::Stop(GetAudio(VehicleSounds::Running));
    }
}

void VehicleManager::StopAudio() {
    if (currentVehicle != CharacterPowerupItem::NotACar) {
        Audio::Stop(GetAudio(VehicleSounds::Running));
        Audio::Play("SFX_Vehicle_Stop");
        Audio::StopCategory("SFX_LoopedSounds");
    }
}

void VehicleManager::StartEngine() {
    // The flag is set before the vehicle is looked at, so the first call uses up the drive's one
    // start even for `NotACar`. `Init` clears it for the next drive.
    if (std::exchange(engineStarted, true) || currentVehicle == CharacterPowerupItem::NotACar) {
        return;
    }
    // A pad or a ramp taken before the vehicle settled plays the engine already, and gives the loop back after.
    using enum VehicleSounds;
    for (const VehicleSounds sound : {Running, Boosting, Airborne}) {
        if (Audio::IsPlaying(GetAudio(sound))) {
            return;
        }
    }
    Audio::Play(GetAudio(Running));
}

void VehicleManager::ToggleSpeedBoostAnimation(bool on) {
    driver->ToggleSpeedBoostAnimation(on);
}
