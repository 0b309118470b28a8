#pragma once

#include <string>

#include "engine/core/Ref.h"

class Object;
class PathKit;
class Value;

/// A path kit in the gameplay bundle, loaded on demand. It is authored as its path.
struct PathKitWithPath {
    /// Also loads the kits that it is composed of.
    Ref<Object> Load();

    std::string path;
    Ref<Object> kitObject = {};
    Ref<PathKit> kit = {};
};

/// Scenery in the bundle of the run's area, loaded on demand. It is authored as its path.
struct ArtKitWithPath {
    Ref<Object> Load();

    std::string path;
    Ref<Object> kitObject = {};
};

void Read(const Value& value, PathKitWithPath& reference);
void Read(const Value& value, ArtKitWithPath& reference);
