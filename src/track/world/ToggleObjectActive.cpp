/*
 * Sets one list of objects to the requested state and a second list to its opposite, in a single
 * pass over each.
 */
#include "track/world/ToggleObjectActive.h"

#include "engine/Engine.h"

void ToggleObjectActive::Describe(Schema<ToggleObjectActive>& schema) {
    schema.Field("objectsToToggle", &ToggleObjectActive::objectsToToggle)
        .Field("objectsToReverseToggle", &ToggleObjectActive::objectsToReverseToggle)
        .Method("Enable", &ToggleObjectActive::Enable)
        .Method("Disable", &ToggleObjectActive::Disable);
}
REGISTER_TYPE(ToggleObjectActive);

void ToggleObjectActive::Toggle(bool on) {
    for (const Ref<Object> object : objectsToToggle) {
        object->SetActive(on);
    }
    // This list comes second, so an object in both ends up in the reversed state.
    for (const Ref<Object> object : objectsToReverseToggle) {
        object->SetActive(!on);
    }
}
