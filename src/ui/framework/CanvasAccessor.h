#pragma once

#include "engine/scene/Component.h"

class Rect;

/// Publishes the rectangle of the root canvas.
class CanvasAccessor final : public Component {
public:
    static inline Ref<Rect> instance;

private:
    void OnCreate() override;
};
