/*
 * Registers the curve asset's type and its one described field, `curve`.
 */
#include "foundation/core/SavedAnimCurve.h"

#include "engine/Engine.h"

void SavedAnimCurve::Describe(Schema<SavedAnimCurve>& schema) {
    schema.Field("curve", &SavedAnimCurve::curve);
}

REGISTER_TYPE(SavedAnimCurve);
