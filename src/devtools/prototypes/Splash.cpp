/*
 * Throws water by two components that share one random stream. A Splash pushes its drops when it
 * starts, then counts timealive down and destroys its owner; a WaterfallSplash keeps running and
 * places a copy of its water on a timer.
 */
#include "devtools/prototypes/Splash.h"

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace {

// Spray is only for the eye, so it leaves the game's own random numbers alone.
RandomStream spray;

constexpr int forceSpread = 50, torqueSpread = 100;

// Braces evaluate from left to right, so the draws fill x, y and z in that order.
Vec3 RandomInts(int spread) {
    const auto draw = [spread] { return static_cast<float>(spray.Int(-spread, spread)); };
    return {draw(), draw(), draw()};
}

}  // namespace

void Splash::Describe(Schema<Splash>& schema) {
    schema.Field("splashcubes", &Splash::splashcubes)
        .Field("timealive", &Splash::timealive)
        .Field("forcepower", &Splash::forcepower)
        .Field("forward", &Splash::forward)
        .Method("SplashIt", &Splash::SplashIt);
}
REGISTER_TYPE(Splash);

void Splash::SplashIt() {
    const Vec3 direction = forward ? Axis::forward : Axis::up;
    for (const Ref<RigidBody>& cube : splashcubes) {
        cube->AddForce((direction + RandomInts(forceSpread)) * forcepower);
        // A torque for one step, on a drop whose inertia is 1.
        cube->angularVelocity += RandomInts(torqueSpread) * forcepower * Time::FixedStep();
    }
}

void Splash::OnFrame() {
    timealive -= Time::Delta();
    if (timealive < 0) {
        Owner()->Destroy();
    }
}

void WaterfallSplash::Describe(Schema<WaterfallSplash>& schema) {
    schema.Field("mybox", &WaterfallSplash::mybox)
        .Field("spraytime", &WaterfallSplash::spraytime)
        .Field("water", &WaterfallSplash::water);
}
REGISTER_TYPE(WaterfallSplash);

// Taking away 0.5 centres the draw: with size 4, a draw of 0.25 lands 1 below the centre. The
// box's rotation plays no part.
Vec3 WaterfallSplash::RandomPointInBox(Vec3 center, Vec3 size) {
    return center + size * (Vec3(spray.Float(), spray.Float(), spray.Float()) - 0.5f);
}

void WaterfallSplash::OnFrame() {
    spraytimer -= Time::Delta();
    if (spraytimer < 0) {
        // The timer restarts at the full interval, so a long frame throws once at most.
        spraytimer = spraytime;
        Instantiate(water, RandomPointInBox(mybox->Owner()->Position(), mybox->Size()), Quat());
    }
}
