#pragma once

#include "engine/scene/Component.h"
#include "foundation/core/RangeOfFloats.h"

#include <optional>

class Camera;

/// Orbits a camera around a model: one finger turns, two zoom, and left alone it drifts round.
class InputHandler final : public Component {
public:
    static inline Ref<InputHandler> instance;

    static void Describe(Schema<InputHandler>& schema);

    void SetUpgradeScreenMode(bool newState);
    void SetPreraceMode(bool newState);
    void AddLookatTarget(Ref<Object> newTarget);

    /// One fixed step of zoom, given where two touches are and how far they just moved.
    void Pinch(Vec2 first, Vec2 firstDelta, Vec2 second, Vec2 secondDelta);
    void Orbit(Vec2 pixels);
    void ScrollZoom(float scroll);
    void PointerOrbit(Vec2 pointerPosition);

    bool pointerOverUI = false;

private:
    /// A value that eases towards its target.
    struct Smoothed {
        void Reset(float start) { value = target = start; }
        void Follow(float dt);

        float value = 0.0f;
        float target = 0.0f;
        float velocity = 0.0f;
    };

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;

    void Zoom(float change);
    Vec3 AimPoint() const;

    Ref<Camera> mainCam;
    RangeOfFloats cameraDistance{0.1f, 100.0f};
    RangeOfFloats cameraHeight{0.0f, 100.0f};
    float horizontalSpeed = 0.0f;     ///< Radians per pixel and second.
    float zoomSpeed = 0.0f;           ///< Distance per pinch step.
    float startingHorizontal = 0.0f;  ///< Radians.
    float startingDistance = 0.5f;
    float startingHeight = 0.5f;
    float autoOrbitTime = 3.0f;     ///< Idle seconds before the drift begins.
    float autoRotateSpeed = 0.15f;  ///< Radians per second.
    Ref<Object> lookatTarget;
    bool lookAtBone = false;

    Smoothed horizontal;
    Smoothed vertical;
    Smoothed distance;
    std::optional<Vec2> lastPointerPosition;
    float lastTouchTime = 0.0f;
    bool isInUpgrades = false;
    bool isInPrerace = false;
};
