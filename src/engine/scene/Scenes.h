#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Event.h"

/// A scene load that takes a few frames and can be held back.
struct SceneRequest {
    float progress = 0;  ///< Exactly 0.9 while it is ready and held.
    bool done = false;
    bool allowActivation = true;
};

/// Changes the scene, always at the start of a frame. An unknown scene raises an error.
class Scenes {
public:
    static void Load(std::string_view name);
    static void Load(int index);
    static std::shared_ptr<SceneRequest> LoadAsync(std::string_view name);
    static std::shared_ptr<SceneRequest> LoadAsync(int index);

    static const std::string& ActiveName();
    static int ActiveIndex();
    static const std::string& PendingName();  ///< Empty when no load is under way.

    /// Raised once the new scene's components are created and enabled, before they start.
    static inline Event<const std::string&> loaded;

private:
    friend class GameLoop;

    static void Update();
};
