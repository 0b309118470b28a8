/*
 * Keeps at most one tab of a row selected, with its page shown. The manager collects the buttons
 * beneath it each time it is enabled and hands each one a reference to itself. A press enters at
 * the button's Toggle, goes up to the manager, and comes back down as a deregister call on the old
 * button, then a register call on the new one.
 */
#include "ui/framework/UIToggleManager.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"

void UIToggleButton::Describe(Schema<UIToggleButton>& schema) {
    schema.Field("anim", &UIToggleButton::anim)
        .Field("screenGameOject", &UIToggleButton::screenGameOject)
        .Method("Toggle", &UIToggleButton::Toggle);
}
REGISTER_TYPE(UIToggleButton);

void UIToggleButton::Init(UIToggleManager& manager, bool firstSelected, bool showOnAwake) {
    toggleManager = manager;
    ShowPage(firstSelected);
    if (showOnAwake) {
        anim->SetTrigger("On");
    }
}

void UIToggleButton::RegisterButtonAsActive() {
    ShowPage(true);
    anim->SetTrigger("Enable");
}

void UIToggleButton::DeregisterButton() {
    ShowPage(false);
    anim->SetTrigger("Disable");
}

// Flag, animator bool and page change together here, without a trigger, so Init can set the
// starting state without firing Enable or Disable. A tab may have no page.
void UIToggleButton::ShowPage(bool shown) {
    toggledOn = shown;
    anim->SetBool("ToggledOn", shown);
    if (screenGameOject) {
        screenGameOject->SetActive(shown);
    }
}

void UIToggleButton::Toggle() {
    // A press on the selected tab is ignored, so pressing cannot leave the row with nothing
    // selected.
    if (!toggledOn) {
        toggleManager->RegisterActiveButton(this);
    }
}

void UIToggleManager::Describe(Schema<UIToggleManager>& schema) {
    schema.Field("showOnAwake", &UIToggleManager::showOnAwake)
        .Field("defaultToggleButton", &UIToggleManager::defaultToggleButton)
        .Method("RegisterActiveButton", Overload<int>(&UIToggleManager::RegisterActiveButton))
        .Method("DeregisterActiveButton", &UIToggleManager::DeregisterActiveButton)
        .Method("DeregisterAllButtons", &UIToggleManager::DeregisterAllButtons);
}
REGISTER_TYPE(UIToggleManager);

void UIToggleManager::Init() {
    toggleButtons = Owner()->GetAllInChildren<UIToggleButton>();
    // Init runs at every enable, so a choice made earlier gives way to the default.
    activeButton = defaultToggleButton;
    for (const Ref<UIToggleButton> button : toggleButtons) {
        button->Init(*this, button == defaultToggleButton, showOnAwake);
    }
}

void UIToggleManager::RegisterActiveButton(Ref<UIToggleButton> button) {
    if (button != activeButton) {
        DeregisterActiveButton();
        activeButton = button;
        button->RegisterButtonAsActive();
    }
}

void UIToggleManager::RegisterActiveButton(int index) {
    if (index >= 0 && index < Count(toggleButtons)) {
        RegisterActiveButton(toggleButtons[index]);
    }
}

void UIToggleManager::DeregisterActiveButton() {
    if (activeButton) {
        // The record is emptied before the button is told, so a second call in a row does nothing.
        std::exchange(activeButton, {})->DeregisterButton();
    }
}

void UIToggleManager::DeregisterAllButtons() {
    for (const Ref<UIToggleButton> button : toggleButtons) {
        button->DeregisterButton();
    }
}
