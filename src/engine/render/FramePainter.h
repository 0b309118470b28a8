#pragma once

#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/DrawQueue.h"
#include "engine/render/Framebuffer.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Shader.h"

/// Paints one whole frame: the render targets, the scene with smoothed edges, its post effect, then the overlays.
class FramePainter {
public:
    FramePainter();

    /// Leaves the picture's framebuffer bound. The scene is drawn at `sceneScale` of the size and stretched.
    void Paint(IVec2 size, float sceneScale, std::vector<const DrawList*> drawLists);
    Graphics::Counters Counters() const { return painter.counters; }

private:
    void PaintTargets();
    void PaintScene(IVec2 size, IVec2 sceneSize);
    void ApplyPostEffect(const Material& effect, IVec2 size);
    void PaintOverlays();

    void PaintCamera(const Camera& camera, IVec2 surfaceSize);
    void Illuminate(const Camera& camera, const View& view);
    void PaintList(const DrawList& list, const View& view);
    void Clip(const std::optional<Bounds>& clip, const View& view) const;
    const Material& MaterialFor(const DrawList::Brush& brush);

    std::vector<const Camera*> cameras;             ///< By depth.
    std::vector<const DrawList*> lists;             ///< By order.
    std::vector<Ref<RenderTarget>> targetsPainted;  ///< In buffers of their own, in the last frame.
    glm::ivec4 area;                                ///< The current camera's pixels: x, y, width, height.
    IVec2 smoothSize;      ///< Of the scene's smooth-edged buffers in this frame, with the targets drawn in them.
    bool lending = false;  ///< Whether targets may be drawn in them in this frame.

    Painter painter;
    DrawQueue queue;
    Painter::Stream listStream;
    Shader plainShader;
    Material brushMaterial;
    DrawList screenQuad;
    RenderTarget scene;
    Framebuffer picture{Framebuffer::Edges::Sharp};
};
