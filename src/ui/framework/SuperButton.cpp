/*
 * Runs a button press as an animation with an event at each end. OnClick checks the shared locks,
 * raises onAnimStart and starts Animate, which saves the rest pose, lets ShowPress draw every
 * frame and ends in OnAnimComplete. StopAnimation can cut this short and puts the saved pose back.
 * The lock is static, so one button's press holds off the others.
 */
#include "ui/framework/SuperButton.h"

#include "engine/Engine.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Rect.h"

void SuperButton::Describe(Schema<SuperButton>& schema) {
    schema.Base<Button>()
        .Field("updateMethod", &SuperButton::updateMethod)
        .Field("transformToAnimate", &SuperButton::transformToAnimate)
        .Field("animationType", &SuperButton::animationType)
        .Field("animCurveScale", &SuperButton::animCurveScale)
        .Field("animCurveMove", &SuperButton::animCurveMove)
        .Field("animDuration", &SuperButton::animDuration)
        .Field("moveDistance", &SuperButton::moveDistance)
        .Field("highlightCanvasGroup", &SuperButton::highlightCanvasGroup)
        .Field("animCurveHighlight", &SuperButton::animCurveHighlight)
        .Field("disableType", &SuperButton::disableType)
        .Field("disableCanvasGroup", &SuperButton::disableCanvasGroup)
        .Field("disableCanvasGroupAlpha", &SuperButton::disableCanvasGroupAlpha)
        .Field("enableWhenInteractable", &SuperButton::enableWhenInteractable)
        .Field("enableWhenNotInteractable", &SuperButton::enableWhenNotInteractable)
        .SoundField("audioOnAnimStart", &SuperButton::audioOnAnimStart)
        .Field("onAnimStart", &SuperButton::onAnimStart)
        .Field("onAnimFinish", &SuperButton::onAnimFinish)
        .Field("lockOtherButtonsDuringAnim", &SuperButton::lockOtherButtonsDuringAnim)
        .Field("lockCooldownAfterAnim", &SuperButton::lockCooldownAfterAnim);
}
REGISTER_TYPE(SuperButton);

// Scale and move peak a tenth of the way in and end at 1 and 0, the rest pose, so a finished press
// leaves the transform where it began.
SuperButton::SuperButton()
    : animCurveScale{{{0, 1, 1, 1}, {0.1f, 1.2f}, {1, 1, -0.5f, -0.5f}}},
      animCurveMove{{{0, 0, 1, 1}, {0.1f, 1}, {1, 0, -0.5f, -0.5f}}},
      animCurveHighlight{{{0, 1}, {0.5f, 0, -0.5f, 0}, {1, 0}}} {}

void SuperButton::OnEnable() {
    RefreshInteractable(interactable);
}

void SuperButton::OnDisable() {
    StopAnimation();
}

void SuperButton::SetInteractable(bool value) {
    Button::SetInteractable(value);
    RefreshInteractable(value);
}

void SuperButton::RefreshInteractable(bool usable) {
    if (disableType == DisableTypes::CanvasGroupAlpha && disableCanvasGroup) {
        disableCanvasGroup->alpha = usable ? 1 : disableCanvasGroupAlpha;
    } else if (disableType == DisableTypes::HierarchySwap) {
        for (const Ref<Object> object : enableWhenInteractable) {
            object->SetActive(usable);
        }
        for (const Ref<Object> object : enableWhenNotInteractable) {
            object->SetActive(!usable);
        }
    }
}

bool SuperButton::PressesAreLocked() {
    return supressInputs || Time::RealNow() < cooldownEndTime;
}

void SuperButton::OnClick() {
    constexpr float lockMargin = 0.02f;
    if (!interactable || PressesAreLocked()) {
        return;
    }
    onAnimStart.Raise();
    Audio::Play(audioOnAnimStart);
    if (lockOtherButtonsDuringAnim) {
        // With the default 0.2 s the lock lasts 0.22 s, unless OnAnimComplete replaces it first.
        // Being an end time, it runs out by itself if the press is interrupted.
        cooldownEndTime = Time::RealNow() + animDuration + lockMargin;
    }
    // An onAnimStart handler may have switched this button off; then no animation starts and
    // onAnimFinish is not raised.
    if (!Owner()->ActiveInScene()) {
        return;
    }
    if (animationType == AnimationTypes::None) {
        OnAnimComplete();
    } else {
        // Puts back the rest pose before Animate records it. Caught at its 1.2 peak, the button
        // would otherwise take that as rest and swell to 1.44 times.
        StopAnimation();
        animation = Start(Animate());
    }
}

Sequence SuperButton::Animate() {
    if (!transformToAnimate) {
        transformToAnimate = Get<Rect>();
    }
    if (animationType == AnimationTypes::Scale) {
        origScale = transformToAnimate->Owner()->LocalScale();
    } else {
        origAnchoredPos = transformToAnimate->AnchoredPosition();
    }
    // Progress is advanced before drawing: 0.05 s frames over 0.2 s draw 0.25, 0.5, 0.75 and 1,
    // and a longer frame can overshoot 1.
    for (float progress = 0; progress < 1;) {
        progress += (updateMethod == UpdateMethod::Normal ? Time::Delta() : Time::RealDelta()) / animDuration;
        ShowPress(progress);
        co_await NextFrame();
    }
    // Cleared before onAnimFinish, so a handler that disables the button does not make
    // StopAnimation write a pose again.
    origScale.reset();
    origAnchoredPos.reset();
    OnAnimComplete();
}

void SuperButton::ShowPress(float progress) {
    if (origScale) {
        transformToAnimate->Owner()->SetLocalScale(*origScale * animCurveScale.Evaluate(progress));
    } else if (origAnchoredPos) {
        // With the defaults, MoveUpDown is 10 units up at progress 0.1, where the curve reads 1.
        const Vec2 direction = animationType == AnimationTypes::MoveUpDown ? Vec2(0, 1) : Vec2(1, 0);
        transformToAnimate->SetAnchoredPosition(*origAnchoredPos +
                                                direction * moveDistance * animCurveMove.Evaluate(progress));
    }
    if (highlightCanvasGroup) {
        highlightCanvasGroup->alpha = animCurveHighlight.Evaluate(progress);
    }
}

void SuperButton::StopAnimation() {
    animation.Stop();
    if (!origScale && !origAnchoredPos) {
        return;
    }
    if (origScale) {
        transformToAnimate->Owner()->SetLocalScale(*std::exchange(origScale, {}));
    } else {
        transformToAnimate->SetAnchoredPosition(*std::exchange(origAnchoredPos, {}));
    }
    if (highlightCanvasGroup) {
        highlightCanvasGroup->alpha = animCurveHighlight.Evaluate(animCurveHighlight.EndTime());
    }
}

void SuperButton::OnAnimComplete() {
    // Applies even with lockOtherButtonsDuringAnim off, and replaces the end time set in OnClick
    // rather than adding to it.
    cooldownEndTime = Time::RealNow() + lockCooldownAfterAnim;
    onAnimFinish.Raise();
}
