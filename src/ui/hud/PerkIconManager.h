#pragma once

#include "engine/scene/Component.h"
#include "foundation/core/Enums.h"

#include <array>
#include <vector>

class Animator;
class Slider;

/// The three HUD timers: for the perk, for the boosters and for the car.
class PerkIconManager final : public Component {
public:
    static inline Ref<PerkIconManager> instance;

    static void Describe(Schema<PerkIconManager>& schema);

    void ActivateField(AbilityType ability);
    void DeactivateField(AbilityType ability);
    /// Takes the share of the time that has been used; the bar shows what is left.
    void SetValue(float used, AbilityType ability);
    /// Flashes a collected car part.
    void GetVehiclePickup(int amount, int max);

private:
    struct Field {
        Ref<Object> object;
        Ref<Slider> slider;
        Ref<Animator> animator;
        SequenceHandle pendingHide{};
    };

    void OnCreate() override;

    Field* FieldOf(AbilityType ability);
    Sequence HideAfterExit(Ref<Object> object, Ref<Animator> animator);

    std::vector<Ref<Object>> icons;  ///< By `AbilityType`.
    Ref<Object> abilityField;
    Ref<Object> pickupField;
    Ref<Object> vehicleField;
    Ref<Object> vehiclePickup;
    Ref<Slider> abilitySlider;
    Ref<Slider> pickupSlider;
    Ref<Slider> vehicleSlider;
    Ref<Animator> abilityAnimator;
    Ref<Animator> pickupAnimator;
    Ref<Animator> vehicleAnimator;

    Field perk;
    Field booster;
    Field vehicle;
};
