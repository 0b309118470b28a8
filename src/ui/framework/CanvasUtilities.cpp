/*
 * One component multiplies the alphas of the groups above into a group that ignores its parents,
 * and the other copies a list of corners to a mesh graphic every frame.
 */
#include "ui/framework/CanvasUtilities.h"

#include "engine/Engine.h"
#include "engine/canvas/CanvasGroup.h"

void IgnoreParentGroupExceptAlpha::Describe(Schema<IgnoreParentGroupExceptAlpha>& schema) {
    schema.Field("isAnimated", &IgnoreParentGroupExceptAlpha::isAnimated);
}
REGISTER_TYPE(IgnoreParentGroupExceptAlpha);

void IgnoreParentGroupExceptAlpha::OnCreate() {
    cg = Get<CanvasGroup>();
    cg->ignoreParents = true;
    // Collected once, so groups added above later, or a new parent, are not noticed.
    for (Ref<Object> above = Owner()->Parent(); above; above = above->Parent()) {
        if (const Ref<CanvasGroup> group = above->Get<CanvasGroup>()) {
            parentCGs.push_back(group);
        }
    }
}

void IgnoreParentGroupExceptAlpha::OnLateFrame() {
    // Starts from 1 because `cg` still holds last frame's product, which would otherwise shrink
    // each frame. An animated 0.8 under two groups at 0.5 gives 0.2.
    float alpha = isAnimated ? cg->alpha : 1;
    for (const Ref<CanvasGroup> group : parentCGs) {
        alpha *= group->alpha;
    }
    cg->alpha = alpha;
}

void CanvasMesh::Describe(Schema<CanvasMesh>& schema) {
    schema.Field("canvasRenderer", &CanvasMesh::canvasRenderer).Field("CustomMesh", &CanvasMesh::CustomMesh);
}
REGISTER_TYPE(CanvasMesh);

void CanvasMesh::OnFrame() {
    if (CustomMesh.empty()) {
        return;
    }
    // Without clearing, the corners would pile up frame after frame.
    canvasRenderer->corners.clear();
    for (const Vec2& corner : CustomMesh) {
        canvasRenderer->corners.push_back({corner, Color::White()});
    }
}

void CanvasMesh::OnDisable() {
    canvasRenderer->corners.clear();
}
