#pragma once

#include "engine/canvas/Control.h"
#include "engine/scene/BoundEvent.h"

class Rect;

/// Acts when it is pressed and released. Its face sinks while it is held.
class Button : public Control {
public:
    static void Describe(Schema<Button>& schema);

    /// What an accepted click does: it raises `onClick`.
    virtual void OnClick();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    BoundEvent onClick;

private:
    void SetHeld(bool value);

    Ref<Rect> face;
    float pressDepth = 4;
    std::string clickSound;
    bool held = false;
};
