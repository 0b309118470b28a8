/*
 * Follows each touch from press to release and tells the listeners on the objects under it what
 * happens. Update finds the Press for a touch by its id and feeds it; that Press remembers which
 * objects are hovered, pressed and dragged between frames. CanvasQueries says what lies under a
 * point, and the events go out through Send. The wheel has no such state: it goes straight to the
 * nearest object that takes drags.
 */
#include "engine/canvas/Pointers.h"

#include <map>

#include "engine/canvas/CanvasQueries.h"
#include "engine/canvas/PointerListener.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"

namespace {

constexpr float dragThresholdShare = 0.02f;  // Of the screen's width.

using Handler = void (PointerListener::*)(const PointerEvent&);

/// For an error report.
std::string_view NameOf(Handler handler) {
    const std::pair<Handler, std::string_view> names[] = {{&PointerListener::OnPointerEnter, "OnPointerEnter"},
                                                          {&PointerListener::OnPointerExit, "OnPointerExit"},
                                                          {&PointerListener::OnPointerDown, "OnPointerDown"},
                                                          {&PointerListener::OnPointerUp, "OnPointerUp"},
                                                          {&PointerListener::OnPointerClick, "OnPointerClick"},
                                                          {&PointerListener::OnDragBegin, "OnDragBegin"},
                                                          {&PointerListener::OnDrag, "OnDrag"},
                                                          {&PointerListener::OnDragEnd, "OnDragEnd"}};
    for (const auto& [known, name] : names) {
        if (known == handler) {
            return name;
        }
    }
    return "a pointer callback";
}

// Climbs from the object itself to the root and returns the first object with a running listener
// that takes drags, or an empty reference.
Ref<Object> NearestDraggable(Ref<Object> object) {
    for (; object; object = object->Parent()) {
        for (const Component* component : object->Components()) {
            const auto* listener = dynamic_cast<const PointerListener*>(component);
            if (listener && component->IsRunning() && listener->TakesDrags()) {
                return object;
            }
        }
    }
    return {};
}

/// One finger, from its press to its release.
class Press {
public:
    // The event is filled in before any handler runs. A touch that ends with a last movement is
    // moved first, so the release sees the final position and hover.
    void Follow(const Touch& touch) {
        fromKeyboard = touch.fromKeyboard;
        event.position = touch.position;
        event.delta = touch.delta;
        if (touch.phase == Touch::Phase::Began) {
            Begin();
        } else if (touch.delta != Vec2()) {
            Move();
        }
        if (touch.phase == Touch::Phase::Ended) {
            End();
        }
    }

private:
    void Begin() {
        event.pressPosition = event.position;
        pressed = CanvasQueries::ReceiverAt(event.position, fromKeyboard);
        // Hover comes before the press, so that a touch's enter precedes its down.
        Hover(pressed);
        Send(pressed, &PointerListener::OnPointerDown);
    }

    void Move() {
        Hover(CanvasQueries::ReceiverAt(event.position, fromKeyboard));
        // On a screen 1000 pixels wide a press must get more than 20 pixels from where it began to
        // become a drag. The distance is measured from the press position, so slow movement adds
        // up over frames.
        const float threshold = static_cast<float>(Screen::Width()) * dragThresholdShare;
        if (!dragged && !fromKeyboard && glm::distance(event.position, event.pressPosition) > threshold) {
            // With no listener that takes drags this stays empty, so the press can still end in a
            // click, and the next movement past the threshold looks again.
            dragged = NearestDraggable(pressed);
            // When an ancestor takes over the drag, such as a scroll view around a button, the
            // button gets its up now and cannot be clicked later. An object that drags itself
            // stays pressed until the end.
            if (dragged && dragged != pressed) {
                Release();
            }
            Send(dragged, &PointerListener::OnDragBegin);
        }
        // This also runs in the frame in which the drag begins, right after OnDragBegin. Without a
        // drag, Send returns at once.
        Send(dragged, &PointerListener::OnDrag);
    }

    void End() {
        // Taken before Release, which empties pressed. A drag rules out the click.
        const Ref<Object> clicked = dragged ? nullptr : pressed;
        Release();
        // The click needs the pointer to be over the same receiver still, looked up after the up
        // handlers have run, as they may have changed the canvas.
        if (clicked && clicked == CanvasQueries::ReceiverAt(event.position, fromKeyboard)) {
            Send(clicked, &PointerListener::OnPointerClick);
        }
        Send(dragged, &PointerListener::OnDragEnd);
        // Leaving comes last, so exits follow the up, the click and the end of the drag.
        Hover({});
    }

    /// Reaches what was pressed even if it has been switched off since, so that nothing stays held.
    void Release() { Send(std::exchange(pressed, {}), &PointerListener::OnPointerUp, Search::All); }

    void Hover(Ref<Object> target) {
        // Exits go out before enters. Exits also reach components that are not running, so a
        // listener switched off while hovered still hears that the pointer left.
        const Ref<Object> left = std::exchange(hovered, target);
        SendUntilShared(left, target, &PointerListener::OnPointerExit, Search::All);
        SendUntilShared(target, left, &PointerListener::OnPointerEnter, Search::Active);
    }

    /// To `object` and its ancestors, short of those that it shares with `other`.
    void SendUntilShared(Ref<Object> object, Ref<Object> other, Handler handler, Search search) const {
        // Going from one button to another in the same panel, the first button exits and the
        // second enters, while the panel hears nothing. Without another object the climb goes to
        // the root.
        while (object && !(other && other->IsWithin(*object))) {
            // Read before the handler runs, since the handler may reparent the object.
            const Ref<Object> parent = object->Parent();
            Send(object, handler, search);
            object = parent;
        }
    }

    void Send(Ref<Object> object, Handler handler, Search search = Search::Active) const {
        if (!object) {
            return;
        }
        object->Notify(NameOf(handler), [&](Component& component) {
            auto* listener = dynamic_cast<PointerListener*>(&component);
            // TakesPress is asked again for each event, so an answer that changes during a press
            // changes what the listener hears.
            if (listener && (component.IsRunning() || search == Search::All) && listener->TakesPress(fromKeyboard)) {
                (listener->*handler)(event);
            }
        });
    }

    PointerEvent event;
    Ref<Object> hovered, pressed, dragged;
    bool fromKeyboard = false;
};

// By touch id. An entry appears when its touch is first seen and goes when the touch ends, so a
// reused id starts afresh.
std::map<int, Press> presses;

void TurnWheel(float notches) {
    // Every listener on the found object hears the wheel, not just the one that takes drags.
    if (const Ref<Object> target = NearestDraggable(CanvasQueries::HitAt(Input::PointerPosition()))) {
        target->Notify("OnWheel", [notches](Component& component) {
            if (auto* listener = dynamic_cast<PointerListener*>(&component)) {
                listener->OnWheel(notches);
            }
        });
    }
}

}  // namespace

void Pointers::Update() {
    for (const Touch& touch : Input::Touches()) {
        presses[touch.id].Follow(touch);
        if (touch.phase == Touch::Phase::Ended) {
            presses.erase(touch.id);
        }
    }
    if (Input::ScrollDelta() != 0) {
        TurnWheel(Input::ScrollDelta());
    }
}
