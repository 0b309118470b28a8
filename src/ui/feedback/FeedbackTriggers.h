#pragma once

#include <string>

#include "runner/run/PlayerTrigger.h"
#include "ui/feedback/Haptics.h"

/// Plays one sound as the runner enters its volume, and another as the runner leaves.
class AudioOnTriggerEnter final : public PlayerTrigger {
public:
    static void Describe(Schema<AudioOnTriggerEnter>& schema);

private:
    void OnPlayerEnter() override;
    void OnPlayerExit() override;

    std::string audioPlayEvent;
    std::string audioStopEvent;
};

/// Vibrates as the runner enters its volume.
class HapticOnTriggerEntry final : public PlayerTrigger {
public:
    static void Describe(Schema<HapticOnTriggerEntry>& schema);

private:
    void OnPlayerEnter() override { Haptics::Play(hapticType); }

    Haptics::Kind hapticType = Haptics::Kind::Selection;
};

/// The vibrations that clips can ask for by name.
class HapticOnAnimEvent final : public Component {
public:
    static void Describe(Schema<HapticOnAnimEvent>& schema);

private:
    static void Vibrate() { Haptics::Vibrate(); }
    static void PlayLightHaptic() { Haptics::Play(Haptics::Kind::LightImpact); }
    static void PlayMediumHaptic() { Haptics::Play(Haptics::Kind::MediumImpact); }
    static void PlayHeavyHaptic() { Haptics::Play(Haptics::Kind::HeavyImpact); }
    static void PlaySelectionHaptic() { Haptics::Play(Haptics::Kind::Selection); }
    static void PlayFailureHaptic() { Haptics::Play(Haptics::Kind::Failure); }
    static void PlaySuccessHaptic() { Haptics::Play(Haptics::Kind::Success); }
    static void PlayWarningHaptic() { Haptics::Play(Haptics::Kind::Warning); }
};
