/*
 * Animates the scale or position of a chosen object when OnClick is called. OnClick raises the
 * start event and launches a sequence that follows the curve frame by frame and raises the
 * completion event at its end. Disabling the component stops the sequence, so a run cut short
 * never reports completion.
 */
#include "ui/framework/ButtonAnimation.h"

#include "engine/Engine.h"

void ButtonAnimation::Describe(Schema<ButtonAnimation>& schema) {
    schema.Field("transformToAnimate", &ButtonAnimation::transformToAnimate)
        .Field("animationType", &ButtonAnimation::animationType)
        .Field("animCurve", &ButtonAnimation::animCurve)
        .Field("animDuration", &ButtonAnimation::animDuration)
        .Field("moveDistance", &ButtonAnimation::moveDistance)
        .Field("onAnimStart", &ButtonAnimation::onAnimStart)
        .Field("onAnimComplete", &ButtonAnimation::onAnimComplete)
        .Method("OnClick", &ButtonAnimation::OnClick);
}
REGISTER_TYPE(ButtonAnimation);

void ButtonAnimation::OnClick() {
    onAnimStart.Raise();
    Start(Animate());
}

void ButtonAnimation::OnDisable() {
    StopAllSequences();
}

Sequence ButtonAnimation::Animate() {
    const Vec3 scale = transformToAnimate->LocalScale();
    const Vec3 position = transformToAnimate->LocalPosition();
    const Vec3 travel = moveDistance * (animationType == AnimationTypes::MoveUpDown ? Axis::up : Axis::right);
    for (float progress = 0; progress < 1;) {
        // Advanced before the curve is read, so the first frame already moves and the last one
        // reads the curve at 1 or slightly beyond. With a duration of 0.2 and frames of 0.05, that
        // makes four steps.
        progress += Time::Delta() / animDuration;
        if (animationType == AnimationTypes::Scale) {
            transformToAnimate->SetLocalScale(scale * animCurve.Evaluate(progress));
        } else {
            transformToAnimate->SetLocalPosition(position + travel * animCurve.Evaluate(progress));
        }
        co_await NextFrame();
    }
    onAnimComplete.Raise();
}
