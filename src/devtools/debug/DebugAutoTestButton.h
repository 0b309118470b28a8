#pragma once

#include "engine/scene/Component.h"

/// The developer's switch for unattended runs, in which every crash is revived at once.
class DebugAutoTestButton final : public Component {
public:
    static void Describe(Schema<DebugAutoTestButton>& schema);

    static inline bool autoTest = false;

    void ToggleAutoTest() { autoTest = !autoTest; }
};
