#pragma once

#include "engine/canvas/Control.h"
#include "engine/scene/BoundEvent.h"

class Rect;

/// A bar that shows a value. Made interactable, it lets the player drag it.
class Slider final : public Control {
public:
    static void Describe(Schema<Slider>& schema);

    Slider() { interactable = false; }

    float GetValue() const { return value; }
    void SetValue(float newValue);  ///< Clamped to the range.
    float Share() const;            ///< 0 to 1.

    bool TakesPress(bool fromKeyboard) const override { return interactable && !fromKeyboard; }
    bool TakesDrags() const override { return interactable; }
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

    float minValue = 0, maxValue = 1;
    BoundEvent onChanged;  ///< Offers the new value.

private:
    void OnEnable() override { ShowValue(); }
    void OnFieldsChanged() override { ShowValue(); }
    void ShowValue();

    float value = 0;
    bool vertical = false;
    Ref<Rect> fill;    ///< Stretched over the value's share of its parent.
    Ref<Rect> handle;  ///< Anchored at that share of its parent.
};
