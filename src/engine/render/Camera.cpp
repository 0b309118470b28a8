/*
 * Converts between the world, the viewport (0 to 1 across the camera's picture) and pixels of the
 * target or screen, and builds the matrices for drawing. HalfExtentAt underlies the conversions in
 * both directions, and the sizes come from the viewport's share of the target. The z of a
 * converted point is its depth along the camera's own z axis, not the straight distance.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/Screen.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/Schema.h"

void Camera::Describe(Schema<Camera>& schema) {
    schema.Field("fieldOfView", &Camera::fieldOfView)
        .Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("nearClip", &Camera::nearClip)
        .Field("farClip", &Camera::farClip)
        .Field("depth", &Camera::depth)
        .Field("clear", &Camera::clear)
        .Field("background", &Camera::background)
        .Field("layers", &Camera::layers)
        .Field("layerCullDistances", &Camera::layerCullDistances)
        .Field("viewport", &Camera::viewport)
        .Field("target", &Camera::target)
        .Field("postEffect", &Camera::postEffect)
        .Field("atmosphere", &Camera::atmosphere)
        .Field("overlay", &Camera::overlay);
}
REGISTER_TYPE(Camera);

// With several tagged cameras the last in `running` wins; with none the result is empty.
Ref<Camera> Camera::Main() {
    Ref<Camera> newest;
    for (const Ref<Camera> camera : running) {
        if (camera && camera->Owner()->tag == "MainCamera") {
            newest = camera;
        }
    }
    return newest;
}

Vec2 Camera::TargetSize() const {
    return target ? target->Size() : Screen::Size();
}

Vec2 Camera::PixelSize() const {
    return TargetSize() * Vec2(viewport.z, viewport.w);
}

float Camera::Aspect() const {
    // At least one pixel each way, so an empty viewport gives 1 and not a division by zero.
    const Vec2 size = glm::max(PixelSize(), 1.0f);
    return size.x / size.y;
}

void Camera::SetFocalLength(float millimetres) {
    constexpr float filmHeight = 24;
    // The angle is vertical: 50 mm gives 2 * atan(12 / 50), about 27 degrees.
    fieldOfView = glm::degrees(2 * std::atan2(filmHeight / 2, millimetres));
}

Vec2 Camera::HalfExtentAt(float distance) const {
    // At 60 degrees and distance 10 the half height is about 5.77. An orthographic camera ignores
    // the distance.
    const float halfHeight = orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2);
    return {halfHeight * Aspect(), halfHeight};
}

Mat4 Camera::ViewMatrix() const {
    // The inverse of the owner's placement, without scale; the conjugate undoes only a unit
    // rotation.
    return glm::translate(glm::mat4_cast(glm::conjugate(Owner()->Rotation())), -Owner()->Position());
}

Mat4 Camera::ProjectionMatrix() const {
    if (orthographic) {
        const Vec2 half = HalfExtentAt(0);
        return glm::ortho(-half.x, half.x, -half.y, half.y, nearClip, farClip);
    }
    return glm::perspective(glm::radians(fieldOfView), Aspect(), nearClip, farClip);
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec3 local = glm::conjugate(Owner()->Rotation()) * (point - Owner()->Position());
    const Vec2 half = HalfExtentAt(local.z);
    // At depth 0 a perspective view has no extent, and the centre is returned. Behind the camera
    // the extent is negative and mirrors the point, so callers should check z.
    const Vec2 offCentre = half.x == 0 ? Vec2() : Vec2(local) / half;
    return {offCentre * 0.5f + 0.5f, local.z};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec3 inViewport = WorldToViewport(point);
    // With viewport (0.5, 0, 0.5, 1) on 540 by 960, the centre lands on (405, 480).
    return {Vec2(viewport) * TargetSize() + Vec2(inViewport) * PixelSize(), inViewport.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    const Vec3 local((Vec2(point) * 2.0f - 1.0f) * HalfExtentAt(point.z), point.z);
    return Owner()->Position() + Owner()->Rotation() * local;
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    return ViewportToWorld({(Vec2(point) - Vec2(viewport) * TargetSize()) / glm::max(PixelSize(), 1.0f), point.z});
}

Ray Camera::ScreenToRay(Vec2 point) const {
    const Vec3 origin = ScreenToWorld({point, nearClip});
    // The same pixel one unit deeper gives the direction: it fans out in perspective and stays
    // parallel in an orthographic view.
    return {origin, Normalised(ScreenToWorld({point, nearClip + 1}) - origin)};
}
