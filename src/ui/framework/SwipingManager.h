#pragma once

#include "engine/scene/Component.h"

/// The swipe state of a screen with pages, and its two arrows.
class SwipingManager final : public Component {
public:
    static void Describe(Schema<SwipingManager>& schema);

    void LockSwiping(bool state);

    bool locked = false;
    bool swiping = false;  ///< The press under way is a swipe, so its release is no tap.
    float liveTime = 0.0f;

private:
    void OnEnable() override;

    Ref<Object> leftArrow;
    Ref<Object> rightArrow;
};
