/*
 * Makes a mask's corner radius available to the schema as "radius".
 */
#include "engine/canvas/Mask.h"

#include "engine/scene/Schema.h"

void Mask::Describe(Schema<Mask>& schema) {
    schema.Field("radius", &Mask::radius);
}
REGISTER_TYPE(Mask);
