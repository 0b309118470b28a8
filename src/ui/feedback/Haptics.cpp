/*
 * Lets a vibration through only if the player's saved switch and the device's API level allow it.
 * The first Play loads both into static state, which later calls reuse.
 */
#include "ui/feedback/Haptics.h"

#include "engine/Engine.h"
#include "engine/platform/Store.h"
#include "foundation/core/Global.h"

void Haptics::Init() {
    deviceHapticValid = IsDeviceValid();
    hapticsEnabled = Store::GetInt(Global::prefsHapticsEnabled, 1) == 1;
    initialized = true;
}

void Haptics::Play(Kind kind) {
    if (!initialized) {
        Init();
    }
    // Plain vibration is the one kind that every device has.
    if (hapticsEnabled && (deviceHapticValid || kind == Kind::Vibration)) {
        Vibrator::Play(kind);
    }
}

void Haptics::Vibrate() {
    Play(Kind::Vibration);
}

// Writes the store as well as the flag, so an Init that runs later reads back the same choice.
void Haptics::SetHapticsEnabled(bool enabled) {
    hapticsEnabled = enabled;
    Store::SetInt(Global::prefsHapticsEnabled, enabled ? 1 : 0);
}

bool Haptics::IsDeviceValid() {
    constexpr int lastLevelWithoutHaptics = 24;
    Log::Info("SDK Level: {}", Vibrator::apiLevel);
    // Level 24 still gives false; 25 is the first to give true.
    return Vibrator::apiLevel > lastLevelWithoutHaptics;
}
