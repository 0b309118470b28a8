#pragma once

#include "engine/scene/Component.h"

/// Applies the player's music and sound switches.
class UseSavedAudio final : public Component {
public:
    /// Also works before the game's data is loaded.
    static void ApplySavedVolumes();
    /// Leaves them silent while the sound is switched off.
    static void SetLoopedSoundsVolume(float volume);

private:
    void OnStart() override;
};
