/*
 * Builds a strip of scenery once, on start. OpenArea picks the bundle, the sky is switched to its
 * area, and each piece's art is then loaded from that bundle and placed under the owner. With no
 * area open, it logs a warning and builds nothing.
 */
#include "devtools/prototypes/PrototypeScenery.h"

#include <optional>

#include "engine/Engine.h"
#include "foundation/boot/LoadManager.h"
#include "progression/environments/EnvironmentManager.h"
#include "track/world/SkyboxToggle.h"

using BundleTypes = OTAManager::BundleTypes;

namespace {

/// The area that the menu last opened, or else any that is open.
std::optional<BundleTypes> OpenArea() {
    // The remembered value has to pass both tests, as it may name something that is not an area or
    // is not loaded.
    if (OTAManager::IsAreaBundle(LoadManager::loadedEnvironment) &&
        OTAManager::IsBundleLoaded(LoadManager::loadedEnvironment)) {
        return LoadManager::loadedEnvironment;
    }
    // The first match in enum order wins when several areas are open.
    for (const BundleTypes bundle : EnumValues<BundleTypes>()) {
        if (OTAManager::IsAreaBundle(bundle) && OTAManager::IsBundleLoaded(bundle)) {
            return bundle;
        }
    }
    return std::nullopt;
}

}  // namespace

void PrototypeScenery::Piece::Describe(Schema<Piece>& schema) {
    schema.Field("art", &Piece::art).Field("length", &Piece::length);
}

void PrototypeScenery::Describe(Schema<PrototypeScenery>& schema) {
    schema.Field("pieces", &PrototypeScenery::pieces);
}
REGISTER_TYPE(PrototypeScenery);

void PrototypeScenery::OnStart() {
    const std::optional<BundleTypes> area = OpenArea();
    if (!area) {
        Log::Warning("No area is open, so the test scene stands in the void");
        return;
    }
    // A scene without a SkyboxToggle still gets its pieces.
    if (SkyboxToggle::instance) {
        SkyboxToggle::instance->OnAreaChanged(EnvironmentManager::BundleTypeToArea(*area));
    }
    float z = 0;
    for (const Piece& piece : pieces) {
        const Ref<Object> art = Instantiate(OTAManager::LoadAsset<Object>(piece.art, *area), Owner());
        art->SetLocalPosition({0, 0, z});
        // Each piece starts where the one before it ends: lengths of 30, 20 and 40 put them at 0,
        // 30 and 50.
        z += piece.length;
    }
}
