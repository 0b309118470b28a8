/*
 * Moves a rock at a steady speed along its owner's down axis, and swings a Croc on a sine around
 * the position it started from.
 */
#include "devtools/prototypes/FallingRock.h"

#include <cmath>

#include "engine/Engine.h"

void FallingRock::Describe(Schema<FallingRock>& schema) {
    schema.Field("fallSpeed", &FallingRock::fallSpeed);
}
REGISTER_TYPE(FallingRock);

void FallingRock::OnFrame() {
    Owner()->Move(-Owner()->Up() * (Time::Delta() * fallSpeed));
}

void Croc::Describe(Schema<Croc>& schema) {
    schema.Field("coin", &Croc::coin).Field("speed", &Croc::speed);
}
REGISTER_TYPE(Croc);

void Croc::OnStart() {
    constexpr float speedSpread = 1;  // So that neighbours do not bob in step.
    origPos = Owner()->LocalPosition();
    // With the default of 2 the result lies between 1 and 3.
    speed += Random::Float(-speedSpread, speedSpread);
}

void Croc::OnFrame() {
    constexpr float coinShare = 1.0f / 3;
    const float bob = std::sin(Time::Now() * speed);
    // Offset from the stored start, not from the current position, so the bob cannot drift over
    // time.
    Owner()->SetLocalPosition(origPos + Vec3(0, coin ? bob * coinShare : bob, 0));
}
