#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Camera;
class RigidBody;

/// Holds its object at the height at which it was switched on.
class StayAtStartingHeight final : public Component {
public:
    bool disableUntilNextEnable = false;

private:
    void OnEnable() override;
    void OnLateFrame() override;

    float startingHeight = 0;
};

/// Holds its object on a line through the point at which it was switched on.
class StayOnStartingAxis final : public Component {
public:
    static void Describe(Schema<StayOnStartingAxis>& schema);

    void Init(Vec3 axis);

private:
    void OnEnable() override;
    void OnLateFrame() override;
    void OnWorldShifted(Vec3 offset) override { startingPosition += offset; }

    bool manualAxis = false;
    Vec3 startingAxis;
    Vec3 startingPosition;
};

/// Turns objects towards the main camera.
class CameraFacingBillboard final : public Component {
public:
    static void Describe(Schema<CameraFacingBillboard>& schema);

private:
    void OnLateFrame() override;

    std::vector<Ref<Object>> targets;
    Ref<Camera> viewer;
};

/// Gives shared art another size during a run than in the menu.
class ScaleIfInGameScene final : public Component {
public:
    static void Describe(Schema<ScaleIfInGameScene>& schema);

private:
    void OnFrame() override;

    Vec3 newScale{1};
};

/// Moves its object under another as soon as it exists.
class ParentOnSpawn final : public Component {
public:
    static void Describe(Schema<ParentOnSpawn>& schema);

private:
    void OnCreate() override { Owner()->SetParent(newParent, Keep::Local); }

    Ref<Object> newParent;
};

/// Throws a fragment forwards, spinning, when it is switched on.
class Debris final : public Component {
public:
    static void Describe(Schema<Debris>& schema);

private:
    void OnEnable() override;

    Ref<RigidBody> rb;
    float velocity = 0;
    float rotVelocity = 0;
};

/// Lets the height of an animated object switch between two groups of objects.
class AnimationActiveCheck final : public Component {
public:
    static void Describe(Schema<AnimationActiveCheck>& schema);

private:
    void OnFrame() override;

    Ref<Object> visibilityTransform;
    std::vector<Ref<Object>> offTargets, onTargets;
    bool inverse = false;
};

/// A shadow that can be turned to match the sun.
class Shadow final : public Component {
public:
    static void Describe(Schema<Shadow>& schema);

    void SetAngle(float newAngle);
};
