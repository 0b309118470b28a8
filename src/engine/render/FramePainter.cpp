#include "engine/render/FramePainter.h"

#include <GLES3/gl3.h>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderGlobals.h"

namespace {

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

/// Where the light comes from, in the camera's space, when the scene has none.
const Vec3 overLeftShoulder = glm::normalize(Vec3(-0.45f, 0.7f, -0.55f));

void Clear(ClearMode mode, Color colour) {
    if (mode != ClearMode::Nothing) {
        glDepthMask(GL_TRUE);
        glClearColor(colour.r * colour.a, colour.g * colour.a, colour.b * colour.a, colour.a);
        glClear(GL_DEPTH_BUFFER_BIT | (mode == ClearMode::Colour ? GL_COLOR_BUFFER_BIT : 0));
    }
}

void Scissor(glm::ivec4 area) {
    glEnable(GL_SCISSOR_TEST);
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
    return int64_t{size.x} * size.y;
}

}  // namespace

FramePainter::FramePainter() : plainShader(plainVertexStage, plainFragmentStage) {}

void FramePainter::Paint(IVec2 size, float sceneScale, std::vector<const DrawList*> drawLists) {
    lists = std::move(drawLists);
    std::ranges::stable_sort(lists, {}, &DrawList::order);
    cameras.clear();
    for (const Ref<Camera> camera : Camera::Running()) {
        cameras.push_back(camera.Get());
    }
    std::ranges::stable_sort(cameras, {}, &Camera::depth);

    painter.BeginFrame();
    const IVec2 sceneSize = glm::max(IVec2(Vec2(size) * sceneScale), 1);
    // Smooth-edged buffers are four pictures' worth with their depth. A target that its camera paints afresh is drawn
    // in the scene's, which the scene clears before it is drawn, and they grow to take it in where that costs less
    // than buffers of its own. They are kept while a screen hides the scene. So a target needs its own only when it
    // is drawn over, when growing would cost more, or before any scene has been drawn.
    smoothSize = sceneSize;
    lending = std::ranges::any_of(cameras, DrawsScene) || scene.drawn.Size() != IVec2();
    if (lending) {
        for (const Camera* camera : cameras) {
            if (PaintsTargetAfresh(camera)) {
                const IVec2 targetSize = camera->target->Size();
                const IVec2 grown = glm::max(smoothSize, targetSize);
                if (PixelsIn(grown) < PixelsIn(smoothSize) + PixelsIn(targetSize)) {
                    smoothSize = grown;
                }
            }
        }
        scene.drawn.Bind(smoothSize);  // also while a screen hides the scene, so that they shrink again
    }
    PaintTargets();
    PaintScene(size, sceneSize);
    PaintOverlays();
    picture.Bind(size);
}

