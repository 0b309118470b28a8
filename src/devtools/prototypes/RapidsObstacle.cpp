/*
 * Moves river scenery by game time: obstacles add a step each frame, while water takes its width
 * afresh from the starting scale.
 */
#include "devtools/prototypes/RapidsObstacle.h"

#include <cmath>

#include "engine/Engine.h"

void RapidsObstacle::Describe(Schema<RapidsObstacle>& schema) {
    schema.Field("speed", &RapidsObstacle::speed).Field("invert", &RapidsObstacle::invert);
}
REGISTER_TYPE(RapidsObstacle);

void RapidsObstacle::OnFrame() {
    Owner()->Move(Owner()->Forward() * (invert ? -speed : speed) * Time::Delta());
}

void WaterExpand::Describe(Schema<WaterExpand>& schema) {
    schema.Field("speed", &WaterExpand::speed);
}
REGISTER_TYPE(WaterExpand);

// A starting width of 3 swings between 2 and 4.
void WaterExpand::OnFrame() {
    Owner()->SetLocalScale({origScale.x + std::sin(Time::Now() * speed), origScale.y, origScale.z});
}
