#pragma once

#include "engine/scene/BoundEvent.h"
#include "engine/scene/Component.h"

#include <optional>

class SwipingManager;

/// Turns a sideways drag over a menu screen into paging. Sits beside the screen's `SwipingManager`.
class SwipeDetector final : public Component {
public:
    static void Describe(Schema<SwipeDetector>& schema);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

    bool CanStartAt(Vec2 position) const;
    void FollowDrag(Vec2 position);

    BoundEvent onPageLeft;  ///< A drag to the right pulls in the page on the left.
    BoundEvent onPageRight;
    float distance = 0.1f;  ///< Screen widths that a drag must cover.

    Ref<SwipingManager> manager;
    std::optional<Vec2> dragStart;
};
