#pragma once

#include <vector>

#include "engine/scene/Component.h"

/// Keeps a list of the colliders inside its trigger volume.
class StoreEnteredObjects final : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    std::vector<Ref<Collider>> collidingObjects;
};
