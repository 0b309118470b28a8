/*
 * Changes scenes in two stages. LoadAsync checks the name and records it with a request; Update
 * then advances that request once per call and, when it is ready and allowed, clears the old scene
 * and builds the new one within a single call. The pending load is shared state with room for one,
 * so a later request replaces an earlier one.
 */
#include "engine/scene/Scenes.h"

#include <malloc.h>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/TreeBuilder.h"

namespace {

constexpr float readyProgress = 0.9f;
constexpr float progressPerFrame = 0.3f;

std::string activeName;
std::string pendingName;
std::shared_ptr<SceneRequest> pending;

/// Scene names by index.
std::vector<std::string> SceneOrder() {
    return Resources::SceneBundle()->ReadDocument("Scene Order").As<std::vector<std::string>>();
}

}  // namespace

// The request starts out ready, so the next Update changes the scene unless a later load replaces
// it.
void Scenes::Load(std::string_view name) {
    LoadAsync(name)->progress = readyProgress;
}

void Scenes::Load(int index) {
    Load(At(SceneOrder(), index));
}

std::shared_ptr<SceneRequest> Scenes::LoadAsync(std::string_view name) {
    if (!Resources::SceneBundle()->Contains(name)) {
        throw Error("There is no scene named '{}'", name);
    }
    pendingName = name;
    // A request that is replaced here stops advancing, and its `done` stays false.
    return pending = std::make_shared<SceneRequest>();
}

std::shared_ptr<SceneRequest> Scenes::LoadAsync(int index) {
    return LoadAsync(At(SceneOrder(), index));
}

const std::string& Scenes::ActiveName() {
    return activeName;
}

int Scenes::ActiveIndex() {
    const std::vector<std::string> order = SceneOrder();
    const auto found = std::find(order.begin(), order.end(), activeName);
    return found == order.end() ? -1 : static_cast<int>(found - order.begin());
}

const std::string& Scenes::PendingName() {
    return pendingName;
}

void Scenes::Update() {
    if (!pending) {
        return;
    }
    if (pending->progress < readyProgress || !pending->allowActivation) {
        // From 0 this gives 0.3, 0.6 and 0.9 in three updates, and the fourth changes the scene.
        // The cap makes the last value equal `readyProgress` despite rounding, and keeps a held
        // request there.
        pending->progress = std::min(pending->progress + progressPerFrame, readyProgress);
        return;
    }
    // Both are emptied first, so a load requested by code that runs during the change is kept for
    // the next Update.
    const std::shared_ptr<SceneRequest> request = std::exchange(pending, nullptr);
    const std::string name = std::exchange(pendingName, "");
    Log::Info("Loading scene {}", name);
    Lifecycle::ClearScene(Lifecycle::Survivors::Marked);
    activeName = name;
    Time::sceneLoadedAt = Time::now;

    // The builder points into the document until LoadFields returns, and planting comes last so
    // that components are activated with their fields set.
    const Value document = Resources::SceneBundle()->ReadDocument(name);
    TreeBuilder builder;
    const std::unique_ptr<Object> holder = builder.Build(document);
    builder.LoadFields(Resources::SceneBundle().Get());
    TreeBuilder::PlantChildren(*holder);

    *request = {1, true};
    loaded.Raise(name);
    // The old scene and its pictures are gone, and the allocator would keep their pages for itself; a scene change
    // can spare the few milliseconds that it takes to hand them back.
    malloc_trim(0);
}
