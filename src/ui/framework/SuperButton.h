/*
 * Declares a button whose press is animated and whose press lock is shared by all instances
 * through static members. The described fields tune the look and timing; the private optionals and
 * the handle track a press under way.
 */
#pragma once

#include "engine/canvas/Button.h"
#include "engine/core/Curve.h"
#include "engine/core/NamedEnum.h"

#include <optional>
#include <string>
#include <vector>

class CanvasGroup;
class Rect;

/// A button that plays a short press before it acts, and meanwhile locks all the others against double taps.
class SuperButton final : public Button {
public:
    NESTED_ENUM(AnimationTypes, None, Scale, MoveUpDown, MoveLeftRight);
    NESTED_ENUM(DisableTypes, None, CanvasGroupAlpha, HierarchySwap);
    NESTED_ENUM(UpdateMethod, Normal, UnscaledTime);

    static inline float cooldownEndTime = 0.0f;  ///< Real time until which every button ignores presses.
    // Blocks presses for as long as it is true; unlike the cooldown it never runs out by itself.
    static inline bool supressInputs = false;

    static void Describe(Schema<SuperButton>& schema);

    static bool PressesAreLocked();

    SuperButton();

    void OnClick() override;
    void SetInteractable(bool value) override;
    // Changes only the look; `interactable` stays as it is.
    void RefreshInteractable(bool usable);

    UpdateMethod updateMethod = UpdateMethod::Normal;
    Ref<Rect> transformToAnimate;
    BoundEvent onAnimStart;
    BoundEvent onAnimFinish;
    float lockCooldownAfterAnim = 0.3f;  ///< Real seconds.

private:
    void OnEnable() override;
    void OnDisable() override;

    Sequence Animate();
    void ShowPress(float progress);
    void StopAnimation();
    void OnAnimComplete();

    AnimationTypes animationType = AnimationTypes::Scale;
    Curve animCurveScale;
    Curve animCurveMove;
    // Seconds, on the clock that updateMethod picks.
    float animDuration = 0.2f;
    float moveDistance = 10.0f;
    Ref<CanvasGroup> highlightCanvasGroup;
    Curve animCurveHighlight;
    DisableTypes disableType = DisableTypes::CanvasGroupAlpha;
    Ref<CanvasGroup> disableCanvasGroup;
    float disableCanvasGroupAlpha = 0.5f;
    std::vector<Ref<Object>> enableWhenInteractable;
    std::vector<Ref<Object>> enableWhenNotInteractable;
    std::string audioOnAnimStart = "UI_In";
    bool lockOtherButtonsDuringAnim = true;

    // Rest pose of the press under way: the Scale type fills origScale, the move types
    // origAnchoredPos, never both. StopAnimation needs them to undo a half-played press.
    std::optional<Vec3> origScale;
    std::optional<Vec2> origAnchoredPos;
    SequenceHandle animation;
};
