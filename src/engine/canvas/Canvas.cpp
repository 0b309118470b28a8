/*
 * Keeps the list of enabled canvases, places their trees and converts between world and screen
 * positions. Each frame `LayOutAll` first makes a canvas's camera frame it, then places the tree
 * from the root down. `All` hands out the same list, sorted, and the painter follows its order.
 */
#include "engine/canvas/Canvas.h"

#include "engine/canvas/CanvasPainter.h"
#include "engine/canvas/LayoutGroup.h"
#include "engine/canvas/Rect.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Schema.h"

namespace {

std::vector<Ref<Canvas>> runningCanvases;

// Parents come first, because each rectangle is placed in the area its parent got; an object
// without one passes the area on unchanged. `measured` is true for a rectangle directly under an
// enabled layout group, which then skips measuring.
void PlaceTree(Object& object, Area area, bool measured) {
    if (!measured) {
        LayoutGroup::Measure(object);
    }
    Rect* rect = object.TryGet<Rect>();
    if (rect) {
        area = rect->Place(area);
    }
    const LayoutGroup* group = object.TryGet<LayoutGroup>();
    for (Object* child : object.ChildView()) {
        if (child->Active()) {
            PlaceTree(*child, area, group && group->Enabled() && child->TryGet<Rect>());
        }
    }
}

/// Overlays are above everything that a camera shows.
std::tuple<bool, float, int> Height(const Canvas& canvas) {
    // Compared from left to right, so an overlay with `sortOrder` -5 is still above a camera's
    // canvas with 100.
    return {!canvas.camera, canvas.camera ? canvas.camera->depth : 0, canvas.sortOrder};
}

}  // namespace

void Canvas::Describe(Schema<Canvas>& schema) {
    schema.Field("referenceSize", &Canvas::referenceSize)
        .Field("match", &Canvas::match)
        .Field("sortOrder", &Canvas::sortOrder)
        .Field("camera", &Canvas::camera);
}
REGISTER_TYPE(Canvas);

const std::vector<Ref<Canvas>>& Canvas::All() {
    const auto lower = [](Ref<Canvas> a, Ref<Canvas> b) { return Height(*a) < Height(*b); };
    // The sort is stable, so canvases of equal height stay in the order they had in the list.
    if (!std::is_sorted(runningCanvases.begin(), runningCanvases.end(), lower)) {
        std::stable_sort(runningCanvases.begin(), runningCanvases.end(), lower);
    }
    return runningCanvases;
}

void Canvas::LayOutAll() {
    for (const Ref<Canvas>& canvas : runningCanvases) {
        canvas->FrameCamera();
        PlaceTree(*canvas->Owner(), Rect::AreaOf(*canvas->Owner()), false);
    }
}

void Canvas::LayOut(Object& object) {
    const Ref<Object> parent = object.Parent();
    if (const Ref<Rect> above = parent ? parent->GetInParents<Rect>() : nullptr) {
        above->PlaceWithAncestors();
    }
    PlaceTree(object, Rect::AreaOf(parent ? *parent : object), false);
}

float Canvas::PixelsPerUnit() const {
    const Vec2 ratio = Vec2(Screen::Size()) / referenceSize;
    // On a screen of 1080 x 1440 the ratios are 2 and 1.5. Unset, the smaller one makes the canvas
    // 720 x 960; a `match` of 0 takes 2 and makes it 540 x 720.
    return match ? std::pow(ratio.x, 1 - *match) * std::pow(ratio.y, *match) : std::min(ratio.x, ratio.y);
}

Vec2 Canvas::Size() const {
    return Vec2(Screen::Size()) / PixelsPerUnit();
}

Vec2 Canvas::WorldToScreen(Vec3 point) const {
    return Vec2(Owner()->ToLocal(point)) * PixelsPerUnit() + Vec2(Screen::Size()) * 0.5f;
}

Vec3 Canvas::ScreenToWorld(Vec2 pixels) const {
    return Owner()->ToWorld({(pixels - Vec2(Screen::Size()) * 0.5f) / PixelsPerUnit(), 0});
}

void Canvas::OnEnable() {
    CanvasPainter::Install();
    runningCanvases.push_back(this);
    // So that positions are right in the start callbacks of what is on it.
    PlaceTree(*Owner(), Rect::AreaOf(*Owner()), false);
}

void Canvas::OnDisable() {
    std::erase(runningCanvases, Ref(this));
}

void Canvas::FrameCamera() const {
    if (!camera) {
        return;
    }
    const float halfHeight = Size().y * 0.5f;
    // From here the field of view spans just the canvas's height: 960 units at 90 degrees give
    // 480, with clip planes at 48 and 1920. The orthographic size is set as well, so either
    // projection fits.
    const float distance = halfHeight / std::tan(glm::radians(camera->fieldOfView * 0.5f));
    camera->orthographicSize = halfHeight;
    camera->nearClip = distance * 0.1f;
    camera->farClip = distance * 4;
    camera->Owner()->SetPosition(Owner()->ToWorld({0, 0, -distance}));
    camera->Owner()->SetRotation(Owner()->Rotation());
}
