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
    /// How many triangles it gives the device before telling it to start on them; 0 leaves that to the device.
    void HandOverEvery(int triangles) { painter.handOverEvery = triangles; }

private:
    /// What a frame draws where, decided before any of it is drawn.
    struct Plan {
        IVec2 sceneSize;
        /// Of the scene's smooth-edged buffers, grown to take in the targets drawn in them; none when none are drawn.
        IVec2 smoothSize;
        bool filtered = false;  ///< Whether their edges are smoothed by the filter rather than by samples.
        struct Target {
            const Camera* camera;
            bool borrows;  ///< Drawn in the scene's smooth buffers, not in buffers of its own.
        };
        std::vector<Target> targets;  ///< In the order drawn.
    };

    /// What a camera drew, before its edges are smoothed.
    class Unfiltered final : public Texture {
    public:
        void Bind() const override;
        Framebuffer* drawn = nullptr;
    };

    Plan PlanFrame(IVec2 sceneSize) const;
    void PaintTargets(const Plan& plan);
    void PaintScene(const Plan& plan, IVec2 size);
    /// Into `target` at `size`, from as much of them at the bottom left.
    void Smooth(Framebuffer& drawn, Framebuffer& target, IVec2 size, bool filtered);
    /// Covers `target` with `source` through `effect`.
    void PaintOver(Framebuffer& target, IVec2 size, const Material& effect, Texture& source);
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

    Painter painter;
    DrawQueue queue;
    Painter::Stream listStream;
    Shader plainShader;
    Shader edgeFilterShader;
    Material brushMaterial;
    Material edgeFilter;
    Unfiltered unfiltered;
    DrawList screenQuad;
    RenderTarget scene;
    Framebuffer picture{Framebuffer::Edges::Sharp};
};
