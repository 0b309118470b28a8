#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

class Object;

/// Plays sound events by name. An empty or unknown name is silent. What is playing follows the frame's real time, so
/// the game behaves the same with or without a sound device.
class Audio {
public:
    enum class Output { Speakers, Loopback };
    static constexpr int sampleRate = 44100;

    /// Until this succeeds, the game plays silently.
    static bool Open(Output output);
    static void Close();
    /// The next stretch of the loopback mix, as interleaved stereo.
    static void Mix(std::span<float> samples);

    static void Play(std::string_view event);
    /// The sound ends when the object is switched off or destroyed, if it loops.
    static void Play(std::string_view event, Ref<Object> attachedTo);
    static void Stop(std::string_view event);
    static void Stop(std::string_view event, Ref<Object> attachedTo);
    static bool IsPlaying(std::string_view event);
    /// The event's next play takes its first variation again.
    static void RestartSeries(std::string_view event);
    /// The variation that the event played last, -1 when none has played since its series began.
    static int LastVariation(std::string_view event);

    static std::vector<std::string> Categories();
    /// Each acts on what is playing now; a sound started later plays.
    static void StopCategory(std::string_view category);
    static void PauseCategory(std::string_view category);
    static void ResumeCategory(std::string_view category);
    static void SetCategoryVolume(std::string_view category, float volume);
    static float CategoryVolume(std::string_view category);
    static void SetGlobalVolume(float volume);
    static float GlobalVolume();

    static void Update();

    static inline Event<std::string_view> played;
    static inline Event<std::string_view> unknownEvent;
};
