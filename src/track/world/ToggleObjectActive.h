#pragma once

#include <vector>

#include "engine/scene/Component.h"

/// Lets a clip or a button switch one group of objects on and another off.
class ToggleObjectActive final : public Component {
public:
    static void Describe(Schema<ToggleObjectActive>& schema);

    void Enable() { Toggle(true); }
    void Disable() { Toggle(false); }

    std::vector<Ref<Object>> objectsToToggle, objectsToReverseToggle;

private:
    void Toggle(bool on);
};
