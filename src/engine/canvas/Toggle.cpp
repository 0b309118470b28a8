/*
 * Flips a flag on a click and activates one of two objects to match. Clicks and callers both go
 * through SetOn, while enabling refreshes the objects without raising the event.
 */
#include "engine/canvas/Toggle.h"

#include "engine/scene/Schema.h"

void Toggle::Describe(Schema<Toggle>& schema) {
    schema.Base<Control>()
        .Field("isOn", &Toggle::isOn)
        .Field("shownWhileOn", &Toggle::shownWhileOn)
        .Field("shownWhileOff", &Toggle::shownWhileOff)
        .Field("onChanged", &Toggle::onChanged)
        .Method("SetOn", &Toggle::SetOn);
}
REGISTER_TYPE(Toggle);

void Toggle::SetOn(bool value) {
    if (isOn != value) {
        isOn = value;
        // The objects match before listeners run, in case those look at them.
        ShowState();
        onChanged.Raise(isOn);
    }
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (AcceptsPresses()) {
        SetOn(!isOn);
    }
}

void Toggle::ShowState() {
    if (shownWhileOn) {
        shownWhileOn->SetActive(isOn);
    }
    if (shownWhileOff) {
        shownWhileOff->SetActive(!isOn);
    }
}
