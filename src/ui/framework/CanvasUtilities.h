#pragma once

#include <vector>

#include "engine/canvas/MeshGraphic.h"
#include "engine/scene/Component.h"

class CanvasGroup;

/// Lets its canvas group take presses whatever the groups around it say, while it still fades with them.
class IgnoreParentGroupExceptAlpha final : public Component {
public:
    static void Describe(Schema<IgnoreParentGroupExceptAlpha>& schema);

private:
    void OnCreate() override;
    void OnLateFrame() override;

    bool isAnimated = false;  ///< A clip writes its own alpha each frame.

    Ref<CanvasGroup> cg;
    std::vector<Ref<CanvasGroup>> parentCGs;
};

/// Shows its own triangles on a mesh graphic for as long as it is enabled.
class CanvasMesh final : public Component {
public:
    static void Describe(Schema<CanvasMesh>& schema);

    std::vector<Vec2> CustomMesh;  ///< Three corners a triangle.

private:
    void OnFrame() override;
    void OnDisable() override;

    Ref<MeshGraphic> canvasRenderer;
};
