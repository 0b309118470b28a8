/*
 * Tells whether the pointer is over some running area, by tracking enter, exit and release in a
 * flag per area. It blocks nothing itself: a caller has to ask AnyEntered.
 */
#include "ui/framework/ForceNoSwipesArea.h"

#include <algorithm>
#include "engine/Engine.h"

namespace {

Registry<ForceNoSwipesArea> instances;

}  // namespace

REGISTER_TYPE(ForceNoSwipesArea);

bool ForceNoSwipesArea::AnyEntered() {
    // Disabling an area does not clear its flag, so the flag counts only while the area is
    // running.
    return std::any_of(instances.begin(), instances.end(),
                       [](Ref<ForceNoSwipesArea> area) { return area && area->IsRunning() && area->areaEntered; });
}

void ForceNoSwipesArea::OnCreate() {
    instances.Add(this);
}

void ForceNoSwipesArea::OnDestroy() {
    instances.Remove(this);
}

void ForceNoSwipesArea::OnPointerEnter(const PointerEvent& /*event*/) {
    areaEntered = true;
}

void ForceNoSwipesArea::OnPointerExit(const PointerEvent& /*event*/) {
    areaEntered = false;
}

void ForceNoSwipesArea::OnPointerUp(const PointerEvent& /*event*/) {
    areaEntered = false;
}
