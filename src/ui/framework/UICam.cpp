/*
 * Publishes its object's camera statically; the latest one created wins.
 */
#include "ui/framework/UICam.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"

REGISTER_TYPE(UICam);

void UICam::OnCreate() {
    instance = Get<Camera>();
}
