/*
 * Supplies the lift that Audio::Update hands to the mixer, from whichever components are enabled.
 */
#include "engine/audio/MixLevel.h"

#include "engine/scene/Schema.h"

void MixLevel::Describe(Schema<MixLevel>& schema) {
    schema.Field("decibels", &MixLevel::decibels);
}
REGISTER_TYPE(MixLevel);

float MixLevel::CurrentDecibels() {
    return running.empty() ? 0 : (*std::prev(running.end()))->decibels;
}
