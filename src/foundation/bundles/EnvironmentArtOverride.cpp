/*
 * On start, finds the first override for the track's current area and places one of its templates,
 * picked at random, under the owner. With no match, nothing is added.
 */
#include "foundation/bundles/EnvironmentArtOverride.h"

#include "engine/Engine.h"
#include "track/kits/PathKitManager.h"

void AssetFromBundle::Describe(Schema<AssetFromBundle>& schema) {
    schema.Field("bundle", &AssetFromBundle::bundle).Field("path", &AssetFromBundle::path);
}

void ArtOverride::Describe(Schema<ArtOverride>& schema) {
    schema.Field("area", &ArtOverride::area).Field("artObjs", &ArtOverride::artObjs);
}

Ref<Object> ArtOverride::GetArt() const {
    // The list needs at least one entry to pick from, and the bundle it names has to be loaded
    // already, since nothing here loads it.
    const AssetFromBundle& art = Random::Pick(artObjs);
    return OTAManager::LoadAsset<Object>(art.path, art.bundle);
}

void EnvironmentArtOverride::Describe(Schema<EnvironmentArtOverride>& schema) {
    schema.Field("spawnPos", &EnvironmentArtOverride::spawnPos).Field("overrides", &EnvironmentArtOverride::overrides);
}

REGISTER_TYPE(EnvironmentArtOverride);

void EnvironmentArtOverride::OnStart() {
    for (const ArtOverride& art : overrides) {
        if (art.CompareArea(PathKitManager::instance->currentArea)) {
            Instantiate(art.GetArt(), Owner())->SetLocalPosition(spawnPos);
            return;
        }
    }
}
