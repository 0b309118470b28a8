#pragma once

#include <optional>

#include "engine/canvas/Area.h"
#include "engine/scene/Component.h"

/// The part of the parent's rectangle that a rectangle hangs from, in shares of it: a point, or a span that it
/// stretches with. Authored as a spot (see `ReadSpot`) or as [left, bottom, right, top].
struct Anchors {
    Vec2 min{0.5f}, max{0.5f};
};

/// A spot of a rectangle, authored as `ReadSpot` describes.
struct Spot : Vec2 {
    Spot(Vec2 share = Vec2(0.5f)) : Vec2(share) {}
};

void Read(const Value& value, Anchors& result);
void Read(const Value& value, Spot& result);

/// Gives an object a rectangle on a canvas, in canvas units, and places the object at its pivot. An object without one
/// shares its parent's. Moving or reparenting the object itself also works: `at` follows.
class Rect final : public Component {
public:
    static void Describe(Schema<Rect>& schema);

    /// The rectangle that `object` has or shares, in its own space.
    static Area AreaOf(const Object& object);

    Area LocalArea() const;
    Vec2 Size() const { return LocalArea().Size(); }
    /// Sets `size` so that the rectangle has this extent along x (0) or y (1), whatever it stretches with.
    void SetExtent(int axis, float extent);

    /// The point of the parent's space that `at` is measured from.
    Vec2 Origin() const { return Span(ParentArea()).At(pivot); }
    /// `at`, and a change to it, that agree with the object's position at once and not only after the next layout.
    Vec2 AnchoredPosition();
    void SetAnchoredPosition(Vec2 position);

    /// Moves the object to where the fields say, and returns the rectangle in its own space.
    Area Place(const Area& parentArea);
    /// The same, now, for this object and all above it.
    void PlaceWithAncestors();

    Anchors anchor;
    Spot pivot;
    Vec2 at;    ///< From the anchor to the pivot.
    Vec2 size;  ///< Along a stretched axis it is added to the stretched size.
    /// Stretches with the parent, less these margins: along both axes, or one (start and end are left and right, or
    /// top and bottom).
    std::optional<Insets> fill;
    std::optional<Vec2> fillX, fillY;

private:
    Area ParentArea() const;
    Area Span(const Area& parentArea) const;
    void FollowObject(const Area& parentArea);

    Vec2 placedAt;
    Vec2 placedSize;
    Ref<Object> placedUnder;
};
