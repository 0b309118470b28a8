#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Registry.h"
#include "engine/scene/Component.h"

class Renderer;

/// What both rotators are set up with.
class RotatorBase : public Component {
public:
    static void Describe(Schema<RotatorBase>& schema);

protected:
    /// One rotation for a whole class of rotators: advanced once a frame, shown every second frame.
    struct SharedRotation {
        Vec3 eulers;
        int64_t currentFrame;
        bool skipsFrame;
    };

    bool UsesSharedRotation() const { return useGlobalRot && renderer; }
    std::optional<float> StartingYaw() const;
    void ApplyRandomOffset();
    void Follow(SharedRotation& shared);

    float speed = 0;  ///< Degrees a second, times `vector`.
    Vec3 vector;
    bool randomOffset = false;
    bool rotOffset = true;  ///< Starts at a yaw that depends on where it stands.
    float offsetMultiplier = 5;
    bool useGlobalRot = false;
    Ref<Renderer> renderer;  ///< Nothing turns while this is out of sight.
};

/// Spins its object. Slow devices go without.
class Rotator final : public RotatorBase {
public:
    static void Describe(Schema<Rotator>& schema);

    static void StopRotation();

    static inline Registry<Rotator> instances;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDestroy() override { instances.Remove(this); }

    static inline SharedRotation shared{};

    bool useUnscaledTime = false;
    bool inactiveWhenOffscreen = false;
    Vec3 currentEulers;
};

/// Spins its object after the frame's other updates.
class LateRotator final : public RotatorBase {
public:
    NESTED_ENUM(Space, Self, World);

    static void Describe(Schema<LateRotator>& schema);

private:
    void OnStart() override;
    void OnLateFrame() override;

    static inline SharedRotation shared{};

    Space space = Space::Self;
};

/// Runs a rotator only while this object's renderer is in sight.
class RotatorEnabler final : public Component {
public:
    static void Describe(Schema<RotatorEnabler>& schema);

private:
    void OnBecameVisible() override { Switch(true); }
    void OnBecameInvisible() override { Switch(false); }
    void Switch(bool on);

    Ref<Rotator> rotator;
};
