#include "frontend/menu/SwipeDetector.h"

#include "engine/Engine.h"
#include "engine/canvas/CanvasQueries.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "ui/framework/ForceNoSwipesArea.h"
#include "ui/framework/SuperButton.h"
#include "ui/framework/SwipingManager.h"

void SwipeDetector::Describe(Schema<SwipeDetector>& schema) {
    schema.Field("onPageLeft", &SwipeDetector::onPageLeft)
        .Field("onPageRight", &SwipeDetector::onPageRight)
        .Field("distance", &SwipeDetector::distance);
}
REGISTER_TYPE(SwipeDetector);

void SwipeDetector::OnCreate() {
    manager = Get<SwipingManager>();
}

void SwipeDetector::OnEnable() {
    dragStart.reset();
    manager->swiping = false;
}

void SwipeDetector::OnFrame() {
    if (Input::Touches().empty()) {
        // A frame after the release, so that whatever acts on the release still sees the swipe.
        manager->swiping = false;
        dragStart.reset();
        return;
    }
    const Touch touch = Input::Touches().front();
    if (touch.phase == Touch::Phase::Began) {
        manager->swiping = false;
        dragStart = CanStartAt(touch.position) ? std::optional(touch.position) : std::nullopt;
    } else if (dragStart) {
        FollowDrag(touch.position);
    }
}

bool SwipeDetector::CanStartAt(Vec2 position) const {
    // A button that is about to act must not find its screen paged away.
    if (manager->locked || Time::RealNow() < SuperButton::cooldownEndTime) {
        return false;
    }
    // The screen's own backdrop is hit only while the screen is open and nothing covers it.
    const Ref<Object> hit = CanvasQueries::HitAt(position);
    return hit && hit->IsWithin(*Owner()) && !hit->GetInParents<Button>() && !hit->GetInParents<ForceNoSwipesArea>();
}

void SwipeDetector::FollowDrag(Vec2 position) {
    const Vec2 drag = position - *dragStart;
    if (std::abs(drag.x) < distance * static_cast<float>(Screen::Width()) || std::abs(drag.x) < std::abs(drag.y)) {
        return;
    }
    dragStart.reset();
    manager->swiping = true;
    (drag.x > 0.0f ? onPageLeft : onPageRight).Raise();
}
