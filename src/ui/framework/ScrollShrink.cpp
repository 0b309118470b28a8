/*
 * Scales list items each frame by their distance from the nearer edge of the scroll view's
 * viewport. ScrollShrink gathers the items when it is enabled, and an item enabled later reports
 * itself through Adopt, so the two may be enabled in either order.
 */
#include "ui/framework/ScrollShrink.h"

#include <algorithm>
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Area.h"
#include "engine/canvas/Rect.h"
#include "engine/canvas/ScrollView.h"

void ScrollShrinkItem::Describe(Schema<ScrollShrinkItem>& schema) {
    schema.Field("anim", &ScrollShrinkItem::anim).Method("SetScale", &ScrollShrinkItem::SetScale);
}
REGISTER_TYPE(ScrollShrinkItem);

void ScrollShrinkItem::OnEnable() {
    if (const Ref<ScrollShrink> list = Owner()->GetInParents<ScrollShrink>()) {
        list->Adopt(this);
    }
}

void ScrollShrinkItem::SetScale(float scale) {
    if (!Owner()->Active()) {
        return;
    }
    if (anim) {
        anim->SetFloat("Scale", scale);
    } else {
        Owner()->SetLocalScale(Vec3(scale));
    }
}

void ScrollShrink::Describe(Schema<ScrollShrink>& schema) {
    schema.Field("direction", &ScrollShrink::direction)
        .Field("leftArrowAnim", &ScrollShrink::leftArrowAnim)
        .Field("rightArrowAnim", &ScrollShrink::rightArrowAnim)
        .Field("edgeShrinkProximity", &ScrollShrink::edgeShrinkProximity)
        .Field("minScale", &ScrollShrink::minScale)
        .Field("maxScale", &ScrollShrink::maxScale);
}
REGISTER_TYPE(ScrollShrink);

void ScrollShrink::OnEnable() {
    scroll = Get<ScrollView>();
    // Replaces the whole list, so items adopted earlier are not doubled.
    scrollItems = scroll->content->Owner()->GetAllInChildren<ScrollShrinkItem>(Search::All);
}

void ScrollShrink::Adopt(Ref<ScrollShrinkItem> item) {
    if (!Contains(scrollItems, item)) {
        scrollItems.push_back(item);
    }
}

void ScrollShrink::OnFrame() {
    // Rows may be destroyed while the list lives; their dead references must go before the loop
    // uses them.
    std::erase_if(scrollItems, [](Ref<ScrollShrinkItem> item) { return !item; });
    const int axis = direction == Directions::Horizontal ? 0 : 1;
    const Ref<Rect> viewport = scroll->viewport;
    const Area view = viewport->LocalArea();
    for (const Ref<ScrollShrinkItem> item : scrollItems) {
        const float at = viewport->Owner()->ToLocal(item->Owner()->Position())[axis];
        // Negative once the item's origin has left the viewport, which Clamp01 then turns into 0.
        const float toEdge = std::min(at - view.min[axis], view.max[axis] - at);
        // With a proximity of 100, 25 units from the edge gives 0.25 and 100 or more gives 1; a
        // minScale of 0.5 would raise the 0.25 to 0.5.
        item->Owner()->SetLocalScale(Vec3(Clamp(Clamp01(toEdge / edgeShrinkProximity), minScale, maxScale)));
    }
    for (const Ref<Animator> arrow : {leftArrowAnim, rightArrowAnim}) {
        if (arrow) {
            arrow->SetTrigger("Off");
        }
    }
}