void FramePainter::PaintTargets() {
    std::vector<Ref<RenderTarget>> painted;
    for (const Camera* camera : cameras) {
        if (RenderTarget* target = camera->target.Get()) {
            const IVec2 targetSize = target->Size();
            const bool borrows =
                lending && PaintsTargetAfresh(camera) && glm::all(glm::lessThanEqual(targetSize, smoothSize));
            Framebuffer& drawn = borrows ? scene.drawn : target->drawn;
            drawn.Bind(borrows ? smoothSize : targetSize);
            PaintCamera(*camera, targetSize);
            drawn.CopyTo(target->resolved, targetSize, targetSize);
            if (!borrows) {
                painted.emplace_back(target);
            }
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

void FramePainter::PaintScene(IVec2 size, IVec2 sceneSize) {
    const auto first = std::ranges::find_if(cameras, DrawsScene);
    if (first == cameras.end()) {
        picture.Bind(size);
        Clear(ClearMode::Colour, Color::Black());
        return;
    }

    scene.drawn.Bind(smoothSize);
    if ((*first)->clear != ClearMode::Colour || (*first)->viewport != Vec4(0, 0, 1, 1)) {
        Clear(ClearMode::Colour, Color::Black());
    }
    Ref<Material> postEffect;
    for (const Camera* camera : cameras) {
        if (DrawsScene(camera)) {
            PaintCamera(*camera, sceneSize);
            postEffect = camera->postEffect ? camera->postEffect : postEffect;
        }
    }

    if (!postEffect && sceneSize == size) {
        scene.drawn.CopyTo(picture, size, sceneSize);
        return;
    }
    scene.drawn.CopyTo(scene.resolved, sceneSize, sceneSize);
    if (postEffect) {
        ApplyPostEffect(*postEffect, size);
    } else {
        scene.resolved.CopyTo(picture, size);
    }
}

void FramePainter::ApplyPostEffect(const Material& effect, IVec2 size) {
    const auto corner = [](float u, float v) { return Vertex{.position = {u - 0.5f, v - 0.5f, 0}, .uv = {u, v}}; };
    const Vertex corners[] = {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
    Material used = effect;
    screenQuad.Clear();
    screenQuad.AddQuads({.texture = scene, .blend = Blend::Opaque, .material = used}, corners);

    picture.Bind(size);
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
    area = glm::round(camera.viewport * Vec4(surfaceSize, surfaceSize));
    glViewport(area.x, area.y, area.z, area.w);
    // A clear of the whole surface is far cheaper in software when no scissor is set.
    area == glm::ivec4(0, 0, surfaceSize) ? glDisable(GL_SCISSOR_TEST) : Scissor(area);
    Clear(camera.clear, camera.target ? camera.background : camera.background.WithAlpha(1));

    const View view(camera);
    painter.SetView(view);
    Illuminate(camera, view);
    queue.Begin(view);
    for (const Renderer* renderer : Renderer::Running()) {
        const Layer layer = renderer->Owner()->layer;
        if (!renderer->embedded && view.layers.Has(layer)) {
            if (const Bounds bounds = renderer->WorldBounds(); renderer->NeverCulled() || view.Sees(bounds, layer)) {
                queue.Gather(*renderer, bounds);
            }
        }
    }
    queue.Flush(painter);

    for (const DrawList* list : lists) {
        if (list->camera.Get() == &camera) {
            PaintList(*list, view);
        }
    }
}

void FramePainter::Illuminate(const Camera& camera, const View& view) {
    const bool inScene = DrawsScene(&camera);
    const Ref<Atmosphere> atmosphere = camera.atmosphere || !inScene ? camera.atmosphere : Atmosphere::Current();
    Atmosphere::Look look = atmosphere ? atmosphere->Colours() : Atmosphere::Look();
    if (inScene && look.fogRange == Vec2()) {
        look.fogRange = {ShaderGlobals::GetFloat("_NearFogDist"), ShaderGlobals::GetFloat("_FarFogDist")};
    }
    Vec3 toSun = view.rotation * overLeftShoulder;
    if (const Ref<Light> light = Light::For(camera.layers)) {
        toSun = -light->Owner()->Forward();
        look.sun = Color::From(look.sun.Rgba() * light->colour.Rgba() * light->intensity);
    }
    painter.SetLight(toSun, look);
}

void FramePainter::PaintList(const DrawList& list, const View& view) {
    const Painter::Placement inPlace[] = {{Mat4(1), view.eye, Color::White()}};
    listStream.Upload(list.Vertices(), list.Indices(), inPlace);
    for (const DrawList::Command& command : list.Commands()) {
        Clip(command.brush.clip, view);
        if (command.renderer) {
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
        Scissor(area);
        return;
    }
    const auto toPixels = [&](Vec3 point) {
        const Vec4 projected = view.toClip * Vec4(point - view.eye, 1);
        const Vec2 share = glm::clamp(Vec2(projected) / projected.w * 0.5f + 0.5f, 0.0f, 1.0f);
        return IVec2(area) + IVec2(glm::round(share * Vec2(area.z, area.w)));
    };
    const IVec2 low = toPixels(clip->min);
    Scissor({low, toPixels(clip->max) - low});
}

const Material& FramePainter::MaterialFor(const DrawList::Brush& brush) {
    if (brush.material) {
        brushMaterial = *brush.material;
    } else {
        brushMaterial.shader = plainShader;
    }
    brushMaterial.SetTexture(Material::mainTexture, brush.texture);
    brushMaterial.blend = brush.blend;
    brushMaterial.twoSided = true;
    brushMaterial.depthTest = false;
    return brushMaterial;
}
