#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Animator;
class UIToggleManager;

/// One tab, and the page that it shows.
class UIToggleButton final : public Component {
public:
    static void Describe(Schema<UIToggleButton>& schema);

    void Init(UIToggleManager& manager, bool firstSelected, bool showOnAwake);
    void RegisterButtonAsActive();
    void DeregisterButton();
    void Toggle();

private:
    void ShowPage(bool shown);

    Ref<Animator> anim;
    Ref<Object> screenGameOject;

    bool toggledOn = false;
    Ref<UIToggleManager> toggleManager;
};

/// A row of tabs, of which one is selected.
class UIToggleManager final : public Component {
public:
    static void Describe(Schema<UIToggleManager>& schema);

    void Init();
    void RegisterActiveButton(Ref<UIToggleButton> button);
    /// An index outside the row does nothing.
    void RegisterActiveButton(int index);
    void DeregisterActiveButton();
    /// The tab that was selected stays on record, and cannot be chosen again until another has been.
    void DeregisterAllButtons();

private:
    void OnEnable() override { Init(); }

    bool showOnAwake = true;
    Ref<UIToggleButton> defaultToggleButton;

    Ref<UIToggleButton> activeButton;
    std::vector<Ref<UIToggleButton>> toggleButtons;
};
