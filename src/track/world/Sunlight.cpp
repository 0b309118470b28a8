/*
 * Holds the sun at a fixed yaw from the chase camera, measured once at the start, while pitch and
 * roll stay as they were.
 */
#include "track/world/Sunlight.h"

#include "engine/Engine.h"
#include "runner/camera/ChaseCam.h"

namespace {

float CameraYaw() {
    return ToEuler(ChaseCam::instance->currentRot).y;
}

}  // namespace

REGISTER_TYPE(Sunlight);

void Sunlight::OnCreate() {
    instance = this;
    currentRot = Owner()->Euler();
}

void Sunlight::OnStart() {
    if (ChaseCam::instance) {
        // Camera 90 and sun 30 give 60, so a camera at 120 puts the sun at 60.
        angleOffset = CameraYaw() - currentRot.y;
    } else {
        DestroyComponent();
    }
}

void Sunlight::OnLateFrame() {
    if (ChaseCam::instance) {
        Owner()->SetEuler({currentRot.x, CameraYaw() - angleOffset, currentRot.z});
    }
}
