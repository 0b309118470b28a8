#pragma once

#include "engine/canvas/Area.h"
#include "engine/scene/Component.h"

class Camera;

/// The root of a tree of screens. Its rectangle is the whole screen, centred on its object, and one world unit is one
/// canvas unit at any resolution. Later siblings are drawn over, and pressed before, earlier ones.
class Canvas final : public Component {
public:
    static void Describe(Schema<Canvas>& schema);

    /// The running canvases, lowest first.
    static const std::vector<Ref<Canvas>>& All();
    /// Places everything on every canvas. The game loop calls it once a frame, before drawing.
    static void LayOutAll();
    /// Places `object` and all below it now, for code that cannot wait for the end of the frame.
    static void LayOut(Object& object);

    float PixelsPerUnit() const;
    Vec2 Size() const;
    Vec2 WorldToScreen(Vec3 point) const;
    Vec3 ScreenToWorld(Vec2 pixels) const;

    Vec2 referenceSize{540, 960};
    /// 0 keeps the reference width, 1 the reference height. Unset, the canvas is never smaller than either.
    std::optional<float> match;
    int sortOrder = 0;
    /// Unset, the canvas covers everything. Otherwise it is drawn over this camera's picture and under later cameras';
    /// the camera is kept framing it, so models and particles can stand among the screens.
    Ref<Camera> camera;

private:
    void OnEnable() override;
    void OnDisable() override;
    void FrameCamera() const;
};
