/*
 * Replaces the shader in every material slot of the mesh renderers under an object with the one
 * the bundles give for the same name. Skinned and plain renderers go through one template, in two
 * passes.
 */
#include "foundation/bundles/OTAShaderFix.h"

#include "engine/Engine.h"
#include "engine/assets/Bundle.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace {

template <class Kind>
void ReloadShadersOf(Object& object) {
    for (const Ref<Kind>& renderer : object.GetAllInChildren<Kind>(Search::All)) {
        for (int slot = 0; slot < renderer->MaterialCount(); ++slot) {
            Material& material = *renderer->SharedMaterial(slot);
            // Copied before the assignment below replaces the shader it comes from; the log still
            // needs it.
            const std::string name = material.shader->name;
            material.shader = static_cast<Shader*>(Bundle::LoadFromAny(name, Wanted::Of<Shader>()));
            Log::Info("Reloaded shader {} for material {}", name, material.name);
        }
    }
}

}  // namespace

void OTAShaderFix::ReloadShaders(Object& object) {
    ReloadShadersOf<SkinnedMeshRenderer>(object);
    ReloadShadersOf<MeshRenderer>(object);
}
