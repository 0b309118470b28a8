/*
 * Works out rectangles from their parents' and keeps them in step with the objects' positions.
 * Span gives the stretched part of the parent, Place turns it into a position, and FollowObject
 * goes the other way when something else has moved the object. The placed fields record the last
 * result, which is how such a move is noticed. Parents must be placed before their children.
 */
#include "engine/canvas/Rect.h"

#include "engine/canvas/Canvas.h"
#include "engine/scene/Schema.h"

void Read(const Value& value, Anchors& result) {
    // [0, 0, 1, 1] spans the whole parent. Any other value is read as a spot, and equal ends make
    // a point that does not stretch.
    if (value.IsList() && value.Items().size() == 4) {
        const Vec4 span = value.As<Vec4>();
        result = {{span.x, span.y}, {span.z, span.w}};
    } else {
        result.min = result.max = ReadSpot(value);
    }
}

void Read(const Value& value, Spot& result) {
    result = ReadSpot(value);
}

void Rect::Describe(Schema<Rect>& schema) {
    schema.Field("anchor", &Rect::anchor)
        .Field("pivot", &Rect::pivot)
        .Field("at", &Rect::at)
        .Field("size", &Rect::size)
        .Field("fill", &Rect::fill)
        .Field("fillX", &Rect::fillX)
        .Field("fillY", &Rect::fillY);
}
REGISTER_TYPE(Rect);

Area Rect::AreaOf(const Object& object) {
    // The canvas is asked before the rectangle, so an object with both has the canvas's size. It
    // is centred on the origin: 800 by 600 runs from (-400, -300) to (400, 300).
    if (const Canvas* canvas = object.TryGet<Canvas>()) {
        const Vec2 half = canvas->Size() * 0.5f;
        return {-half, half};
    }
    if (const Rect* rect = object.TryGet<Rect>()) {
        const Vec2 extent = rect->Span(rect->ParentArea()).Size() + rect->size;
        return {-extent * Vec2(rect->pivot), extent * (1.0f - Vec2(rect->pivot))};
    }
    return object.Parent() ? AreaOf(*object.Parent()) : Area{};
}

Area Rect::LocalArea() const {
    return AreaOf(*Owner());
}

void Rect::SetExtent(int axis, float extent) {
    // If the span is 300 wide and the extent is to be 200, size becomes -100.
    size[axis] = extent - Span(ParentArea()).Size()[axis];
}

Vec2 Rect::AnchoredPosition() {
    FollowObject(ParentArea());
    return at;
}

void Rect::SetAnchoredPosition(Vec2 position) {
    const Area parentArea = ParentArea();
    // Takes in any outside move first. Otherwise Place would find the object moved and overwrite
    // the new position with one derived from the old.
    FollowObject(parentArea);
    at = position;
    Place(parentArea);
}

Area Rect::Place(const Area& parentArea) {
    Object& object = *Owner();
    // A canvas or a root has no parent rectangle to hang from, so its position is left alone.
    if (object.TryGet<Canvas>() || !object.Parent()) {
        return LocalArea();
    }
    FollowObject(parentArea);
    const Area span = Span(parentArea);
    const Vec2 position = span.At(pivot) + at;
    if (position != placedAt) {
        object.SetLocalPosition({position, object.LocalPosition().z});
    }
    placedAt = position;
    placedSize = span.Size() + size;
    placedUnder = object.Parent();
    return {-placedSize * Vec2(pivot), placedSize * (1.0f - Vec2(pivot))};
}

void Rect::PlaceWithAncestors() {
    if (const Ref<Object> parent = Owner()->Parent()) {
        if (const Ref<Rect> above = parent->GetInParents<Rect>()) {
            above->PlaceWithAncestors();
        }
    }
    // The ancestors are done by now, so the parent's area is up to date.
    Place(ParentArea());
}

Area Rect::ParentArea() const {
    const Ref<Object> parent = Owner()->Parent();
    return parent ? AreaOf(*parent) : Area{};
}

Area Rect::Span(const Area& parentArea) const {
    // Fill takes the place of the anchors, and fillX or fillY then overrides its own axis.
    Area span = fill ? parentArea.Inset(*fill) : Area{parentArea.At(anchor.min), parentArea.At(anchor.max)};
    if (fillX) {
        span.min.x = parentArea.min.x + fillX->x;
        span.max.x = parentArea.max.x - fillX->y;
    }
    if (fillY) {
        // The order is top, then bottom, while y points up: (10, 20) in a parent from 0 to 100
        // gives 20 to 90.
        span.min.y = parentArea.min.y + fillY->y;
        span.max.y = parentArea.max.y - fillY->x;
    }
    return span;
}

void Rect::FollowObject(const Area& parentArea) {
    const Vec2 position = Owner()->LocalPosition();
    if (position == placedAt) {
        return;
    }
    const Area span = Span(parentArea);
    // The reverse of the sum in Place, so placing again leaves the object where it was put.
    at = position - span.At(pivot);
    placedAt = position;
    // Under a new parent the span may differ, so size takes up the difference and the rectangle
    // keeps its extent.
    if (placedUnder && placedUnder != Owner()->Parent()) {
        size = placedSize - span.Size();
        placedUnder = Owner()->Parent();
    }
}
