/*
 * Publishes its own object's Rect on creation; until then `instance` is unset.
 */
#include "ui/framework/CanvasAccessor.h"

#include "engine/Engine.h"
#include "engine/canvas/Rect.h"

REGISTER_TYPE(CanvasAccessor);

void CanvasAccessor::OnCreate() {
    instance = Get<Rect>();
}
