/*
 * Combines the canvas groups from the root down to an object into one state.
 */
#include "engine/canvas/CanvasGroup.h"

#include "engine/scene/Schema.h"

void CanvasGroup::Describe(Schema<CanvasGroup>& schema) {
    schema.Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksPointer", &CanvasGroup::blocksPointer)
        .Field("ignoreParents", &CanvasGroup::ignoreParents);
}
REGISTER_TYPE(CanvasGroup);

CanvasGroup::State CanvasGroup::State::Within(const Object& object) const {
    const CanvasGroup* group = object.TryGet<CanvasGroup>();
    if (!group || !group->Enabled()) {
        return *this;
    }
    // Under an outer alpha of 0.5, a group of 0.5 gives 0.25, or 0.5 if it ignores its parents.
    const State outer = group->ignoreParents ? State{} : *this;
    return {outer.alpha * Clamp01(group->alpha), outer.interactable && group->interactable,
            outer.blocksPointer && group->blocksPointer};
}

CanvasGroup::State CanvasGroup::StateOf(const Object& object) {
    // Recurses to the root first and applies the groups on the way back, so `ignoreParents` drops
    // only what lies above it.
    return (object.Parent() ? StateOf(*object.Parent()) : State{}).Within(object);
}
