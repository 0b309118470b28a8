/*
 * Tells the schema which members of a sound event and its variations can be authored, each under
 * the member's own name.
 */
#include "engine/audio/SoundEvent.h"

#include "engine/scene/Schema.h"

void SoundEvent::Variation::Describe(Schema<Variation>& schema) {
    schema.Field("data", &Variation::data).Field("seconds", &Variation::seconds);
}

void SoundEvent::Describe(Schema<SoundEvent>& schema) {
    // `stops` goes through `SoundField`, as the button's `clickSound` does, since both hold names
    // of sound events.
    schema.Field("category", &SoundEvent::category)
        .Field("variations", &SoundEvent::variations)
        .Field("order", &SoundEvent::order)
        .Field("loop", &SoundEvent::loop)
        .Field("volume", &SoundEvent::volume)
        .Field("pitchSpread", &SoundEvent::pitchSpread)
        .Field("minInterval", &SoundEvent::minInterval)
        .Field("maxVoices", &SoundEvent::maxVoices)
        .SoundField("stops", &SoundEvent::stops);
}
REGISTER_TYPE(SoundEvent);
