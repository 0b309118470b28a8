#pragma once

#include "engine/scene/Component.h"

class Camera;

/// Publishes the camera of the canvas.
class UICam final : public Component {
public:
    static inline Ref<Camera> instance;

private:
    void OnCreate() override;
};
