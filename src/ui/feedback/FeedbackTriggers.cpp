/*
 * Registers the components that answer trigger volumes and clips with sound or vibration, and
 * plays the sounds of the audio volume. The strings given to each schema are the names by which
 * data and clips reach the members, so they have to change together with whatever uses them.
 */
#include "ui/feedback/FeedbackTriggers.h"

#include "engine/Engine.h"

void AudioOnTriggerEnter::Describe(Schema<AudioOnTriggerEnter>& schema) {
    schema.SoundField("audioPlayEvent", &AudioOnTriggerEnter::audioPlayEvent)
        .SoundField("audioStopEvent", &AudioOnTriggerEnter::audioStopEvent);
}
REGISTER_TYPE(AudioOnTriggerEnter);

void AudioOnTriggerEnter::OnPlayerEnter() {
    Audio::Play(audioPlayEvent);
}

// Leaving starts a second event rather than stopping the first: both handlers call Audio::Play,
// and only the name differs.
void AudioOnTriggerEnter::OnPlayerExit() {
    Audio::Play(audioStopEvent);
}

void HapticOnTriggerEntry::Describe(Schema<HapticOnTriggerEntry>& schema) {
    schema.Field("hapticType", &HapticOnTriggerEntry::hapticType);
}
REGISTER_TYPE(HapticOnTriggerEntry);

void HapticOnAnimEvent::Describe(Schema<HapticOnAnimEvent>& schema) {
    schema.Method("Vibrate", &HapticOnAnimEvent::Vibrate)
        .Method("PlayLightHaptic", &HapticOnAnimEvent::PlayLightHaptic)
        .Method("PlayMediumHaptic", &HapticOnAnimEvent::PlayMediumHaptic)
        .Method("PlayHeavyHaptic", &HapticOnAnimEvent::PlayHeavyHaptic)
        .Method("PlaySelectionHaptic", &HapticOnAnimEvent::PlaySelectionHaptic)
        .Method("PlayFailureHaptic", &HapticOnAnimEvent::PlayFailureHaptic)
        .Method("PlaySuccessHaptic", &HapticOnAnimEvent::PlaySuccessHaptic)
        .Method("PlayWarningHaptic", &HapticOnAnimEvent::PlayWarningHaptic);
}
REGISTER_TYPE(HapticOnAnimEvent);
