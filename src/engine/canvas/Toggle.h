#pragma once

#include "engine/canvas/Control.h"
#include "engine/scene/BoundEvent.h"

/// A switch that each click flips.
class Toggle final : public Control {
public:
    static void Describe(Schema<Toggle>& schema);

    bool IsOn() const { return isOn; }
    void SetOn(bool value);

    void OnPointerClick(const PointerEvent& event) override;

    BoundEvent onChanged;  ///< Offers the new state.

private:
    void OnEnable() override { ShowState(); }
    void ShowState();

    bool isOn = false;
    Ref<Object> shownWhileOn, shownWhileOff;
};
