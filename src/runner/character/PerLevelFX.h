#pragma once

#include <vector>

#include "engine/scene/Object.h"

/// A look that a perk has from a perk level on.
struct PerLevelFX {
    static void Describe(Schema<PerLevelFX>& schema);

    /// Of looks in ascending order, shows only the highest one that `level` has reached, or else the first.
    static void Show(const std::vector<PerLevelFX>& looks, int level);

    Ref<Object> fx;
    int level = 0;
};
