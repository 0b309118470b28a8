/*
 * Sets its object's local rotation each frame from a sine of the game time, replacing whatever
 * rotation was there.
 */
#include "devtools/prototypes/CharacterTilt.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/scene/Object.h"

void CharacterTilt::Describe(Schema<CharacterTilt>& schema) {
    schema.Field("isVine", &CharacterTilt::isVine)
        .Field("speed", &CharacterTilt::speed)
        .Field("maxRotation", &CharacterTilt::maxRotation)
        .Field("vineRot", &CharacterTilt::vineRot);
}
REGISTER_TYPE(CharacterTilt);

void CharacterTilt::OnStart() {
    // An authored 20 becomes something from 10 to 40, so vines differ in their swing; zero stays
    // zero.
    vineRot = Random::Float(vineRot * 0.5f, vineRot * 2);
}

void CharacterTilt::OnFrame() {
    const float now = Time::Now();
    const Vec3 euler =
        isVine ? Vec3(0, vineRot * std::sin(now * speed * 0.5f), 0) : Vec3(0, 0, maxRotation * std::sin(now * speed));
    Owner()->SetLocalEuler(euler);
}
