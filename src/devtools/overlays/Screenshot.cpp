/*
 * Watches the keys each frame and asks the renderer for a picture, saved under a name made from
 * the device's clock. CaptureScreenshot is also registered by name, and it checks neither the keys
 * nor the build.
 */
#include "devtools/overlays/Screenshot.h"

#include <filesystem>

#include "devtools/debug/DeveloperBuild.h"
#include "engine/Engine.h"
#include "engine/platform/Device.h"
#include "engine/render/Graphics.h"

void Screenshot::Describe(Schema<Screenshot>& schema) {
    schema.Field("keyToHold", &Screenshot::keyToHold)
        .Field("keyToPress", &Screenshot::keyToPress)
        .Field("sizeMultiplier", &Screenshot::sizeMultiplier)
        .Method("CaptureScreenshot", &Screenshot::CaptureScreenshot);
}
REGISTER_TYPE(Screenshot);

void Screenshot::OnEnable() {
    // Checked at each enabling, so a player's build switches the component off again every time.
    if (!DeveloperBuild::KeepsDeveloperTools()) {
        SetEnabled(false);
    }
}

// Each shift key held makes its own capture, so holding both saves twice.
void Screenshot::OnFrame() {
    if (!Input::KeyPressed(keyToPress)) {
        return;
    }
    // With no keys to hold, the pressed key is enough by itself; the loop below then has nothing
    // to go through.
    if (keyToHold.empty()) {
        CaptureScreenshot();
    }
    for (const Key key : keyToHold) {
        if (Input::KeyHeld(key)) {
            CaptureScreenshot();
        }
    }
}

void Screenshot::CaptureScreenshot() {
    const DateTime now = Device::Now();
    // Zero padding keeps the fields at a fixed width, so names sort by time: 9:07:02 becomes
    // 090702.
    const std::string name = fmt::format("Screenshot_{:04}{:02}{:02}_{:02}{:02}{:02}.png", now.Year(), now.Month(),
                                         now.Day(), now.Hour(), now.Minute(), now.Second());
    const std::string path = (std::filesystem::path(Device::facts.dataFolder) / name).string();
    Log::Info("Screenshot saving to: " + path);
    Graphics::RequestScreenshot(path, sizeMultiplier);
}
