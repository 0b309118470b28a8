/*
 * Answers which object a press at a screen point meets, and whether an object can be seen or
 * pressed. HitAt searches the canvases from the top down, ReceiverAt climbs from that hit to an
 * object that listens, and AcceptsPress runs the same path from an object's own centre. Hits,
 * masks and visibility all test their points in an object's own space through ToLocal. Nothing is
 * kept between calls, so each answer follows the scene as it stands.
 */
#include "engine/canvas/CanvasQueries.h"

#include <algorithm>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Control.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/Mask.h"
#include "engine/canvas/Rect.h"
#include "engine/platform/Screen.h"

namespace {

constexpr float faintestVisible = 0.05f;
constexpr float smallestScale = 1e-4f;

bool Covers(const Object& object, Vec2 point) {
    // An object that ToLocal cannot map covers nothing: it takes no hits, and an enabled mask on
    // it shuts out its whole subtree.
    const std::optional<Vec2> local = CanvasQueries::ToLocal(object, point);
    return local && Rect::AreaOf(object).Contains(*local);
}

bool MasksOut(const Object& object, Vec2 point) {
    const Mask* mask = object.TryGet<Mask>();
    return mask && mask->Enabled() && !Covers(object, point);
}

bool Listens(const Object& object, bool fromKeyboard) {
    return std::ranges::any_of(object.Components(), [fromKeyboard](const Component* component) {
        const auto* listener = dynamic_cast<const PointerListener*>(component);
        return listener && component->IsRunning() && listener->TakesPress(fromKeyboard);
    });
}

bool Blocks(const Object& object) {
    const Graphic* graphic = object.TryGet<Graphic>();
    return graphic && graphic->Enabled() && graphic->blocksPointer;
}

// Goes through the tree in the reverse of DrawOrder: the last child first, the object itself after
// its children. Its rectangle is not tested before the descent, so a child that sticks out of its
// parent can still be hit. An inactive object or a missed mask drops the whole subtree.
Object* FindHit(Object& object, CanvasGroup::State outer, Vec2 point, bool fromKeyboard) {
    if (!object.Active() || MasksOut(object, point)) {
        return nullptr;
    }
    const CanvasGroup::State state = outer.Within(object);
    const std::span<Object* const> children = object.ChildView();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (Object* hit = FindHit(**child, state, point, fromKeyboard)) {
            return hit;
        }
    }
    const bool isTarget = state.blocksPointer && (Listens(object, fromKeyboard) || Blocks(object));
    return isTarget && Covers(object, point) ? &object : nullptr;
}

Ref<Object> NearestListening(Ref<Object> object, bool fromKeyboard) {
    // The climb ends with an empty reference when no ancestor listens, so a blocking graphic
    // without listeners swallows the press.
    while (object && !Listens(*object, fromKeyboard)) {
        object = object->Parent();
    }
    return object;
}

void CollectActive(Object& object, std::vector<Ref<Object>>& found) {
    found.emplace_back(object);
    for (Object* child : object.ChildView()) {
        // An inactive child leaves out everything beneath it.
        if (child->Active()) {
            CollectActive(*child, found);
        }
    }
}

}  // namespace

Ref<Object> CanvasQueries::HitAt(Vec2 point, bool fromKeyboard) {
    const std::vector<Ref<Canvas>>& canvases = Canvas::All();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if (Object* hit = FindHit(*(*canvas)->Owner(), {}, point, fromKeyboard)) {
            return hit;
        }
    }
    return {};
}

Ref<Object> CanvasQueries::ReceiverAt(Vec2 point, bool fromKeyboard) {
    return NearestListening(HitAt(point, fromKeyboard), fromKeyboard);
}

Vec2 CanvasQueries::ScreenCentre(const Object& object) {
    return object.GetInParents<Canvas>()->WorldToScreen(object.ToWorld({Rect::AreaOf(object).Centre(), 0}));
}

std::optional<Vec2> CanvasQueries::ToLocal(const Object& object, Vec2 point) {
    const Ref<Canvas> canvas = object.GetInParents<Canvas>();
    const Vec3 scale = glm::abs(object.WorldScale());
    // A scale this close to zero has no usable inverse, so the mapping is refused rather than
    // returning huge coordinates.
    if (!canvas || std::min(scale.x, scale.y) < smallestScale) {
        return std::nullopt;
    }
    return Vec2(object.ToLocal(canvas->ScreenToWorld(point)));
}

bool CanvasQueries::IsVisible(const Object& object) {
    const Ref<Canvas> canvas = object.GetInParents<Canvas>();
    // The canvas has to be checked before ScreenCentre, which dereferences it without a test.
    if (!canvas || !canvas->IsRunning() || !object.ActiveInScene() ||
        CanvasGroup::StateOf(object).alpha < faintestVisible) {
        return false;
    }
    const Vec2 centre = ScreenCentre(object);
    // Starts at the parent, so a mask on the object itself does not count against it here.
    for (Ref<Object> above = object.Parent(); above; above = above->Parent()) {
        if (MasksOut(*above, centre)) {
            return false;
        }
    }
    return ToLocal(object, centre) && Area{{}, Screen::Size()}.Contains(centre);
}

bool CanvasQueries::AcceptsPress(const Object& object) {
    if (!IsVisible(object)) {
        return false;
    }
    const Ref<Object> receiver = ReceiverAt(ScreenCentre(object));
    // The receiver may be an ancestor, as when a label lies in a button, or a descendant, as when
    // a panel holds one. Anything else means that another object lies on top.
    if (!receiver || !(object.IsWithin(*receiver) || receiver->IsWithin(object))) {
        return false;
    }
    // A receiver without a control is a plain listener and accepts the press. For a receiver
    // further up, the nearest control around the object must sit on that receiver; otherwise the
    // press would act on something else.
    const Ref<Control> control = receiver->IsWithin(object) ? receiver->Get<Control>() : object.GetInParents<Control>();
    return !control || (control->Owner() == receiver && control->AcceptsPresses());
}

std::vector<BoundEvent::Binding> CanvasQueries::BindingsOf(const Object& object) {
    std::vector<BoundEvent::Binding> bindings;
    for (const Ref<Control>& control : object.GetAll<Control>()) {
        for (const FieldInfo& field : control->Type()->fields) {
            // Fields of other types give null here, so a new event in a control is found as soon
            // as its type lists it.
            if (const BoundEvent* event = field.In<BoundEvent>(*control)) {
                bindings.insert(bindings.end(), event->Bindings().begin(), event->Bindings().end());
            }
        }
    }
    return bindings;
}

std::vector<Ref<Object>> CanvasQueries::DrawOrder() {
    std::vector<Ref<Object>> found;
    for (const Ref<Canvas>& canvas : Canvas::All()) {
        CollectActive(*canvas->Owner(), found);
    }
    return found;
}
