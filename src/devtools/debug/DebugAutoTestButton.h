#pragma once

#include "engine/scene/Component.h"

/// The developer's switch for unattended runs, in which every crash is revived at once.
class DebugAutoTestButton final : public Component {
public:
    static inline bool autoTest = false;
};
