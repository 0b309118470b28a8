#pragma once

#include <vector>

#include "engine/platform/Input.h"
#include "engine/scene/Component.h"

/// Saves the screen when S is pressed with a shift key held. It switches itself off, unless the build keeps the
/// developer's tools, so it works only where a developer has switched it back on.
class Screenshot final : public Component {
public:
    static void Describe(Schema<Screenshot>& schema);

    /// Into the player's data folder, at the next frame that is drawn.
    void CaptureScreenshot();

private:
    void OnEnable() override;
    void OnFrame() override;

    std::vector<Key> keyToHold{Key::LeftShift, Key::RightShift};
    Key keyToPress = Key::S;
    int sizeMultiplier = 1;
};
