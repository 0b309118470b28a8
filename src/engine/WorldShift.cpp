#include "engine/WorldShift.h"

#include "engine/canvas/Canvas.h"
#include "engine/scene/Component.h"

namespace {

void Tell(Object& object, Vec3 offset) {
    object.Notify("OnWorldShifted", [offset](Component& component) { component.OnWorldShifted(offset); });
    for (Object* child : object.ChildView()) {
        Tell(*child, offset);
    }
}

/// Moves what lies in the world at and below `object`, and leaves its canvases where they are.
void Shift(Object& object, Vec3 offset) {
    if (object.TryGet<Canvas>()) {
        return;
    }
    if (object.GetInChildren<Canvas>(Search::All)) {
        // A holder of screens and of things in the world: it stays, and what lies in the world below it moves.
        for (const Ref<Object> child : object.Children()) {
            Shift(*child, offset);
        }
        return;
    }
    if (object.Parent()) {
        object.Move(offset);
    } else {
        object.SetLocalPosition(object.LocalPosition() + offset);
    }
    Tell(object, offset);
}

}  // namespace

void ShiftWorld(Vec3 offset) {
    for (Object* root : std::vector(Object::Roots().begin(), Object::Roots().end())) {
        Shift(*root, offset);
    }
    worldShifted.Raise(offset);
}
