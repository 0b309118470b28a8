/*
 * Paints the running cameras and the draw lists into one picture. Paint sorts both and plans the
 * buffers, then draws the cameras with targets, those of the scene and last the overlays. Targets
 * may borrow the scene's buffers, so they must be finished with them before the scene is drawn.
 * PaintCamera sets `area`, the pixels to which Clip confines the lists painted after it; PaintOver
 * and PaintOverlays set it for themselves. The painter and the queue are shared, so the view is
 * set anew before each use.
 */
#include "engine/render/FramePainter.h"

#include <GLES3/gl3.h>

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderGlobals.h"

namespace {

// Colours leave premultiplied, like those that Clear writes: white at half alpha becomes 0.5 in
// all four channels.
constexpr const char* plainVertexStage = R"(
out vec4 colour;
out vec2 uv;
void main() {
    colour = vec4(VertexColour.rgb * VertexColour.a, VertexColour.a);
    uv = VertexUv;
    gl_Position = Project(Position());
}
)";

constexpr const char* plainFragmentStage = R"(
in vec4 colour;
in vec2 uv;
void main() {
#ifdef TEXTURED
    Result = texture(_MainTex, uv) * colour;
#else
    Result = colour;
#endif
}
)";

// Blends each pixel on a sharp step in lightness with its neighbours along the edge, which is what four samples a
// pixel would have shown there. It reads the picture pixel for pixel, at the same size.
constexpr const char* edgeFilterFragmentStage = R"(
uniform vec2 Texel;

// As the pixel looks laid over middle grey, which is about what the screens put behind a clear picture.
float Lightness(vec4 colour) {
    return dot(colour.rgb, vec3(0.3, 0.59, 0.11)) + (1.0 - colour.a) * 0.5;
}

void main() {
    ivec2 at = ivec2(gl_FragCoord.xy), last = textureSize(_MainTex, 0) - 1;
    vec4 centre = texelFetch(_MainTex, at, 0);
    float middle = Lightness(centre);
    float upLeft = Lightness(texelFetch(_MainTex, clamp(at + ivec2(-1, 1), ivec2(0), last), 0));
    float upRight = Lightness(texelFetch(_MainTex, min(at + 1, last), 0));
    float downLeft = Lightness(texelFetch(_MainTex, max(at - 1, 0), 0));
    float downRight = Lightness(texelFetch(_MainTex, clamp(at + ivec2(1, -1), ivec2(0), last), 0));
    float darkest = min(middle, min(min(upLeft, upRight), min(downLeft, downRight)));
    float lightest = max(middle, max(max(upLeft, upRight), max(downLeft, downRight)));

    // Along the edge is across the step, turned a quarter. The nearer it lies to a row or a column, the farther apart
    // the two blended points, by up to a pixel each way; between pixels the texture's own blending takes its share.
    vec2 step = vec2(upRight + downRight - upLeft - downLeft, upLeft + upRight - downLeft - downRight);
    vec2 along = vec2(-step.y, step.x);
    float slack = max((upLeft + upRight + downLeft + downRight) * (0.25 / 8.0), 1.0 / 128.0);
    along = clamp(along / (min(abs(along.x), abs(along.y)) + slack), -4.0, 4.0) * (0.25 * Texel);
    vec2 uv = gl_FragCoord.xy * Texel;
    vec4 smoothed = 0.5 * (texture(_MainTex, uv - along) + texture(_MainTex, uv + along));
    Result = lightest - darkest < max(1.0 / 24.0, lightest * 0.125) ? centre : smoothed;
}
)";

/// Where the light comes from, in the camera's space, when the scene has none.
const Vec3 overLeftShoulder = glm::normalize(Vec3(-0.45f, 0.7f, -0.55f));

void Clear(ClearMode mode, Color colour) {
    if (mode != ClearMode::Nothing) {
        // glClear leaves the depth as it is while depth writes are off, and an earlier draw may
        // have turned them off.
        glDepthMask(GL_TRUE);
        glClearColor(colour.r * colour.a, colour.g * colour.a, colour.b * colour.a, colour.a);
        glClear(GL_DEPTH_BUFFER_BIT | (mode == ClearMode::Colour ? GL_COLOR_BUFFER_BIT : 0));
    }
}

void Scissor(glm::ivec4 area) {
    glEnable(GL_SCISSOR_TEST);
    // glScissor refuses a negative size and would keep the old box, so a reversed area becomes an
    // empty one.
    glScissor(area.x, area.y, std::max(area.z, 0), std::max(area.w, 0));
}

bool DrawsScene(const Camera* camera) {
    return !camera->target && !camera->overlay;
}

