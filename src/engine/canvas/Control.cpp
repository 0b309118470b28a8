/*
 * Exposes the flag and its setter by name, and combines a control's own state with that of its
 * groups.
 */
#include "engine/canvas/Control.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/scene/Schema.h"

void Control::Describe(Schema<Control>& schema) {
    schema.Field("interactable", &Control::interactable).Method("SetInteractable", &Control::SetInteractable);
}

bool Control::AcceptsPresses() const {
    return IsRunning() && interactable && CanvasGroup::StateOf(*Owner()).interactable;
}
