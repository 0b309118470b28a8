/*
 * Prepares all costumes of a menu character up front and switches between them by turning objects
 * on and off. EquipCostume raises an event after each switch, and CharacterMenu answers it by
 * giving the shown model the menu's animator controller. The celebration effects are handled by a
 * separate component that shares no state with the other two.
 */
#include "progression/items/CharacterCostumeMenu.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "foundation/core/Global.h"
#include "foundation/core/Helpers.h"
#include "progression/items/CostumeItem.h"
#include "progression/items/ItemSettings.h"

void CharacterCostumeMenu::Describe(Schema<CharacterCostumeMenu>& schema) {
    schema.Field("character", &CharacterCostumeMenu::character)
        .Field("costumeParent", &CharacterCostumeMenu::costumeParent);
}
REGISTER_TYPE(CharacterCostumeMenu);

void CharacterCostumeMenu::Initialise() {
    const CharacterItemArray& items = Global::itemSettings->GetItemSet(character);
    // One slot for each item, filled or not, so a costume's index is the same here as in the item
    // set.
    costumes.assign(items.size(), {});
    costumeItems.assign(items.size(), {});
    for (size_t i = 0; i < items.size(); ++i) {
        // An item without a model borrows the first item's. If that is missing too, the slot stays
        // empty and EquipCostume ignores it.
        if (const Ref<Object> model =
                items[i].costumeContainer ? items[i].costumeContainer : items[0].costumeContainer) {
            costumes[i] = Instantiate(model, costumeParent);
            costumeItems[i] = costumes[i]->Get<CostumeItem>();
            costumes[i]->SetActive(false);
            Helpers::SetLayerRecursively(*costumes[i], Layer::Character);
        }
    }
    currentCostumeIndex = At(Global::costumes, character);
    EquipCostume(currentCostumeIndex);
}

void CharacterCostumeMenu::EquipCostume(int index) {
    // A bad index or an empty slot keeps the present costume on show and raises no event.
    if (index < 0 || index >= Count(costumes) || !costumes[index]) {
        return;
    }
    // Hiding comes before showing, so choosing the same costume again does not leave it hidden.
    if (currentCostume) {
        currentCostume->Owner()->SetActive(false);
    }
    currentCostumeIndex = index;
    costumes[index]->SetActive(true);
    currentCostume = costumeItems[index];
    // Must be set before the event, whose listener uses the animator at once.
    currentAnim = currentCostume->animator;
    onItemEquipped.Raise();
}

void CharacterCostumeMenu::SetMenuHeldItemEnabled(bool state) {
    if (currentCostume && currentCostume->menuHeldItem) {
        currentCostume->menuHeldItem->SetActive(state);
    }
}

void CharacterMenu::Describe(Schema<CharacterMenu>& schema) {
    schema.Field("replacementAnimator", &CharacterMenu::replacementAnimator);
}
REGISTER_TYPE(CharacterMenu);

void CharacterMenu::OnCreate() {
    costume = Get<CharacterCostumeMenu>();
    costume->onItemEquipped.Subscribe(this, [this] { UseMenuAnimations(); });
    localPos = Owner()->LocalPosition();
}

void CharacterMenu::OnDestroy() {
    if (costume) {
        costume->onItemEquipped.Unsubscribe(this);
    }
}

void CharacterMenu::UseMenuAnimations() {
    if (costume->currentCostume) {
        // The controller goes in first, because the trigger is meant for its states.
        costume->currentAnim->SetController(replacementAnimator);
        costume->currentAnim->SetTrigger("Menu_Idle");
    }
}

void CharacterFXMenu::Describe(Schema<CharacterFXMenu>& schema) {
    schema.Field("PFX", &CharacterFXMenu::PFX);
}
REGISTER_TYPE(CharacterFXMenu);

void CharacterFXMenu::OnEnable() {
    for (const Ref<Object> effect : PFX) {
        effect->SetActive(false);
    }
}

void CharacterFXMenu::ToggleFX(bool toggle, CharacterMenuPFX pfx) {
    const Ref<Object> effect = At(PFX, pfx);
    // An effect that is already on must go off first, or switching it on would change nothing.
    effect->SetActive(!toggle);
    effect->SetActive(toggle);
}
