#pragma once

#include <string>
#include <string_view>

#include "engine/assets/Bundle.h"

/// The content that is always there, and where the rest is kept.
class Resources {
public:
    /// Opens the resources and the scenes in a folder of baked content. Raises an error when they cannot be read.
    static void Open(const std::string& contentFolder);
    /// Uses bundles that are open already.
    static void Use(Ref<Bundle> resourceBundle, Ref<Bundle> sceneBundle);

    /// By the last part of `path`; absent when there is none.
    template <class T>
    static Ref<T> Load(std::string_view path) {
        return resources ? resources->Load<T>(AssetName(path)) : Ref<T>();
    }

    /// The folder whose platform folder holds the bundle files.
    static const std::string& StreamingFolder() { return folder; }

    static Ref<Bundle> Main() { return resources; }
    static Ref<Bundle> SceneBundle() { return scenes; }

private:
    static std::string_view AssetName(std::string_view path) { return path.substr(path.find_last_of('/') + 1); }

    static inline std::string folder;
    static inline Ref<Bundle> resources, scenes;
};
