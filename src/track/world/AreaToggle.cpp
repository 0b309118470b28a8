/*
 * Switches each registered toggle's object on or off by comparing its area with the current one,
 * at start and on every `OnAreaChanged`.
 */
#include "track/world/AreaToggle.h"

#include "engine/Engine.h"
#include "track/kits/PathKitManager.h"

void AreaToggle::Describe(Schema<AreaToggle>& schema) {
    schema.Field("area", &AreaToggle::area);
}
REGISTER_TYPE(AreaToggle);

void AreaToggle::OnAreaChanged(KitArea newArea) {
    instances.ForEach([newArea](AreaToggle& toggle) { toggle.Owner()->SetActive(toggle.area == newArea); });
}

void AreaToggle::OnStart() {
    Owner()->SetActive(area == PathKitManager::instance->currentArea);
}
