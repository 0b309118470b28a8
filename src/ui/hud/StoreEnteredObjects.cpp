/*
 * Adds a collider to the list on entry and takes out one matching entry on exit.
 */
#include "ui/hud/StoreEnteredObjects.h"

#include <algorithm>
#include "engine/Engine.h"
#include "engine/physics/Collider.h"

REGISTER_TYPE(StoreEnteredObjects);

void StoreEnteredObjects::OnTriggerEnter(Collider& other) {
    collidingObjects.emplace_back(other);
}

void StoreEnteredObjects::OnTriggerExit(Collider& other) {
    const auto listed = std::find(collidingObjects.begin(), collidingObjects.end(), Ref(other));
    // An exit with no entry is ignored; erasing the end iterator would be undefined.
    if (listed != collidingObjects.end()) {
        collidingObjects.erase(listed);
    }
}
