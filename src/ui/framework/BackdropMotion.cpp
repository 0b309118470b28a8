/*
 * Keeps backdrops moving: a row of elements that pans, a texture that scrolls and an object that
 * spins. LoopingScroll works out its slots in OnEnable, and OnFrame then moves the owner and deals
 * the slots out to the children in their current order. The other two add a small change at each
 * step and keep no layout.
 */
#include "ui/framework/BackdropMotion.h"

#include <algorithm>
#include "engine/Engine.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Rect.h"

namespace {

void SetLocalX(Object& object, float x) {
    Vec3 position = object.LocalPosition();
    position.x = x;
    object.SetLocalPosition(position);
}

}  // namespace

void LoopingScroll::Describe(Schema<LoopingScroll>& schema) {
    schema.Field("children", &LoopingScroll::children)
        .Field("spacing", &LoopingScroll::spacing)
        .Field("panSpeed", &LoopingScroll::panSpeed);
}
REGISTER_TYPE(LoopingScroll);

void LoopingScroll::OnEnable() {
    childWidth = At(children, 0)->Size().x;
    // Three children 100 wide with a spacing of 10 give a total of 320, a left edge of -160 and
    // offsets of -110, 0 and 110. The total takes the first child's width for all, so the row is
    // centred only if the widths are equal.
    const float total = (childWidth + spacing) * static_cast<float>(children.size()) - spacing;
    float left = -total / 2;
    offsetsFromCenter.clear();
    for (const Ref<Rect> child : children) {
        offsetsFromCenter.push_back(left + child->Size().x / 2);
        left += child->Size().x + spacing;
    }
}

void LoopingScroll::OnFrame() {
    const float step = childWidth + spacing;
    float x = Owner()->LocalPosition().x + panSpeed * Time::Delta();
    // With a step of 110, an x of 112 becomes 2 and the last child moves to the front. The others
    // each move one slot to the right as the owner jumps back by the same distance, so they seem
    // to stay in place.
    if (x > step) {
        x -= step;
        std::rotate(children.rbegin(), children.rbegin() + 1, children.rend());
    } else if (x < -step) {
        x += step;
        std::rotate(children.begin(), children.begin() + 1, children.end());
    }
    SetLocalX(*Owner(), x);
    for (size_t i = 0; i < children.size(); ++i) {
        SetLocalX(*children[i]->Owner(), offsetsFromCenter[i]);
    }
}

void UIScrollingUV::Describe(Schema<UIScrollingUV>& schema) {
    schema.Field("targetImage", &UIScrollingUV::targetImage)
        .Field("autoScroll", &UIScrollingUV::autoScroll)
        .Field("scrollValue", &UIScrollingUV::scrollValue)
        .Field("scrollRate", &UIScrollingUV::scrollRate);
}
REGISTER_TYPE(UIScrollingUV);

void UIScrollingUV::OnCreate() {
    if (!targetImage) {
        Log::Warning("UIScroller has no target image");
        // Keeps OnFixedStep from using the missing image.
        SetEnabled(false);
    }
}

void UIScrollingUV::OnFixedStep() {
    if (autoScroll) {
        // A rate of 0.5 with a fixed step of 0.02 adds 0.01 each time. Without `autoScroll`, the
        // value from the data is added as it stands.
        scrollValue = scrollRate * Time::FixedStep();
    }
    targetImage->uvRect += Vec4(scrollValue, 0, 0);
}

void SpriteRotator::Describe(Schema<SpriteRotator>& schema) {
    schema.Field("rotateSpeed", &SpriteRotator::rotateSpeed)
        .Field("randomOffset", &SpriteRotator::randomOffset)
        .Field("space", &SpriteRotator::space);
}
REGISTER_TYPE(SpriteRotator);

void SpriteRotator::OnStart() {
    if (randomOffset) {
        // The draw is in seconds of turning, not degrees. At the default -360 a second, 10.25
        // turns the object by -3690 degrees, which looks like -90.
        Turn(Random::Float(0, 360));
    }
}

void SpriteRotator::OnFrame() {
    Turn(Time::Delta());
}

void SpriteRotator::Turn(float seconds) {
    if (space == Space::Self) {
        Owner()->Rotate(rotateSpeed * seconds);
    } else {
        // Multiplying the new turn on the left applies it about the world's axes. Normalizing
        // keeps rounding errors from building up over many frames.
        Owner()->SetRotation(glm::normalize(FromEuler(rotateSpeed * seconds) * Owner()->Rotation()));
    }
}
