#pragma once

#include "engine/canvas/PointerListener.h"
#include "engine/canvas/Rect.h"

/// Lets the player drag, fling and wheel `content` inside `viewport`, its parent. It moves in real time.
class ScrollView final : public Component, public PointerListener {
public:
    static void Describe(Schema<ScrollView>& schema);

    /// (0, 1) shows the top left of the content, (1, 0) its bottom right.
    Vec2 NormalizedPosition();
    void SetNormalizedPosition(Vec2 position);
    void SetVerticalPosition(float position) { SetNormalizedPosition({NormalizedPosition().x, position}); }

    bool TakesDrags() const override { return true; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;
    void OnWheel(float notches) override;

    Ref<Rect> content, viewport;
    bool horizontal = false, vertical = true;

private:
    void OnDisable() override;
    void OnLateFrame() override;
    /// The values of the content's `at` that leave no gap at an edge.
    Area Range() const;
    Vec2 Axes() const { return {horizontal ? 1 : 0, vertical ? 1 : 0}; }
    Vec2 ToUnits(Vec2 pixels) const;

    Vec2 velocity;
    Vec2 grabbedAt, grabbedPointer, previousAt;
    bool dragging = false;
};
