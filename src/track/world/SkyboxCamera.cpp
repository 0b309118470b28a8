/*
 * Each late frame the sky's camera copies the rotation and field of view of a target camera but
 * not its position, so the sky turns without drifting. The target is static: a SkyboxTrigger hands
 * over the camera on its own object, and the chase camera stands in while there is none. A
 * separate trigger eases the viewpoint's local height as the runner passes.
 */
#include "track/world/SkyboxCamera.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "progression/environments/EnvironmentManager.h"
#include "runner/camera/ChaseCam.h"

void SkyboxCamera::AreaColour::Describe(Schema<AreaColour>& schema) {
    schema.Field("area", &AreaColour::area).Field("color", &AreaColour::color);
}

void SkyboxCamera::Describe(Schema<SkyboxCamera>& schema) {
    schema.Field("areaColours", &SkyboxCamera::areaColours)
        .Method("DisableActiveCamera", &SkyboxCamera::DisableActiveCamera)
        .Method("EnableActiveCameras", &SkyboxCamera::EnableActiveCameras);
}
REGISTER_TYPE(SkyboxCamera);

void SkyboxCamera::OnCreate() {
    instance = this;
    thisCam = Get<Camera>();
}

void SkyboxCamera::OnStart() {
    // Environment numbers run one ahead of KitArea, so environment 1 looks up the area whose value
    // is 0. An area with no entry leaves the camera's own background in place.
    const auto area = static_cast<KitArea>(EnvironmentManager::instance->currentEnvironment - 1);
    if (const auto entry = std::ranges::find(areaColours, area, &AreaColour::area); entry != areaColours.end()) {
        thisCam->background = entry->color;
    }
}

void SkyboxCamera::SetTargetCam(Ref<Camera> newCam) {
    targetCam = newCam;
    thisCam->SetEnabled(true);
    CopyTarget();
}

void SkyboxCamera::OnLateFrame() {
    if (!targetCam && ChaseCam::instance) {
        targetCam = ChaseCam::instance->cam;
    }
    CopyTarget();
}

void SkyboxCamera::CopyTarget() {
    if (targetCam) {
        Owner()->SetRotation(targetCam->Owner()->Rotation());
        thisCam->fieldOfView = targetCam->fieldOfView;
    }
}

// Both cameras change together; without a target neither is touched.
void SkyboxCamera::SwitchCameras(bool on) {
    if (targetCam) {
        targetCam->SetEnabled(on);
        thisCam->SetEnabled(on);
    }
}

REGISTER_TYPE(SkyboxTrigger);

void SkyboxTrigger::TakeSky() {
    // When the scene opens, the sky's camera may be created after this one.
    if (SkyboxCamera::instance) {
        SkyboxCamera::instance->SetTargetCam(Get<Camera>());
    }
}

void SkyboxHeightChangeTrigger::Describe(Schema<SkyboxHeightChangeTrigger>& schema) {
    schema.Field("lerpDuration", &SkyboxHeightChangeTrigger::lerpDuration)
        .Field("desiredHeight", &SkyboxHeightChangeTrigger::desiredHeight);
}
REGISTER_TYPE(SkyboxHeightChangeTrigger);

// The position is read afresh each frame and only y is replaced, so sideways moves made elsewhere
// survive. Going from 0 to 10 over 2 seconds, the height is 2.5 after half a second.
Sequence SkyboxHeightChangeTrigger::ChangeHeight() {
    const Ref<Object> viewpoint = SkyboxCamera::instance->Owner();
    const float startTime = Time::Now();
    const float startHeight = viewpoint->LocalPosition().y;
    while (Time::Now() - startTime < lerpDuration) {
        Vec3 position = viewpoint->LocalPosition();
        position.y = Lerp(startHeight, desiredHeight, (Time::Now() - startTime) / lerpDuration);
        viewpoint->SetLocalPosition(position);
        co_await NextFrame();
    }
}
