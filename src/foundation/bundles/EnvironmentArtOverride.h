#pragma once

#include "engine/scene/Component.h"
#include "foundation/bundles/OTAManager.h"
#include "foundation/core/Enums.h"

/// Where an asset is kept.
struct AssetFromBundle {
    static void Describe(Schema<AssetFromBundle>& schema);

    OTAManager::BundleTypes bundle = OTAManager::BundleTypes::characters;
    std::string path;
};

/// The art that something may have in one area.
struct ArtOverride {
    static void Describe(Schema<ArtOverride>& schema);

    bool CompareArea(KitArea other) const { return area == other; }
    /// Any one of the templates.
    Ref<Object> GetArt() const;

    KitArea area = KitArea::Jungle;
    std::vector<AssetFromBundle> artObjs;
};

/// Gives its object the art of the area that the track is in.
class EnvironmentArtOverride final : public Component {
public:
    static void Describe(Schema<EnvironmentArtOverride>& schema);

    Vec3 spawnPos;
    std::vector<ArtOverride> overrides;

private:
    void OnStart() override;
};
