#pragma once

#include <array>

#include "engine/core/Registry.h"
#include "engine/scene/Component.h"

class Atmosphere;
class Material;
class RenderTarget;

NAMED_ENUM(ClearMode, Colour, Depth, Nothing);
NAMED_ENUM(DepthTextureMode, None, Depth, DepthNormals);

/// Draws what its object looks at. Screen points are pixels and viewport points run from 0 to 1, both from the bottom
/// left; their z is the distance in front of the camera. The conversions ignore the world's bend.
class Camera final : public Component {
public:
    static void Describe(Schema<Camera>& schema);

    /// The running camera whose object is tagged "MainCamera" and that was enabled last.
    static Ref<Camera> Main();
    static const Registry<Camera>& Running() { return running; }

    Vec2 PixelSize() const;
    float Aspect() const;
    /// Sets the field of view to that of this lens, in millimetres, on 24 mm high film.
    void SetFocalLength(float millimetres);

    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;

    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;
    Ray ScreenToRay(Vec2 point) const;

    float fieldOfView = 60;  ///< Vertical, in degrees.
    bool orthographic = false;
    float orthographicSize = 5;  ///< Half the view's height.
    float nearClip = 0.3f;
    float farClip = 1000;
    float depth = 0;  ///< Lower is drawn first.
    ClearMode clear = ClearMode::Colour;
    Color background = Color::Black();
    LayerMask layers = LayerMask::All();
    std::array<float, layerCount> layerCullDistances{};  ///< 0 leaves a layer to the far clip.
    Vec4 viewport{0, 0, 1, 1};                           ///< x, y, width, height.
    Ref<RenderTarget> target;                            ///< Absent for the screen.
    /// The screen's picture, before any overlay, is drawn through this material, as its main texture.
    Ref<Material> postEffect;
    /// Its own light and fog, in place of the scene's.
    Ref<Atmosphere> atmosphere;
    /// For interfaces: drawn after every other camera, straight onto the screen at its full resolution, and unbent.
    bool overlay = false;
    /// Recorded only: none of our shaders reads a depth texture, so none is made.
    DepthTextureMode depthTextureMode = DepthTextureMode::None;

private:
    void OnEnable() override { running.Add(this); }
    void OnDisable() override { running.Remove(this); }
    Vec2 TargetSize() const;
    Vec2 HalfExtentAt(float distance) const;

    static inline Registry<Camera> running;
};
