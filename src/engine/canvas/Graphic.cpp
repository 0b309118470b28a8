/*
 * Describes the fields that derived graphics include through their base schema.
 */
#include "engine/canvas/Graphic.h"

#include "engine/scene/Schema.h"

void Graphic::Describe(Schema<Graphic>& schema) {
    schema.Field("colour", &Graphic::colour).Field("blocksPointer", &Graphic::blocksPointer);
}
