/*
 * Sinks the button's face between pointer down and up, and acts on a click if presses are accepted
 * at that moment.
 */
#include "engine/canvas/Button.h"

#include "engine/audio/Audio.h"
#include "engine/canvas/Rect.h"
#include "engine/scene/Schema.h"

void Button::Describe(Schema<Button>& schema) {
    schema.Base<Control>()
        .Field("onClick", &Button::onClick)
        .Field("face", &Button::face)
        .Field("pressDepth", &Button::pressDepth)
        .SoundField("clickSound", &Button::clickSound);
}
REGISTER_TYPE(Button);

void Button::OnClick() {
    onClick.Raise();
    Audio::Play(clickSound);
}

void Button::OnPointerDown(const PointerEvent&) {
    SetHeld(AcceptsPresses());
}

void Button::OnPointerUp(const PointerEvent&) {
    SetHeld(false);
}

void Button::OnPointerClick(const PointerEvent&) {
    if (AcceptsPresses()) {
        OnClick();
    }
}

void Button::SetHeld(bool value) {
    // The face moves by an offset, so only a change of state may move it: a second down or up in a
    // row would otherwise shift it for good.
    if (face && held != value) {
        face->at.y += value ? -pressDepth : pressDepth;
    }
    held = value;
}
