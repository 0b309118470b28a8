#pragma once

#include "engine/scene/Component.h"

/// Applies the player's music and sound switches.
class UseSavedAudio final : public Component {
public:
    static void Describe(Schema<UseSavedAudio>& schema);

    /// Also works before the game's data is loaded.
    static void ApplySavedVolumes();

private:
    void OnStart() override;
};
