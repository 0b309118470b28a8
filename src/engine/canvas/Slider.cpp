/*
 * Turns a drag into a value, and a value into the anchors of two rects. A drag is mapped from the
 * track's local space to the range and handed to SetValue, which clamps, updates the rects and
 * then raises the event. Enabling the slider or changing its fields only updates the rects.
 */
#include "engine/canvas/Slider.h"

#include "engine/canvas/CanvasQueries.h"
#include "engine/canvas/Rect.h"
#include "engine/scene/Schema.h"

void Slider::Describe(Schema<Slider>& schema) {
    schema.Base<Control>()
        .Field("value", &Slider::value)
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("vertical", &Slider::vertical)
        .Field("fill", &Slider::fill)
        .Field("handle", &Slider::handle)
        .Field("onChanged", &Slider::onChanged)
        .Method("SetValue", &Slider::SetValue);
}
REGISTER_TYPE(Slider);

void Slider::SetValue(float newValue) {
    const float previous = value;
    // NaN is unequal even to itself, so storing it would make the check below pass every time.
    value = std::isnan(newValue) ? minValue : Clamp(newValue, minValue, maxValue);
    ShowValue();
    if (value != previous) {
        onChanged.Raise(value);
    }
}

float Slider::Share() const {
    return InverseLerp(minValue, maxValue, value);
}

void Slider::OnDrag(const PointerEvent& event) {
    const Ref<Rect> moving = handle ? handle : fill;
    // The track is the parent of the part that moves, or the slider's own object when neither part
    // is set.
    const Object& track = *(moving ? moving->Owner()->Parent() : Owner());
    const std::optional<Vec2> point = CanvasQueries::ToLocal(track, event.position);
    if (point && AcceptsPresses()) {
        const Area area = Rect::AreaOf(track);
        const int axis = vertical ? 1 : 0;
        // On a track from -50 to 50 with a range of 0 to 10, a pointer at 25 has a share of 0.75
        // and gives 7.5.
        SetValue(Lerp(minValue, maxValue, InverseLerp(area.min[axis], area.max[axis], (*point)[axis])));
    }
}

void Slider::ShowValue() {
    const int axis = vertical ? 1 : 0;
    if (fill) {
        fill->anchor = {Vec2(0), Vec2(1)};
        fill->anchor.max[axis] = Share();
    }
    if (handle) {
        handle->anchor.min[axis] = handle->anchor.max[axis] = Share();
    }
}
