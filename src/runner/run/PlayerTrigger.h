#pragma once

#include "engine/scene/Component.h"

/// A volume that reacts to the runner alone.
class PlayerTrigger : public Component {
protected:
    virtual void OnPlayerEnter() = 0;
    virtual void OnPlayerExit() {}

private:
    void OnTriggerEnter(Collider& other) final;
    void OnTriggerExit(Collider& other) final;
};
