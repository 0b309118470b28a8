/*
 * Moves the content by drags, by a fling after them and by the wheel, and springs it back when it
 * is past an end. The drag handlers set the content's position directly, while OnLateFrame
 * measures its velocity. After the release OnLateFrame carries that velocity on, and the wheel
 * just adds to it. Range gives the limits to all of this and is worked out afresh at each use.
 */
#include "engine/canvas/ScrollView.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasQueries.h"
#include "engine/core/Time.h"
#include "engine/scene/Schema.h"

namespace {

constexpr float overshootShare = 0.35f;  // How far the content follows a drag past its end.
constexpr float springRate = 14;         // Per second, as are the other rates.
constexpr float frictionRate = 3;
constexpr float velocitySmoothingRate = 20;
constexpr float restingSpeed = 4;
constexpr float wheelSpeed = 260;  // Units a second for each notch.

// The share of a gap to close in this frame, the same over time at any frame rate. At rate 14 and
// 1/60 of a second it is about 0.21.
float Approach(float rate) {
    return 1 - std::exp(-rate * Time::RealDelta());
}

}  // namespace

void ScrollView::Describe(Schema<ScrollView>& schema) {
    schema.Field("content", &ScrollView::content)
        .Field("viewport", &ScrollView::viewport)
        .Field("horizontal", &ScrollView::horizontal)
        .Field("vertical", &ScrollView::vertical);
}
REGISTER_TYPE(ScrollView);

Vec2 ScrollView::NormalizedPosition() {
    const Area range = Range();
    // Content moves against the view: showing its right end puts it at the least x, and showing
    // its bottom puts it at the greatest y.
    return {InverseLerp(range.max.x, range.min.x, content->at.x),
            1 - InverseLerp(range.min.y, range.max.y, content->at.y)};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    // The range depends on the sizes of content and window, so the layout has to be current before
    // it is read.
    Canvas::LayOut(*content->Owner());
    // Mixing by Axes, 1 or 0 for each axis, leaves an axis that does not scroll where it is.
    content->at = glm::mix(content->at, Range().At(1.0f - position), Axes());
    velocity = {};
}

void ScrollView::OnPointerDown(const PointerEvent&) {
    velocity = {};
}

void ScrollView::OnDragBegin(const PointerEvent& event) {
    dragging = true;
    velocity = {};
    grabbedAt = previousAt = content->at;
    // From where the press began, not where it became a drag, so the content catches up with the
    // pointer.
    grabbedPointer = ToUnits(event.pressPosition);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    // OnDisable ends a drag while the pointer may still be down, and the events that follow are
    // ignored.
    if (!dragging) {
        return;
    }
    const Area range = Range();
    const Vec2 wanted = grabbedAt + ToUnits(event.position) - grabbedPointer;
    const Vec2 allowed = glm::clamp(wanted, range.min, range.max);
    // Past an end the content follows at 0.35 of the way: pulled 100 units too far, it goes 35.
    content->at = glm::mix(content->at, allowed + (wanted - allowed) * overshootShare, Axes());
}

void ScrollView::OnDragEnd(const PointerEvent&) {
    dragging = false;
}

void ScrollView::OnWheel(float notches) {
    velocity += (vertical ? Vec2(0, -1) : Vec2(1, 0)) * notches * wheelSpeed;
}

void ScrollView::OnDisable() {
    dragging = false;
    velocity = {};
}

void ScrollView::OnLateFrame() {
    if (dragging) {
        if (Time::RealDelta() > 0) {
            // Smoothed over several frames, so that one uneven frame does not decide the fling. No
            // division is done when no time has passed.
            velocity = Lerp(velocity, (content->at - previousAt) / Time::RealDelta(), Approach(velocitySmoothingRate));
        }
        previousAt = content->at;
        return;
    }
    const Area range = Range();
    for (int axis = 0; axis < 2; ++axis) {
        if (Axes()[axis] == 0) {
            continue;
        }
        float& position = content->at[axis];
        position += velocity[axis] * Time::RealDelta();
        const float allowed = Clamp(position, range.min[axis], range.max[axis]);
        // Past an end the velocity dies at rate 28 instead of 3, so a fling soon gives way to the
        // spring.
        velocity[axis] *= 1 - Approach(allowed == position ? frictionRate : 2 * springRate);
        if (std::abs(velocity[axis]) < restingSpeed) {
            velocity[axis] = 0;
        }
        // Lerp alone would close in on the limit without arriving; the small fixed step finishes
        // the way. Within the range neither moves anything.
        position =
            MoveTowards(Lerp(position, allowed, Approach(springRate)), allowed, restingSpeed * Time::RealDelta());
    }
}

Area ScrollView::Range() const {
    const Area window = Rect::AreaOf(*content->Owner()->Parent());
    const Area sheet = content->LocalArea();
    const Vec2 origin = content->Origin();
    // Content smaller than the window rests against its top and its left.
    const Vec2 topLeft = Vec2(window.min.x - sheet.min.x, window.max.y - sheet.max.y) - origin;
    // A sheet 300 high in a window of 100 has a slack of 200, so y may rise by 200 from the top.
    // Smaller content has none, and both ends of the range are the same.
    const Vec2 slack = glm::max(sheet.Size() - window.Size(), 0.0f);
    return {topLeft - Vec2(slack.x, 0), topLeft + Vec2(0, slack.y)};
}

Vec2 ScrollView::ToUnits(Vec2 pixels) const {
    // Pixels that cannot be mapped count as the origin.
    return CanvasQueries::ToLocal(*Owner(), pixels).value_or(Vec2());
}
