#pragma once

#include "engine/platform/Phone.h"

/// Vibration, as far as the player wants it and the device can do it.
class Haptics {
public:
    using Kind = Vibrator::Kind;

    static void Init();
    static void Play(Kind kind);
    static void Vibrate();
    static void SetHapticsEnabled(bool enabled);
    static bool IsDeviceValid();

private:
    static inline bool initialized = false;
    static inline bool deviceHapticValid = true;
    static inline bool hapticsEnabled = true;
};
