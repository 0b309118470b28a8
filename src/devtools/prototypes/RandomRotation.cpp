/*
 * Picks a turn once at start and applies it again in each frame. With x, y and z all chosen,
 * OnStart draws a random orientation; otherwise it builds an axis vector and clears quartRotation,
 * which tells OnFrame which of the two to read.
 */
#include "devtools/prototypes/RandomRotation.h"

#include <cmath>

#include "engine/Engine.h"

namespace {

/// Uniform over all orientations: three uniform numbers make a point on the unit sphere of quaternions.
Quat UniformRotation() {
    // The squares of a and b add up to 1, so the quaternion has unit length before normalize,
    // which only removes rounding error.
    const float u = Random::Float(), v = Random::Float() * 2 * pi, w = Random::Float() * 2 * pi;
    const float a = std::sqrt(1 - u), b = std::sqrt(u);
    return glm::normalize(Quat(a * std::cos(v), a * std::sin(v), b * std::sin(w), b * std::cos(w)));
}

}  // namespace

void RandomRotation::Describe(Schema<RandomRotation>& schema) {
    schema.Field("quartRotation", &RandomRotation::quartRotation)
        .Field("space", &RandomRotation::space)
        .Field("rotationSpeed", &RandomRotation::rotationSpeed)
        .Field("x", &RandomRotation::x)
        .Field("y", &RandomRotation::y)
        .Field("z", &RandomRotation::z)
        .Field("invertedX", &RandomRotation::invertedX)
        .Field("invertedY", &RandomRotation::invertedY)
        .Field("invertedZ", &RandomRotation::invertedZ);
}
REGISTER_TYPE(RandomRotation);

// Each inverted axis flips the whole vector, not only its own part.
void RandomRotation::OnStart() {
    if (x && y && z) {
        randomRotation = UniformRotation();
        return;
    }
    // With y off and only x inverted, (1, 1, 1) becomes (-1, -1, -1) and then (-1, 0, -1).
    randEuler = x ? Vec3(1, 1, 1) : Vec3(0, 1, 1);
    if (x && invertedX) {
        randEuler = -randEuler;
    }
    if (!y) {
        randEuler.y = 0;
    } else if (invertedY) {
        randEuler = -randEuler;
    }
    if (!z) {
        randEuler.z = 0;
    } else if (invertedZ) {
        randEuler = -randEuler;
    }
    quartRotation = false;
}

void RandomRotation::OnFrame() {
    deltaT = Time::RealDelta();
    const Vec3 perSecond = quartRotation ? ToEuler(randomRotation) : randEuler;
    const Quat turn = FromEuler(perSecond * (rotationSpeed * deltaT));
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    // Normalizing keeps rounding from building up over many frames.
    if (space == Space::Self) {
        Owner()->SetLocalRotation(glm::normalize(Owner()->LocalRotation() * turn));
    } else {
        Owner()->SetRotation(glm::normalize(turn * Owner()->Rotation()));
    }
}
