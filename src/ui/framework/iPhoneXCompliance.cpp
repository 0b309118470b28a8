/*
 * Insets a rectangle on tall screens and fits its canvas to the orientation. The tallness and the
 * current orientation are shared by all instances; the master refreshes the orientation, and each
 * instance lays itself out again when its own copy differs.
 */
#include "ui/framework/iPhoneXCompliance.h"

#include <algorithm>
#include "engine/Engine.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Rect.h"
#include "engine/platform/Screen.h"

void iPhoneXCompliance::Describe(Schema<iPhoneXCompliance>& schema) {
    schema.Field("isMaster", &iPhoneXCompliance::isMaster)
        .Field("orientationCanSwap", &iPhoneXCompliance::orientationCanSwap)
        .Field("footerPadding", &iPhoneXCompliance::footerPadding)
        .Field("eyebrowPadding", &iPhoneXCompliance::eyebrowPadding);
}
// Content tells components from other keys by their capital.
using IPhoneXCompliance = iPhoneXCompliance;
REGISTER_TYPE(IPhoneXCompliance);

void iPhoneXCompliance::OnCreate() {
    SetUIOffsets(Screen::Size());
}

void iPhoneXCompliance::OnLateFrame() {
    constexpr int framesBetweenChecks = 45;
    if (!orientationCanSwap || Time::Frame() % framesBetweenChecks != 0) {
        return;
    }
    if (isMaster) {
        isLandscape = Screen::Height() < Screen::Width();
    }
    if (isLandscape != localIsLandscape) {
        SetUIOffsets(Screen::Size());
    }
}

void iPhoneXCompliance::SetUIOffsets(IVec2 screen) {
    constexpr float tallRatio = 1.8f;
    if (!iPhoneX) {
        isLandscape = screen.x > screen.y;
        // Longer side over shorter, so the result is the same in either orientation: 2436 by 1125
        // gives 2.17 and is tall, 1920 by 1080 gives 1.78 and is not.
        iPhoneX = static_cast<float>(std::max(screen.x, screen.y)) / static_cast<float>(std::min(screen.x, screen.y)) >
                  tallRatio;
    }
    // Recorded before the early return, or a screen that is not tall would come back here at every
    // check after a turn.
    localIsLandscape = isLandscape;
    if (!*iPhoneX) {
        return;
    }

    const Vec2 longAxis = isLandscape ? Vec2(1, 0) : Vec2(0, 1);
    Rect& rect = *Get<Rect>();
    // With paddings of 80 and 50 the size is -130 and the offset -15 on the long axis, which
    // brings one end in by 80 and the other by 50.
    rect.size = longAxis * -(eyebrowPadding + footerPadding);
    rect.at = longAxis * (footerPadding - eyebrowPadding) / 2.0f;

    Canvas& canvas = *Owner()->GetInParents<Canvas>();
    canvas.match = isLandscape ? 1.0f : 0.0f;
    // Swapped only on a mismatch, so several instances under one canvas do not undo each other.
    if (isLandscape != (canvas.referenceSize.x > canvas.referenceSize.y)) {
        std::swap(canvas.referenceSize.x, canvas.referenceSize.y);
    }
}