/// It paints all of its target, and so needs nothing of what the target showed before.
bool PaintsTargetAfresh(const Camera* camera) {
    return camera->target && camera->clear == ClearMode::Colour && camera->viewport == Vec4(0, 0, 1, 1);
}

int64_t PixelsIn(IVec2 size) {
    // Widened before the multiplication, so that the product of two large sides cannot overflow an
    // int.
    return int64_t{size.x} * size.y;
}

}  // namespace

FramePainter::FramePainter()
    : plainShader(plainVertexStage, plainFragmentStage), edgeFilterShader(plainVertexStage, edgeFilterFragmentStage) {
    edgeFilter.shader = edgeFilterShader;
}

// Lets a framebuffer's picture serve as a material's texture. Smooth points `drawn` at the
// framebuffer before each use.
void FramePainter::Unfiltered::Bind() const {
    drawn->BindTexture();
}

void FramePainter::Paint(IVec2 size, float sceneScale, std::vector<const DrawList*> drawLists) {
    lists = std::move(drawLists);
    // The sort is stable, so lists of equal order are painted as the caller gave them; cameras of
    // equal depth likewise keep the registry's order.
    std::ranges::stable_sort(lists, {}, &DrawList::order);
    cameras.clear();
    for (const Ref<Camera> camera : Camera::Running()) {
        cameras.push_back(camera.Get());
    }
    std::ranges::stable_sort(cameras, {}, &Camera::depth);

    painter.BeginFrame();
    // A size of 1920 by 1080 at a scale of 0.5 gives a scene of 960 by 540. However small the
    // scale, one pixel each way remains.
    const Plan plan = PlanFrame(glm::max(IVec2(Vec2(size) * sceneScale), 1));
    if (plan.smoothSize != IVec2()) {
        scene.drawn.Bind(plan.smoothSize);  // also while a screen hides the scene, so that they shrink again
    }
    PaintTargets(plan);
    PaintScene(plan, size);
    PaintOverlays();
    // Cameras and lists leave their own viewport and scissor box behind; Bind resets both to the
    // whole picture.
    picture.Bind(size);
}

FramePainter::Plan FramePainter::PlanFrame(IVec2 sceneSize) const {
    // Smooth-edged buffers are four pictures' worth with their depth. A target that its camera paints afresh is drawn
    // in the scene's, which the scene clears before it is drawn, and they grow to take it in where that costs less
    // than buffers of its own. They are kept while a screen hides the scene. So a target needs its own only when it
    // is drawn over, when growing would cost more, or before any scene has been drawn.
    Plan plan{.sceneSize = sceneSize, .filtered = Graphics::EdgeSmoothing() == Graphics::Smoothing::Filter};
    const bool lending = std::ranges::any_of(cameras, DrawsScene) || scene.drawn.Size() != IVec2();
    if (lending) {
        plan.smoothSize = sceneSize;
        for (const Camera* camera : cameras) {
            if (PaintsTargetAfresh(camera)) {
                const IVec2 targetSize = camera->target->Size();
                const IVec2 grown = glm::max(plan.smoothSize, targetSize);
                // For a scene of 1000 by 1000, a target of 1200 by 500 grows the buffers to 1.2
                // million pixels, less than the 1.6 million of separate ones. One of 2000 by 100
                // would need 2 million against 1.2 million, and so does not make them grow.
                if (PixelsIn(grown) < PixelsIn(plan.smoothSize) + PixelsIn(targetSize)) {
                    plan.smoothSize = grown;
                }
            }
        }
    }
    // A second pass, because a later camera may have grown the buffers enough for an earlier
    // target to fit after all.
    for (const Camera* camera : cameras) {
        if (camera->target) {
            const bool fits = glm::all(glm::lessThanEqual(camera->target->Size(), plan.smoothSize));
            plan.targets.push_back({camera, lending && PaintsTargetAfresh(camera) && fits});
        }
    }
    return plan;
}

void FramePainter::PaintTargets(const Plan& plan) {
    std::vector<Ref<RenderTarget>> painted;
    for (const auto [camera, borrows] : plan.targets) {
        RenderTarget& target = *camera->target;
        const IVec2 targetSize = target.Size();
        Framebuffer& drawn = borrows ? scene.drawn : target.drawn;
        // Borrowed buffers are bound at their full planned size, as another size would make Bind
        // allocate them again. The target then fills only their bottom left.
        drawn.Bind(borrows ? plan.smoothSize : targetSize);
        PaintCamera(*camera, targetSize);
        Smooth(drawn, target.resolved, targetSize, plan.filtered);
        if (!borrows) {
            painted.emplace_back(target);
        }
    }
    // A target that is no longer drawn in buffers of its own keeps its last picture, but gives the buffers back.
    for (const Ref<RenderTarget> target : targetsPainted) {
        if (target && std::ranges::find(painted, target) == painted.end()) {
            target->drawn.Release();
        }
    }
    targetsPainted = std::move(painted);
}

