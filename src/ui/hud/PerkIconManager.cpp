/*
 * Runs three HUD timers, each a field with a bar and an animator, and routes an ability to one of
 * them through `FieldOf`. `ActivateField` shows a field with a full bar, `SetValue` drains it, and
 * `DeactivateField` plays the exit and hides the field afterwards. The delayed hide is kept in the
 * field's `pendingHide`, so a new activation can call it off.
 */
#include "ui/hud/PerkIconManager.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Slider.h"

void PerkIconManager::Describe(Schema<PerkIconManager>& schema) {
    schema.Field("icons", &PerkIconManager::icons)
        .Field("abilityField", &PerkIconManager::abilityField)
        .Field("pickupField", &PerkIconManager::pickupField)
        .Field("vehicleField", &PerkIconManager::vehicleField)
        .Field("vehiclePickup", &PerkIconManager::vehiclePickup)
        .Field("abilitySlider", &PerkIconManager::abilitySlider)
        .Field("pickupSlider", &PerkIconManager::pickupSlider)
        .Field("vehicleSlider", &PerkIconManager::vehicleSlider)
        .Field("abilityAnimator", &PerkIconManager::abilityAnimator)
        .Field("pickupAnimator", &PerkIconManager::pickupAnimator)
        .Field("vehicleAnimator", &PerkIconManager::vehicleAnimator);
}
REGISTER_TYPE(PerkIconManager);

void PerkIconManager::OnCreate() {
    if (ClaimInstance(instance)) {
        perk = {abilityField, abilitySlider, abilityAnimator};
        booster = {pickupField, pickupSlider, pickupAnimator};
        vehicle = {vehicleField, vehicleSlider, vehicleAnimator};
    }
}

PerkIconManager::Field* PerkIconManager::FieldOf(AbilityType ability) {
    // The choice rests on the order of `AbilityType`: from `Boomerang` up to but not including
    // `DoubleCoins` is the perk, from there up to `Vehicle` a booster, and `Vehicle` has its own
    // field. Anything outside is logged and gives null, which callers must check.
    if (ability < AbilityType::Boomerang || ability > AbilityType::Vehicle) {
        Log::Error("Invalid pickup provided to perk UI");
        return nullptr;
    }
    if (ability == AbilityType::Vehicle) {
        return &vehicle;
    }
    return ability < AbilityType::DoubleCoins ? &perk : &booster;
}

void PerkIconManager::ActivateField(AbilityType ability) {
    if (Field* field = FieldOf(ability)) {
        // Without this, the hide left over from an earlier exit would switch off the field that is
        // now entering.
        field->pendingHide.Stop();
        field->object->SetActive(true);
        // A trigger that was set but not yet used would otherwise play the exit straight after the
        // entrance.
        field->animator->ResetTrigger("Exit");
        field->animator->SetTrigger("Enter");
        field->slider->SetValue(1);
        At(icons, ability)->SetActive(true);
    }
}

void PerkIconManager::DeactivateField(AbilityType ability) {
    Field* field = FieldOf(ability);
    if (!field) {
        return;
    }
    // Boosters share one field, so the old icon has to go before another is shown; the perk's icon
    // stays on.
    if (field != &perk) {
        At(icons, ability)->SetActive(false);
    }
    field->pendingHide.Stop();
    // With the HUD off there is no exit to play.
    if (!field->object->ActiveInScene()) {
        field->object->SetActive(false);
        return;
    }
    field->animator->ResetTrigger("Enter");
    field->animator->SetTrigger("Exit");
    field->pendingHide = Start(HideAfterExit(field->object, field->animator));
}

Sequence PerkIconManager::HideAfterExit(Ref<Object> object, Ref<Animator> animator) {
    // The second condition ends the wait if the HUD is switched off mid-exit, when the animator
    // might never reach the idle state.
    co_await Until([=] { return animator->IsInState("CLP_HUD_Perk_Idle_Off") || !object->ActiveInScene(); });
    object->SetActive(false);
}

void PerkIconManager::SetValue(float used, AbilityType ability) {
    if (const Field* field = FieldOf(ability)) {
        // A quarter used (0.25) leaves the bar at 0.75.
        field->slider->SetValue(1 - used);
    }
}

void PerkIconManager::GetVehiclePickup(int /*amount*/, int /*max*/) {
    // Switching it off first restarts the flash when it is still on from the last part.
    vehiclePickup->SetActive(false);
    vehiclePickup->SetActive(true);
}
