/*
 * Keeps the list of running renderers and works out which of them the cameras see.
 * UpdateVisibility takes a snapshot of the camera views, and InView tests bounds against it until
 * the next one. Renderers whose object has other components keep a seen flag and send notices when
 * it flips; the rest are tested on demand. Materials come from the renderer's slots, else from a
 * default that is loaded when first needed.
 */
#include "engine/render/Renderer.h"

#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/View.h"
#include "engine/scene/Schema.h"

namespace {

std::vector<Renderer*> runningRenderers;
std::vector<View> lastViews;

}  // namespace

void Renderer::Describe(Schema<Renderer>& schema) {
    schema.Field("material", &Renderer::material)
        .Field("materials", &Renderer::materials)
        .Field("tint", &Renderer::tint)
        .Field("order", &Renderer::order);
}

std::span<Renderer* const> Renderer::Running() {
    return runningRenderers;
}

void Renderer::OnEnable() {
    runningIndex = Count(runningRenderers);
    runningRenderers.push_back(this);
    hasListeners = Owner()->Components().size() > 1;
}

// The last renderer takes the freed place, so removal needs no search but changes the list's
// order: with three running, disabling the one at 0 moves the one at 2 there. The index becomes -1
// only afterwards, because this renderer may itself be the last.
void Renderer::OnDisable() {
    runningRenderers.back()->runningIndex = runningIndex;
    runningRenderers[runningIndex] = runningRenderers.back();
    runningRenderers.pop_back();
    runningIndex = -1;
    SetSeen(false);
}

void Renderer::UpdateVisibility() {
    lastViews.clear();
    for (const Ref<Camera> camera : Camera::Running()) {
        lastViews.emplace_back(*camera);
    }

    // Notices may switch renderers on and off, so they wait until the walk is over.
    static std::vector<Ref<Renderer>> changed;
    changed.clear();
    for (Renderer* renderer : runningRenderers) {
        if (renderer->hasListeners && renderer->InView() != renderer->seen) {
            changed.emplace_back(renderer);
        }
    }
    for (const Ref<Renderer> renderer : changed) {
        if (renderer) {
            // An earlier notice may have disabled or moved this renderer, so the test is made
            // again.
            renderer->SetSeen(renderer->IsRunning() && renderer->InView());
        }
    }
}

void Renderer::SetSeen(bool value) {
    if (std::exchange(seen, value) != value) {
        Owner()->Notify(value ? "OnBecameVisible" : "OnBecameInvisible", [value](Component& listener) {
            value ? listener.OnBecameVisible() : listener.OnBecameInvisible();
        });
    }
}

bool Renderer::IsVisible() const {
    return IsRunning() && (hasListeners ? seen : InView());
}

bool Renderer::InView() const {
    const Bounds bounds = WorldBounds();
    const Layer layer = Owner()->layer;
    return std::ranges::any_of(lastViews, [&](const View& view) { return view.Sees(bounds, layer); });
}

int Renderer::MaterialCount() const {
    return std::max(Count(materials), 1);
}

Ref<Material> Renderer::SharedMaterial(int slot) const {
    if (const Ref<Material> given = materials.empty() && slot == 0 ? material : At(materials, slot)) {
        return given;
    }
    if (!fallback) {
        fallback = Resources::Load<Material>(DefaultMaterial());
    }
    return fallback;
}

void Renderer::SetSharedMaterial(Ref<Material> newMaterial, int slot) {
    // The single material moves into the list first, because slot 0 is read from the list once
    // that has entries.
    if (materials.empty()) {
        materials.push_back(material);
    }
    materials.resize(std::max(Count(materials), slot + 1));
    At(materials, slot) = newMaterial;
}

Ref<Material> Renderer::OwnMaterial(int slot) {
    const Ref<Material> current = SharedMaterial(slot);
    owned.resize(MaterialCount());
    std::unique_ptr<Material>& own = owned[slot];
    // If the slot was given another material since the last call, its copy no longer matches, and
    // a new one is made from what is there now.
    if (!own || own.get() != current.Get()) {
        own = current ? current->Copy() : std::make_unique<Material>();
        SetSharedMaterial(*own, slot);
    }
    return *own;
}
