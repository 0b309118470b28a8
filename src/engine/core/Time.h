#pragma once

#include <cstdint>

/// The clocks of the frame, in seconds. Inside a fixed step `Now` and `Delta` are the step's.
class Time {
public:
    /// Game time: scaled, and running on across scenes.
    static float Now() { return static_cast<float>(PreciseNow()); }
    static double PreciseNow() { return inFixedStep ? fixedNow : now; }
    static float Delta() { return inFixedStep ? fixedStep : delta; }
    static float SinceSceneLoad() { return static_cast<float>(PreciseNow() - sceneLoadedAt); }

    /// Real time since launch, as of this frame's start. The time scale does not touch it.
    static float RealNow() { return static_cast<float>(realNow); }
    static double PreciseRealNow() { return realNow; }
    static float RealDelta() { return realDelta; }

    static int64_t Frame() { return frame; }
    static bool InFixedStep() { return inFixedStep; }

    static float Scale() { return scale; }
    static void SetScale(float value);
    static float FixedStep() { return fixedStep; }
    static void SetFixedStep(float seconds);

private:
    friend class GameLoop;
    friend class Scenes;

    static void BeginFrame(float realSeconds);
    /// Enters the next fixed step that is due, or leaves the last one and answers false.
    static bool NextFixedStep();

    static inline double now = 0, fixedNow = 0, realNow = 0, sceneLoadedAt = 0;
    static inline float delta = 0, realDelta = 0, scale = 1, fixedStep = 0.02f;
    static inline int64_t frame = 0;
    static inline bool inFixedStep = false;
};
