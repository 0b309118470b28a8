/*
 * Sets a bike on the ground at a given position and tilts it to the slope beneath its wheels. Init
 * must run first, since it stores the heading that PlantWheels reapplies on each call.
 */
#include "hazards/vehicles/Bike.h"

#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "foundation/core/Global.h"

void Bike::Describe(Schema<Bike>& schema) {
    schema.Field("backWheel", &Bike::backWheel)
        .Field("frontWheel", &Bike::frontWheel)
        .Field("lerpSpeed", &Bike::lerpSpeed);
}

REGISTER_TYPE(Bike);

void Bike::Init(Quat rotation, Vec3 position) {
    Owner()->SetPosition(position);
    Owner()->SetRotation(rotation);
    eulerY = ToEuler(rotation).y;
}

void Bike::PlantWheels(Vec3 newPos) {
    constexpr float reach = 100;
    Owner()->SetPosition(newPos);

    Vec3 normals;
    int hits = 0;
    for (const Vec3& origin : {backWheel->Position(), frontWheel->Position(), newPos}) {
        if (const auto ground = Physics::Raycast(origin, Axis::down, reach, Global::groundLayerMask)) {
            normals += ground->normal;
            ++hits;
        }
    }
    // Only probes that hit count: two hits divide by 2. With none, the bike keeps its last tilt.
    if (hits > 0) {
        upVector = Lerp(upVector, normals / static_cast<float>(hits), lerpSpeed);
    }
    // The heading is applied first and the tilt after it, so the bike leans with the slope without
    // losing its direction.
    Owner()->SetRotation(FromToRotation(Axis::up, upVector) * AngleAxis(eulerY, Axis::up));
}
