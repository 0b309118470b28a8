/*
 * Runs a row of buttons that offers characters or costumes. A press goes to `UICharactersScreen`;
 * the new state comes in through the manager's `UpdateButtons`, which has each button work out its
 * lock, mark, picture and animation afresh. The manager keeps the chosen button's animator, and
 * `StopInput` holds the row disabled until that animator reaches the named state.
 * `InitialiseButtons` does not set this animator, so `UpdateButtons` must have found a selected
 * button before `StopInput` is used.
 */
#include "frontend/characters/CharacterScreenSelectButton.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Picture.h"
#include "foundation/core/Global.h"
#include "foundation/settings/PlayerPrefsManager.h"
#include "frontend/characters/UICharactersScreen.h"
#include "progression/items/ItemSettings.h"
#include "ui/framework/GlobalIcons.h"

void CharacterScreenSelectButton::Describe(Schema<CharacterScreenSelectButton>& schema) {
    schema.Field("buttonType", &CharacterScreenSelectButton::buttonType)
        .Field("lockedHeirarchy", &CharacterScreenSelectButton::lockedHeirarchy)
        .Field("selectedHeirarchy", &CharacterScreenSelectButton::selectedHeirarchy)
        .Field("anim", &CharacterScreenSelectButton::anim)
        .Field("charProfile", &CharacterScreenSelectButton::charProfile)
        .Field("charProfileSprites", &CharacterScreenSelectButton::charProfileSprites)
        .Field("index", &CharacterScreenSelectButton::index);
    schema.Method("SelectCostume", &CharacterScreenSelectButton::SelectCostume);
}
REGISTER_TYPE(CharacterScreenSelectButton);

bool CharacterScreenSelectButton::IsChosen(int currentCostume, int current) const {
    return index == (buttonType == Type::Costume ? currentCostume : current);
}

// For characters `unlockedChars` is the highest open index, not a count: with 1, the buttons 0 and
// 1 are open and 2 is locked. A costume is looked up by its place in the current character's item
// set, and the saved progress is asked for its id.
bool CharacterScreenSelectButton::IsLocked(int current) const {
    if (buttonType == Type::Character) {
        return index > UICharactersScreen::instance->unlockedChars;
    }
    const auto character = static_cast<CharacterType>(current);
    return !PlayerPrefsManager::CostumeIsOwned(At(Global::itemSettings->GetItemSet(character), index).itemID,
                                               character);
}

// Puts the chosen button straight into its pressed pose. Because `selected` is already set, a
// `Refresh` with the same choice sees no change and does not play the press again.
void CharacterScreenSelectButton::Init(int currentCostume, int current) {
    selected = IsChosen(currentCostume, current);
    if (selected) {
        anim->Play("PressIdle");
    }
}

bool CharacterScreenSelectButton::Refresh(int currentCostume, int current, bool lockAll) {
    const bool locked = lockAll || IsLocked(current);
    const bool wasSelected = std::exchange(selected, IsChosen(currentCostume, current));
    lockedHeirarchy->SetActive(locked);
    // A chosen button that is locked shows the lock alone, yet still counts as selected in the
    // return value.
    selectedHeirarchy->SetActive(selected && !locked);
    // A costume button takes the picture for the current character; a character button shows its
    // own character in the costume that one wears.
    charProfile->picture = buttonType == Type::Costume
                               ? At(charProfileSprites, current)
                               : At(At(Global::icons->characterCostumeIcons, index), At(Global::costumes, index));
    // A button can also be chosen by an arrow or a swipe, so the selection, not the press, raises it.
    if (selected != wasSelected) {
        // The opposite trigger is cleared first, so that one still pending from a quick change
        // back and forth cannot undo this one.
        anim->ResetTrigger(selected ? "Normal" : "Pressed");
        anim->SetTrigger(selected ? "Pressed" : "Normal");
    }
    return selected;
}

// Hands the choice to the screen and leaves `selected` alone, which changes in `Init` and
// `Refresh`.
void CharacterScreenSelectButton::SelectCostume() {
    UICharactersScreen::instance->ChangeCostume(index);
    UICharactersScreen::instance->LockButtons();
}

void CharacterScreenButtonManager::Describe(Schema<CharacterScreenButtonManager>& schema) {
    schema.Field("buttonsScript", &CharacterScreenButtonManager::buttonsScript)
        .Field("buttons", &CharacterScreenButtonManager::buttons)
        .Field("activeStateName", &CharacterScreenButtonManager::activeStateName);
}
REGISTER_TYPE(CharacterScreenButtonManager);

void CharacterScreenButtonManager::OnDisable() {
    // The wait that would have released the row ends with it.
    TakePresses(true);
}

void CharacterScreenButtonManager::InitialiseButtons(int currentCostume, int current) {
    for (const Ref<CharacterScreenSelectButton> button : buttonsScript) {
        button->Init(currentCostume, current);
    }
}

void CharacterScreenButtonManager::UpdateButtons(int currentCostume, int current, bool lockAll) {
    for (const Ref<CharacterScreenSelectButton> button : buttonsScript) {
        // With no button selected, the animator of the last selected one is kept.
        if (button->Refresh(currentCostume, current, lockAll)) {
            currentAnim = button->anim;
        }
    }
}

void CharacterScreenButtonManager::TakePresses(bool take) {
    for (const Ref<Button> button : buttons) {
        button->SetEnabled(take);
    }
}

void CharacterScreenButtonManager::StopInput() {
    TakePresses(false);
    if (Owner()->ActiveInScene()) {
        Start(AnimFinished());
    }
}

Sequence CharacterScreenButtonManager::AnimFinished() {
    // `currentAnim` is read at each check, so if the selection moves during the wait, the row
    // waits for the newly chosen button instead.
    co_await Until([this] { return currentAnim->IsInState(activeStateName); });
    TakePresses(true);
}
