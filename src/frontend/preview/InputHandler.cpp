/*
 * Turns touches, scrolling and pointer movement into three target values: angle, height and
 * distance. Input changes only the targets; the late frame step eases the actual values towards
 * them and places the camera from the result, so gestures and the idle drift share one smoothing.
 * The camera circles the world origin, while the point it looks at is chosen separately. Two mode
 * flags shorten the distance, shift the aim and set the viewport.
 */
#include "frontend/preview/InputHandler.h"

#include "engine/Engine.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"

namespace {

constexpr Vec4 wholeScreen{0.0f, 0.0f, 1.0f, 1.0f};
constexpr Vec4 upgradeBand{0.0f, 0.55f, 1.0f, 0.4f};
constexpr Vec4 preraceBand{0.0f, 0.3f, 1.0f, 0.7f};

float Within(float value, const RangeOfFloats& range) {
    return Clamp(value, range.Min, range.Max);
}

}  // namespace

void InputHandler::Describe(Schema<InputHandler>& schema) {
    schema.Field("mainCam", &InputHandler::mainCam)
        .Field("cameraDistance", &InputHandler::cameraDistance)
        .Field("cameraHeight", &InputHandler::cameraHeight)
        .Field("horizontalSpeed", &InputHandler::horizontalSpeed)
        .Field("zoomSpeed", &InputHandler::zoomSpeed)
        .Field("startingHorizontal", &InputHandler::startingHorizontal)
        .Field("startingDistance", &InputHandler::startingDistance)
        .Field("startingHeight", &InputHandler::startingHeight)
        .Field("autoOrbitTime", &InputHandler::autoOrbitTime)
        .Field("autoRotateSpeed", &InputHandler::autoRotateSpeed)
        .Field("lookatTarget", &InputHandler::lookatTarget)
        .Field("lookAtBone", &InputHandler::lookAtBone);
    schema.Method("SetUpgradeScreenMode", &InputHandler::SetUpgradeScreenMode)
        .Method("SetPreraceMode", &InputHandler::SetPreraceMode);
}
REGISTER_TYPE(InputHandler);

/// The exact step of a critically damped spring.
void InputHandler::Smoothed::Follow(float dt) {
    constexpr float smoothSeconds = 0.1f;
    constexpr float stiffness = 2.0f / smoothSeconds;
    const float gap = value - target;
    const float pull = (velocity + stiffness * gap) * dt;
    const float decay = std::exp(-stiffness * dt);
    value = target + (gap + pull) * decay;
    velocity = (velocity - stiffness * pull) * decay;
}

void InputHandler::OnCreate() {
    instance = this;
}

// Reset sets value and target together, so the camera begins in place instead of gliding in from
// zero.
void InputHandler::OnStart() {
    distance.Reset(Within(startingDistance, cameraDistance));
    horizontal.Reset(startingHorizontal);
    vertical.Reset(Within(startingHeight, cameraHeight));
}

void InputHandler::OnFrame() {
    const std::span<const Touch> touches = Input::Touches();
    // The first touch must have moved, and with two or more the second must too. Ignored touches
    // do not restart the idle timer.
    if (pointerOverUI || touches.empty() || touches[0].phase != Touch::Phase::Moved) {
        return;
    }
    if (touches.size() == 1) {
        Orbit(touches[0].delta);
    } else if (touches[1].phase == Touch::Phase::Moved) {
        Pinch(touches[0].position, touches[0].delta, touches[1].position, touches[1].delta);
    } else {
        return;
    }
    lastTouchTime = Time::Now();
}

void InputHandler::OnLateFrame() {
    constexpr float bandCloseness = 0.75f;
    const float dt = Time::Delta();
    if (Time::Now() - lastTouchTime > autoOrbitTime) {
        // The drift moves the target, not the value, so it starts and stops smoothly. At 0.15
        // radians per second a full turn takes about 42 seconds.
        horizontal.target += dt * autoRotateSpeed;
    }
    distance.Follow(dt);
    horizontal.Follow(dt);
    vertical.Follow(dt);

    // The reach scales the height too, so vertical is a ratio and not a world height. Distance 4
    // and vertical 0.5 give a height of 2, or 1.5 in either mode.
    const float reach = distance.value * (isInUpgrades || isInPrerace ? bandCloseness : 1.0f);
    mainCam->Owner()->SetPosition(Vec3(std::cos(horizontal.value), vertical.value, std::sin(horizontal.value)) * reach);
    mainCam->Owner()->LookAt(AimPoint());
}

Vec3 InputHandler::AimPoint() const {
    constexpr float preraceDrop = 2.0f;
    if (lookAtBone && lookatTarget) {
        return lookatTarget->Position() + Axis::down * (isInPrerace ? preraceDrop : 0.0f);
    }
    return isInPrerace ? Vec3(0.0f) : Axis::up;
}

void InputHandler::Zoom(float change) {
    distance.target = Within(distance.target + change, cameraDistance);
}

void InputHandler::Pinch(Vec2 first, Vec2 firstDelta, Vec2 second, Vec2 secondDelta) {
    const float gap = SqrLength(first - second);
    const float gapBefore = SqrLength((first - firstDelta) - (second - secondDelta));
    // Squared lengths order the same way as lengths, so no root is needed. Fingers going from 8 to
    // 10 apart compare 64 with 100 and zoom in; an unchanged gap, as in a parallel drag, does
    // nothing.
    if (gap != gapBefore) {
        Zoom(gap > gapBefore ? -zoomSpeed : zoomSpeed);
    }
}

void InputHandler::Orbit(Vec2 pixels) {
    const Vec2 turn = pixels * Time::Delta() * horizontalSpeed;
    // The angle is not wrapped, since a jump of a full turn would send the spring spinning back.
    // Only the height has limits.
    horizontal.target -= turn.x;
    vertical.target = Within(vertical.target - turn.y, cameraHeight);
}

void InputHandler::ScrollZoom(float scroll) {
    constexpr float stepsPerNotchSecond = -100.0f;
    Zoom(zoomSpeed * Time::Delta() * scroll * stepsPerNotchSecond);
}

void InputHandler::PointerOrbit(Vec2 pointerPosition) {
    // The first call only records a position, as there is nothing yet to measure from.
    if (lastPointerPosition) {
        Orbit(pointerPosition - *lastPointerPosition);
    }
    lastPointerPosition = pointerPosition;
}

void InputHandler::SetUpgradeScreenMode(bool newState) {
    isInUpgrades = newState;
    // Both modes write the same viewport, so the latest call decides it.
    mainCam->viewport = newState ? upgradeBand : wholeScreen;
}

void InputHandler::SetPreraceMode(bool newState) {
    isInPrerace = newState;
    mainCam->viewport = newState ? preraceBand : wholeScreen;
}

void InputHandler::AddLookatTarget(Ref<Object> newTarget) {
    lookatTarget = newTarget;
}
