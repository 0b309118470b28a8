/*
 * Two components block a button for a while and free it again with a delayed call.
 * StopRapidPressButton listens to the button's clicks and rests it after each one, while
 * EnableButtonAfterDelay blocks it whenever the component is enabled.
 */
#include "ui/framework/ButtonThrottles.h"

#include "engine/Engine.h"
#include "engine/canvas/Button.h"

void StopRapidPressButton::Describe(Schema<StopRapidPressButton>& schema) {
    schema.Field("minTimeBetweenClicks", &StopRapidPressButton::minTimeBetweenClicks);
}
REGISTER_TYPE(StopRapidPressButton);

void StopRapidPressButton::OnCreate() {
    button = Get<Button>();
    button->onClick.Subscribe(this, [this] { OnClick(); });
}

void StopRapidPressButton::OnEnable() {
    // Closing the screen may have cut a rest short, so a reopened button drops the old wait and is
    // usable at once.
    pendingEnable.Stop();
    SetUsable(true);
}

void StopRapidPressButton::OnDestroy() {
    if (button) {
        button->onClick.Unsubscribe(this);
    }
}

void StopRapidPressButton::OnClick() {
    // The click's own action may have closed the screen.
    if (!pendingEnable && Owner()->ActiveInScene()) {
        SetUsable(false);
        pendingEnable = After(Seconds(minTimeBetweenClicks), [this] { SetUsable(true); });
    }
}

void StopRapidPressButton::SetUsable(bool usable) {
    button->SetEnabled(usable);
    button->SetInteractable(usable);
}

void EnableButtonAfterDelay::Describe(Schema<EnableButtonAfterDelay>& schema) {
    schema.Field("button", &EnableButtonAfterDelay::button).Field("delay", &EnableButtonAfterDelay::delay);
}
REGISTER_TYPE(EnableButtonAfterDelay);

void EnableButtonAfterDelay::OnEnable() {
    button->SetInteractable(false);
    After(Seconds(delay), [this] { button->SetInteractable(true); });
}

// Without this, a wait left from an earlier showing could free the button too soon after it
// reappears.
void EnableButtonAfterDelay::OnDisable() {
    StopAllSequences();
}
