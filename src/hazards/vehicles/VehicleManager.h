#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "foundation/core/Enums.h"

class Animator;
class Character;
class ParticleSystem;

NAMED_ENUM(VehicleSounds, Running, Slowing, Boosting, Jumping, Landing, RampStart, Airborne);

/// A vehicle model, with its speed and effects.
class PowerupItem final : public Component {
public:
    static void Describe(Schema<PowerupItem>& schema);

    void PlaySmashFX() { Replay(obstacleSmashFX); }
    void PlayKillableFX() { Replay(killableFX); }
    void ToggleBoostFX(bool speedPad, bool entered);

    float speedMultiplier = 1.5f;

private:
    static void Replay(Ref<Object> effect);

    Ref<Object> speedPadFXParent, slowPadFXParent;
    std::vector<Ref<ParticleSystem>> speedPadFX, slowPadFX;
    Ref<Object> obstacleSmashFX, killableFX;
};

/// Keeps the vehicle in use under the runner, and ends the car's drive at its marker.
class VehicleManager final : public Component {
public:
    static void Describe(Schema<VehicleManager>& schema);

    /// A timed drive lasts until the nearest end marker ahead.
    void Init(Ref<Character> newOwner, CharacterPowerupItem type, bool timed);
    void ChangeVehicles(CharacterPowerupItem vehicle);

    CharacterPowerupItem CurrentVehicle() const { return currentVehicle; }
    Ref<Animator> CurrentAnim() const;
    float CurrentMultiplier() const { return Current().speedMultiplier; }
    const std::string& GetAudio(VehicleSounds sound) const;

    void PlaySmashFX() { Current().PlaySmashFX(); }
    void PlayKillableFX() { Current().PlayKillableFX(); }
    void ToggleBoostFX(bool speedPad, bool entered) { Current().ToggleBoostFX(speedPad, entered); }
    void StartAudio();
    void StopAudio();
    /// The `Running` loop, once in a drive, when the vehicle first settles after its start.
    void StartEngine();
    void ToggleSpeedBoostAnimation(bool on);

    float speedBoostAnimationThreshold = 0.72f;

private:
    using SoundTable = std::array<std::string, 7>;  ///< By `VehicleSounds`.

    void OnLateFrame() override;
    void OnWorldShifted(Vec3 offset) override;
    PowerupItem& Current() const { return *At(vehicles, currentVehicle); }

    std::vector<Ref<PowerupItem>> vehicles;  ///< By `CharacterPowerupItem`.
    SoundTable carSounds{"SFX_Vehicle_Running_Lp", "SFX_Car_SlowSpeed", "SFX_Vehicle_Boosting_Lp", "SFX_Car_Jump",
                         "SFX_Car_Land",           "SFX_Car_RampStart", "SFX_Vehicle_Airborne_Lp"};
    SoundTable bikeSounds{"Bike_Engine_Loop_Lp", "Bike_Engine_Brake", "Bike_Engine_Accelerate", "SFX_Car_Jump",
                          "SFX_Car_Land",        "SFX_Car_RampStart", "Bike_Airborne_Lp"};
    float invincibilityTimeAfterExpire = 0;

    Ref<Character> driver;
    CharacterPowerupItem currentVehicle = CharacterPowerupItem::Car;
    bool progressOnHUD = false;
    bool engineStarted = false;
    float startZ = 0, endZ = 0;
};
