#pragma once

#include <vector>

#include "engine/scene/Component.h"

class BoxCollider;
class RigidBody;

/// A burst of water: throws its drops out once, and is gone after a while.
class Splash final : public Component {
public:
    static void Describe(Schema<Splash>& schema);

    void SplashIt();

private:
    void OnStart() override { SplashIt(); }
    void OnFrame() override;

    std::vector<Ref<RigidBody>> splashcubes;
    float timealive = 1.5f;  ///< Seconds.
    float forcepower = 1;
    bool forward = false;  ///< Thrown along the world's forward axis rather than up.
};

/// Keeps throwing water out at random points of a box, as at the foot of a waterfall.
class WaterfallSplash final : public Component {
public:
    static void Describe(Schema<WaterfallSplash>& schema);

    static Vec3 RandomPointInBox(Vec3 center, Vec3 size);

private:
    void OnFrame() override;

    Ref<BoxCollider> mybox;
    float spraytimer = 0;
    float spraytime = 0.2f;  ///< Seconds between throws.
    Ref<Object> water;
};
