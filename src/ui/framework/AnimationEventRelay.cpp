/*
 * Forwards a clip's number first to code listeners, then to the bound event at that position.
 */
#include "ui/framework/AnimationEventRelay.h"

#include "engine/Engine.h"

void AnimationEventRelay::Describe(Schema<AnimationEventRelay>& schema) {
    schema.Field("eventRelays", &AnimationEventRelay::eventRelays)
        .Method("RelayEvent", &AnimationEventRelay::RelayEvent);
}
REGISTER_TYPE(AnimationEventRelay);

void AnimationEventRelay::RelayEvent(int index) {
    // Raised before the range check, so listeners also get numbers without a bound event.
    onTriggered.Raise(index);
    if (index >= 0 && index < Count(eventRelays)) {
        eventRelays[index].Raise();
    } else {
        Log::Warning("Event Relay index [{}] out of range!", index);
    }
}
