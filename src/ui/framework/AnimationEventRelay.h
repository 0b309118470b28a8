#pragma once

#include "engine/core/Event.h"
#include "engine/scene/BoundEvent.h"
#include "engine/scene/Component.h"

#include <vector>

/// Passes numbered clip events on to code and to other objects.
class AnimationEventRelay final : public Component {
public:
    static void Describe(Schema<AnimationEventRelay>& schema);

    void RelayEvent(int index);

    Event<int> onTriggered;

private:
    std::vector<BoundEvent> eventRelays;
};
