/*
 * Supplies the stampede scene's frame time, unscaled until a scalar has started.
 */
#include "devtools/prototypes/StampedeScalar.h"

#include <cmath>

#include "engine/Engine.h"

void StampedeScalar::Describe(Schema<StampedeScalar>& schema) {
    schema.Field("timeScalar", &StampedeScalar::timeScalar);
}
REGISTER_TYPE(StampedeScalar);

float StampedeScalar::Delta() {
    return Time::Delta() * (SS ? SS->timeScalar : 1);
}

// With 2 keys and speed 3, time 2.5 wraps to 0.5 and reads 1.5.
float StampedeScalar::Wobble(const Curve& curve, float speed) {
    return curve.Evaluate(std::fmod(Time::Now(), static_cast<float>(curve.keys.size())) * speed);
}