void FramePainter::PaintScene(const Plan& plan, IVec2 size) {
    const auto first = std::ranges::find_if(cameras, DrawsScene);
    if (first == cameras.end()) {
        picture.Bind(size);
        // Without a scene the overlays still need a clean ground, or the last frame would show
        // through.
        Clear(ClearMode::Colour, Color::Black());
        return;
    }

    scene.drawn.Bind(plan.smoothSize);
    // The buffers may still hold a borrowed target or the last frame, so they are wiped unless the
    // first camera does that itself over the whole surface.
    if ((*first)->clear != ClearMode::Colour || (*first)->viewport != Vec4(0, 0, 1, 1)) {
        Clear(ClearMode::Colour, Color::Black());
    }
    Ref<Material> postEffect;
    for (const Camera* camera : cameras) {
        if (DrawsScene(camera)) {
            PaintCamera(*camera, plan.sceneSize);
            // One effect serves the whole scene: that of the last camera in depth order which has
            // one.
            postEffect = camera->postEffect ? camera->postEffect : postEffect;
        }
    }

    // With no effect and no stretching, the edges are smoothed straight into the picture, which
    // saves a pass through `scene.resolved`.
    if (!postEffect && plan.sceneSize == size) {
        Smooth(scene.drawn, picture, size, plan.filtered);
        return;
    }
    // Smoothing comes before the effect and the stretch, because the edge filter needs the pixels
    // as they were drawn.
    Smooth(scene.drawn, scene.resolved, plan.sceneSize, plan.filtered);
    if (postEffect) {
        PaintOver(picture, size, *postEffect, scene);
    } else {
        scene.resolved.CopyTo(picture, size);
    }
}

void FramePainter::Smooth(Framebuffer& drawn, Framebuffer& target, IVec2 size, bool filtered) {
    if (!filtered) {
        // The copy itself averages the samples when the buffer is multisampled.
        drawn.CopyTo(target, size, size);
        return;
    }
    unfiltered.drawn = &drawn;
    // The step is one pixel of the whole buffer, not of `size`, as a target may fill only a corner
    // of it. Pixel 256 in a buffer 1024 wide is read at 0.25.
    edgeFilter.SetVector("Texel", Vec4(1.0f / Vec2(drawn.Size()), 0, 0));
    // The counters are the content's, which the budgets limit; how a device smooths is not.
    const Graphics::Counters counted = painter.counters;
    PaintOver(target, size, edgeFilter, unfiltered);
    painter.counters = counted;
}

