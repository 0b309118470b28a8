#pragma once

#include "engine/canvas/PointerListener.h"
#include "engine/scene/Component.h"

/// What buttons, toggles and sliders share.
class Control : public Component, public PointerListener {
public:
    static void Describe(Schema<Control>& schema);

    /// The control's own flag.
    bool Interactable() const { return interactable; }
    virtual void SetInteractable(bool value) { interactable = value; }
    /// Whether it is running and interactable, and the canvas groups around it are too.
    bool AcceptsPresses() const;

    bool TakesPress(bool fromKeyboard) const override { return !fromKeyboard; }

protected:
    bool interactable = true;
};
