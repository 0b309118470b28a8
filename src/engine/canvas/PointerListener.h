#pragma once

#include "engine/core/Math.h"

/// Screen pixels, from the bottom left.
struct PointerEvent {
    Vec2 position;
    Vec2 delta;
    Vec2 pressPosition;
};

/// A second base for a component that hears the pointer. It makes its object's rectangle a target for presses.
/// A press goes to the topmost target under it; entry and exit also go to the listeners above that in the tree.
/// A touch enters before it presses, and exits after it is released.
class PointerListener {
public:
    virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
    virtual void OnPointerExit(const PointerEvent& /*event*/) {}
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// Goes to whatever was pressed, wherever the pointer is by then.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// Released on what was pressed, with no drag between.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}

    /// A press that moves becomes a drag of the nearest listener, at or above the pressed one, that takes drags.
    virtual bool TakesDrags() const { return false; }
    virtual void OnDragBegin(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnDragEnd(const PointerEvent& /*event*/) {}
    /// Goes where a drag would.
    virtual void OnWheel(float /*notches*/) {}

    /// Answering false lets the press through to what lies below.
    virtual bool TakesPress(bool /*fromKeyboard*/) const { return true; }

protected:
    ~PointerListener() = default;
};
