#pragma once

#include <vector>

#include "engine/scene/BoundEvent.h"
#include "engine/scene/Component.h"

/// Questions about what is on screen. Points are screen pixels from the bottom left.
class CanvasQueries {
public:
    /// The topmost object that takes or blocks a press there.
    static Ref<Object> HitAt(Vec2 point, bool fromKeyboard = false);
    /// The object whose listeners a press there reaches: the one hit, or the nearest above it that has any.
    static Ref<Object> ReceiverAt(Vec2 point, bool fromKeyboard = false);

    /// The centre of the object's rectangle.
    static Vec2 ScreenCentre(const Object& object);
    /// A point of the screen in the object's own space; nothing when it is on no canvas or scaled to nothing.
    static std::optional<Vec2> ToLocal(const Object& object, Vec2 point);

    /// Whether it is active on a canvas and not faded out, with its centre on screen and inside its masks.
    static bool IsVisible(const Object& object);
    /// Whether it is visible, a press on its centre reaches it (or the control around it), and that would act.
    static bool AcceptsPress(const Object& object);

    /// The calls bound to any event of the object's controls.
    static std::vector<BoundEvent::Binding> BindingsOf(const Object& object);
    /// The active objects on all canvases, lowest first.
    static std::vector<Ref<Object>> DrawOrder();
};
