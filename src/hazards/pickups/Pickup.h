#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Registry.h"
#include "foundation/core/Enums.h"
#include "runner/run/PlayerTrigger.h"

class Renderer;
class SavedAnimCurve;

/// Anything that the runner collects. Switching it off returns it to its pool.
class Pickup final : public PlayerTrigger {
public:
    static inline Registry<Pickup> pickups;  ///< The enabled ones.

    static void Describe(Schema<Pickup>& schema);

    /// Switches off the pickups that collecting this kind makes pointless.
    static void ClearPickups(PickupType pickedUp);

    void Initialise(int newPickupIndex, bool newIsInPickupPool);
    void OnCollected();
    void MagnetCollect();
    /// Thrown out by a defeated enemy; it cannot be collected until it lands.
    Sequence BounceSpawn();
    void PlayBounceSpawn() { Start(BounceSpawn()); }
    void RotateForCliffClimb(Vec3 newUp);
    void MinigameReset();

    PickupType pickupType = PickupType::Health;
    int value = 20;  ///< A coin worth more than 1 is a coin bag.
    Ref<Object> shadow;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPlayerEnter() override { OnCollected(); }
    void OnWorldShifted(Vec3 offset) override { pullStart += offset; }

    void PlaceShadow();
    void CountShown() const;
    void GiveReward();
    void GiveCoins();
    void GiveRing();
    int PayCoins() const;
    void PlayCoinSound() const;
    void EmitCollectEffects() const;
    Sequence FaceCamera();
    Sequence Pop();
    Sequence PullToRunner();

    static inline float lastCoinPickupTime = 0;

    Ref<Renderer> renderer;
    bool faceCamera = false;
    bool instantPickup = false;
    float bounceZForce = 0;
    float bounceYForce = 0;
    float bounceGravity = 0;
    float bounceRaycastDist = 1;
    float magnetSpeed = 2;
    float lerpCutoff = 0.9f;
    float shadowMaxDist = 7;
    float maxTimeBetweenCoinPickupsForAudioPitch = 1.3f;
    std::string pickupSound = "SFX_Pickup_Coin";
    std::string pickupSoundDouble = "SFX_Pickup_Coin_Double";
    Ref<Object> coinMeshTransform;
    float popSpeed = 10;
    int popFrames = 6;
    bool popsOnCollect = true;
    std::vector<FxTypes> fxTypes;
    bool givesCharacterFresnel = false;
    Color fresnelColour;
    float speedMultiplier = 1.5f;
    float speedDuration = 3;
    Ref<SavedAnimCurve> onPickupFoVPulse;
    MileStone objectiveToProgress{};
    bool minigameCoin = false;  ///< Built into a set piece's kit, and never pooled.
    float minigameColliderScale = 2;

    Vec3 eulers;
    std::optional<Vec3> initialLocalPos;
    int pickupIndex = -1;
    bool isInPickupPool = false;
    bool collectable = true;
    SequenceHandle pull;
    Vec3 pullStart;  ///< Where the magnet took hold of it.
};

/// The volume around the runner from which a magnet pulls pickups in.
class MagnetTrigger final : public Component {
private:
    void OnTriggerEnter(Collider& other) override;
};
