#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "foundation/bundles/OTAManager.h"
#include "foundation/core/Enums.h"

class Value;

/// The template of an obstacle, a pickup or their art, loaded on demand. It is authored as its path.
struct ObstacleWithPath {
    Ref<Object> Load(OTAManager::BundleTypes bundle = OTAManager::BundleTypes::gameplay);
    /// An alternate area has no bundle of its own, and loads nothing.
    Ref<Object> Load(KitArea area);
    Sequence LoadAsync();

    std::string path;
    Ref<Object> obstacle = {};
};

void Read(const Value& value, ObstacleWithPath& reference);