void FramePainter::PaintOver(Framebuffer& target, IVec2 size, const Material& effect, Texture& source) {
    // The quad runs from -0.5 to 0.5 and the view below shows one unit around the origin, so its
    // corners meet those of the target.
    const auto corner = [](float u, float v) { return Vertex{.position = {u - 0.5f, v - 0.5f, 0}, .uv = {u, v}}; };
    const Vertex corners[] = {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
    // The brush refers to this copy, so it must live until PaintList has drawn the quad.
    Material used = effect;
    screenQuad.Clear();
    screenQuad.AddQuads({.texture = source, .blend = Blend::Opaque, .material = used}, corners);

    target.Bind(size);
    area = {0, 0, size};
    const View view(Vec2(1));
    painter.SetView(view);
    PaintList(screenQuad, view);
}

void FramePainter::PaintOverlays() {
    const IVec2 size = picture.Size();
    for (const Camera* camera : cameras) {
        if (camera->overlay && !camera->target) {
            PaintCamera(*camera, size);
        }
    }

    picture.Bind(size);
    area = {0, 0, size};
    painter.SetLight(overLeftShoulder, {});
    for (const DrawList* list : lists) {
        if (!list->camera) {
            const View view(list->overlaySize);
            painter.SetView(view);
            PaintList(*list, view);
        }
    }
}

void FramePainter::PaintCamera(const Camera& camera, IVec2 surfaceSize) {
    // A viewport of 0.5, 0, 0.5, 1 on a surface of 800 by 600 gives x 400, y 0, width 400 and
    // height 600.
    area = glm::round(camera.viewport * Vec4(surfaceSize, surfaceSize));
    glViewport(area.x, area.y, area.z, area.w);
    // A clear of the whole surface is far cheaper in software when no scissor is set.
    area == glm::ivec4(0, 0, surfaceSize) ? glDisable(GL_SCISSOR_TEST) : Scissor(area);
    // The screen's background is made opaque, while a target keeps its alpha and so can stay
    // see-through around what is drawn.
    Clear(camera.clear, camera.target ? camera.background : camera.background.WithAlpha(1));

    const View view(camera);
    painter.SetView(view);
    Illuminate(camera, view);
    queue.Begin(view);
    for (const Renderer* renderer : Renderer::Running()) {
        const Layer layer = renderer->Owner()->layer;
        // Embedded renderers are left to the draw list that holds them; gathered here as well,
        // they would be drawn twice.
        if (!renderer->embedded && view.layers.Has(layer)) {
            if (const Bounds bounds = renderer->WorldBounds(); renderer->NeverCulled() || view.Sees(bounds, layer)) {
                queue.Gather(*renderer, bounds);
            }
        }
    }
    // Flushed before the lists, both to put them on top and because PaintList uses the same queue
    // for its renderers.
    queue.Flush(painter);

    for (const DrawList* list : lists) {
        if (list->camera.Get() == &camera) {
            PaintList(*list, view);
        }
    }
}

void FramePainter::Illuminate(const Camera& camera, const View& view) {
    const bool inScene = DrawsScene(&camera);
    // A camera for a target or an overlay never takes on the scene's atmosphere; without its own
    // it gets the default look.
    const Ref<Atmosphere> atmosphere = camera.atmosphere || !inScene ? camera.atmosphere : Atmosphere::Current();
    Atmosphere::Look look = atmosphere ? atmosphere->Colours() : Atmosphere::Look();
    // A fog range of zero counts as unset, and the scene then takes it from the shader globals.
    if (inScene && look.fogRange == Vec2()) {
        look.fogRange = {ShaderGlobals::GetFloat("_NearFogDist"), ShaderGlobals::GetFloat("_FarFogDist")};
    }
    // Turned with the camera, so that without a light things are lit from the same side of the
    // view wherever it looks.
    Vec3 toSun = view.rotation * overLeftShoulder;
    if (const Ref<Light> light = Light::For(camera.layers)) {
        // A light shines along its forward direction, so the way to it is the opposite.
        toSun = -light->Owner()->Forward();
        look.sun = Color::From(look.sun.Rgba() * light->colour.Rgba() * light->intensity);
    }
    painter.SetLight(toSun, look);
}

void FramePainter::PaintList(const DrawList& list, const View& view) {
    // The vertices are in world space already, so one unmoved, untinted placement serves all the
    // list's own runs.
    const Painter::Placement inPlace[] = {{Mat4(1), view.eye, Color::White()}};
    listStream.Upload(list.Vertices(), list.Indices(), inPlace);
    for (const DrawList::Command& command : list.Commands()) {
        Clip(command.brush.clip, view);
        if (command.renderer) {
            // Flushed on its own and at once, since waiting for others in the queue would lose the
            // renderer's place in the list. It is not culled here; its bounds only give the
            // distance.
            queue.Begin(view);
            queue.Gather(*command.renderer, command.renderer->WorldBounds());
            queue.Flush(painter);
        } else if (painter.Use(MaterialFor(command.brush))) {
            painter.Draw(listStream, nullptr, {command.firstIndex, command.indexCount}, 0, 1);
        }
    }
}

void FramePainter::Clip(const std::optional<Bounds>& clip, const View& view) const {
    if (!clip) {
        // Set even without a clip, because the command before may have left a smaller box.
        Scissor(area);
        return;
    }
    const auto toPixels = [&](Vec3 point) {
        const Vec4 projected = view.toClip * Vec4(point - view.eye, 1);
        // Clamping keeps the box inside the camera's area. A point in the middle of the view has a
        // share of 0.5, which in an area 400 wide that starts at 100 is pixel 300.
        const Vec2 share = glm::clamp(Vec2(projected) / projected.w * 0.5f + 0.5f, 0.0f, 1.0f);
        return IVec2(area) + IVec2(glm::round(share * Vec2(area.z, area.w)));
    };
    const IVec2 low = toPixels(clip->min);
    Scissor({low, toPixels(clip->max) - low});
}

// The result is the one shared `brushMaterial`, which the next call overwrites, so it must be used
// before then.
const Material& FramePainter::MaterialFor(const DrawList::Brush& brush) {
    if (brush.material) {
        brushMaterial = *brush.material;
    } else {
        brushMaterial.shader = plainShader;
    }
    brushMaterial.SetTexture(Material::mainTexture, brush.texture);
    brushMaterial.blend = brush.blend;
    // Lists are painted in order whichever way their triangles wind, so neither facing nor depth
    // may hide one.
    brushMaterial.twoSided = true;
    brushMaterial.depthTest = false;
    return brushMaterial;
}
