#pragma once

#include "engine/canvas/PointerListener.h"
#include "engine/scene/Component.h"

/// A part of a screen in which no swipe starts.
class ForceNoSwipesArea final : public Component, public PointerListener {
public:
    static bool AnyEntered();

    bool areaEntered = false;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
};
