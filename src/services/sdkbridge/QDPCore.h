#pragma once

#include <memory>
#include <set>

#include "engine/core/Event.h"

class NativeObject;

/// Starts the publisher's native SDK, and makes the object that its replies are sent to.
class QDPCore {
public:
    /// What the SDK can put over the game.
    enum class Surface { Interstitial, RewardedVideo };

    static constexpr char entryClass[] = "com.vexmont.qdplugins.core.QDPCommunicationInterface";
    static constexpr char receiverObject[] = "QDPluginsGameObject";

    /// Only the first call counts.
    static void Setup();
    /// True when the SDK took the key.
    static bool OnBackPressed();
    static bool IsOnline();
    /// Null where no SDK is installed.
    static std::shared_ptr<NativeObject> ServiceManager();

    static void SurfaceOpened(Surface surface);
    static void SurfaceClosed(Surface surface);

    /// True when a surface opens, and false when the last one has closed.
    static inline Event<bool> PauseGameMusicEvent;

private:
    static inline bool isSetUp = false;
    static inline std::set<Surface> openSurfaces;
};
