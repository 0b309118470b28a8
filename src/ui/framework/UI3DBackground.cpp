/*
 * Shows or hides a 3D backdrop and moves its camera by handing a number to an animator. The first
 * backdrop created becomes Instance, through which UI3DBackgroundNotifier passes bound events on.
 */
#include "ui/framework/UI3DBackground.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"

void UI3DBackground::Describe(Schema<UI3DBackground>& schema) {
    schema.Field("disableOnAwake", &UI3DBackground::disableOnAwake)
        .Field("cameraAnimator", &UI3DBackground::cameraAnimator)
        .Field("backgroundContainer", &UI3DBackground::backgroundContainer)
        .Field("onBGEnabled", &UI3DBackground::onBGEnabled)
        .Field("onBGDisabled", &UI3DBackground::onBGDisabled)
        .Method("ToggleVisibility", &UI3DBackground::ToggleVisibility)
        .Method("SetLocation", &UI3DBackground::SetLocation);
}
REGISTER_TYPE(UI3DBackground);

void UI3DBackground::OnCreate() {
    if (!Instance) {
        Instance = this;
    }
    if (disableOnAwake) {
        // Instance is already set here, so onBGDisabled handlers can use it.
        ToggleVisibility(false);
    }
}

void UI3DBackground::ToggleVisibility(bool visible) {
    backgroundContainer->SetActive(visible);
    (visible ? onBGEnabled : onBGDisabled).Raise();
}

void UI3DBackground::SetLocation(int id) {
    // Kept beside the animator's copy for GetCurrentLocation.
    location = id;
    cameraAnimator->SetInt("Location", id);
}

void UI3DBackgroundNotifier::Describe(Schema<UI3DBackgroundNotifier>& schema) {
    schema.Method("SetLocation", &UI3DBackgroundNotifier::SetLocation);
}
REGISTER_TYPE(UI3DBackgroundNotifier);

void UI3DBackgroundNotifier::SetLocation(UIBackgroundIDs location) {
    // Needs a backdrop to have been created first; the enum value becomes the animator's Location
    // number.
    UI3DBackground::Instance->SetLocation(ToInt(location));
}
